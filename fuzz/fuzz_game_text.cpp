// Both game text conversions on arbitrary bytes, with random field sizes, output sizes and fill bytes.
// Every buffer has exactly its stated size, so AddressSanitizer reports any write past it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_checks.h"
#include "monster/game_text.h"

using namespace tanager;
using tanager::fuzz::check;

namespace {

constexpr std::size_t MAX_FIELD_SIZE = 600;
constexpr std::size_t MAX_OUTPUT_SIZE = 1300;
constexpr uint8_t UNTOUCHED = 0xA5;

uint16_t code_at(const std::vector<uint8_t>& field, std::size_t word) {
  return static_cast<uint16_t>(field[2 * word] | field[2 * word + 1] << 8);
}

std::size_t gbk_char_length(const std::string& text, std::size_t at) {
  const auto first = static_cast<uint8_t>(text[at]);
  return first >= 0x81 || (first == 0x0D && at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
}

// Typing: the field is filled, holds at most words - 1 codes, each from the table or the game's ？,
// and ends in the terminator followed by fill bytes.
void check_typing(const std::string& text, std::size_t size, uint8_t fill) {
  std::vector<uint8_t> field(size, UNTOUCHED);
  gbk_to_game_text(field, text, fill);
  if (size < 2) {
    check(field == std::vector<uint8_t>(size, UNTOUCHED));
    return;
  }
  const std::size_t length = game_text_length(field);
  check(length + 1 <= size / 2);
  check(length > 0 || text.empty() || text[0] == '\0' || size < 4);
  for (std::size_t word = 0; word < length; ++word) {
    const uint16_t code = code_at(field, word);
    check(code == GAME_CODE_UNKNOWN || gbk_of_game_code(code).has_value());
  }
  check(code_at(field, length) == GAME_TEXT_END);
  for (std::size_t at = 2 * length + 2; at < size; ++at) check(field[at] == fill);
}

// Showing: the output is the longest prefix of whole characters that leaves room for the NUL, and
// showing then typing back into a field of the same size shows the same text again, cut to the
// characters that field holds.
void check_showing(const std::vector<uint8_t>& field, std::size_t output_size, uint8_t fill) {
  std::vector<char> output(output_size, static_cast<char>(UNTOUCHED));
  game_text_to_gbk(output.data(), field, output_size);
  if (output_size == 0 || field.size() < 2) {
    check(output == std::vector<char>(output_size, static_cast<char>(UNTOUCHED)));
    return;
  }
  const std::string full = game_text_to_gbk(field);
  std::size_t shown = 0;
  while (shown < output_size && output[shown] != '\0') ++shown;
  check(shown < output_size);
  check(full.compare(0, shown, output.data(), shown) == 0);
  if (shown < full.size()) check(shown + gbk_char_length(full, shown) + 1 > output_size);

  std::vector<uint8_t> typed(field.size());
  gbk_to_game_text(typed, full, fill);
  const std::size_t kept = std::min(game_text_length(field), field.size() / 2 - 1);
  std::vector<uint8_t> cut = field;
  cut.resize(2 * kept + 2);
  cut[2 * kept] = cut[2 * kept + 1] = 0xFF;
  check(game_text_to_gbk(typed) == game_text_to_gbk(cut));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const std::size_t field_size = (data[0] | data[1] << 8) % (MAX_FIELD_SIZE + 1);
  const std::size_t output_size = (data[2] | data[3] << 8) % (MAX_OUTPUT_SIZE + 1);
  const uint8_t fill = data[4];
  const std::vector<uint8_t> rest(data + 5, data + size);

  check_typing(std::string(rest.begin(), rest.end()), field_size, fill);

  std::vector<uint8_t> field(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(std::min(field_size, rest.size())));
  check_showing(field, output_size, fill);
  return 0;
}
