#include "monster/game_text.h"

#include <algorithm>
#include <cstring>

#include "base/gbk.h"
#include "base/le.h"
#include "data/game_char_table.h"

namespace tanager {

namespace {

constexpr std::size_t CODE_WORD = 2;
// A character is written only while it and a terminator both still fit.
constexpr std::size_t CHARACTER_AND_END = 2 * CODE_WORD;

}  // namespace

std::size_t game_text_length(std::span<const uint8_t> field) {
  const std::size_t words = field.size() / CODE_WORD;
  for (std::size_t word = 0; word < words; ++word) {
    if (read_u16(field, word * CODE_WORD) == GAME_TEXT_END) return word;
  }
  return words;
}

std::optional<uint32_t> gbk_of_game_code(uint16_t code) {
  const GameCharForms& forms = game_char_forms(code);
  if (forms.gbk == 0) return std::nullopt;
  return forms.gbk;
}

std::optional<uint16_t> game_code_of_gbk(uint32_t gbk) { return game_code_of_gbk_value(gbk); }

// As gbk_to_game_text reads one character: its value, of the length the value asks for.
bool game_text_can_store(std::string_view gbk_character) {
  if (gbk_character.empty() || gbk_character.size() > 2) return false;
  const auto first = static_cast<uint8_t>(gbk_character[0]);
  const auto second = gbk_character.size() == 2 ? static_cast<uint8_t>(gbk_character[1]) : uint8_t{0};
  if (first == 0 || (gbk_character.size() == 2 && second == 0)) return false;
  const uint32_t gbk = first | static_cast<uint32_t>(second) << 8;
  return gbk_character.size() == gbk_value_length(gbk) && game_code_of_gbk(gbk).has_value();
}

int gbk_to_game_text(std::span<uint8_t> field, const char* text, uint8_t fill) {
  if (field.size() < CODE_WORD) return 0;
  std::fill(field.begin(), field.end(), fill);
  const auto* in = reinterpret_cast<const unsigned char*>(text);
  std::size_t written = 0;
  while (*in != 0 && written + CHARACTER_AND_END <= field.size()) {
    uint32_t gbk = in[0];
    // in[1] is still inside the text: in[0] is no NUL. A NUL there ends the character early.
    const bool pair = gbk_value_length(in[0] | in[1] << 8) == 2 && in[1] != 0;
    if (pair) gbk |= static_cast<uint32_t>(in[1]) << 8;
    in += pair ? 2 : 1;
    write_u16(field, written, game_code_of_gbk(gbk).value_or(GAME_CODE_UNKNOWN));
    written += CODE_WORD;
  }
  if (written + CODE_WORD <= field.size()) write_u16(field, written, GAME_TEXT_END);
  return 0;
}

int gbk_to_game_text(std::span<uint8_t> field, const std::string& text, uint8_t fill) {
  return gbk_to_game_text(field, text.c_str(), fill);
}

int game_text_to_gbk(char* output, std::span<const uint8_t> field, std::size_t output_size) {
  if (output_size < 1 || field.size() < CODE_WORD) return 0;
  const std::size_t length = game_text_length(field);
  std::size_t written = 0;
  for (std::size_t word = 0; word < length; ++word) {
    const uint32_t gbk = gbk_of_game_code(read_u16(field, word * CODE_WORD)).value_or(GBK_UNKNOWN);
    const std::size_t bytes = gbk_value_length(gbk);
    if (written + bytes + 1 > output_size) break;
    output[written++] = static_cast<char>(gbk);
    if (bytes == 2) output[written++] = static_cast<char>(gbk >> 8);
  }
  output[written] = '\0';
  return 0;
}

std::string game_text_to_gbk(std::span<const uint8_t> field) {
  std::string output(GAME_TEXT_GBK_BUFFER_SIZE, '\0');
  game_text_to_gbk(output.data(), field, output.size());
  output.resize(output.find('\0'));
  return output;
}

namespace {

static_assert(std::tuple_size_v<decltype(GameCharForms::utf8)> == GAME_CHAR_UTF8_WORD);

// Whether a conversion to UTF-8 watches its room: for a field long enough to fill game_text_to_gbk's
// buffer, or an output that may lack room for a character's whole form. A name's own buffer has room for
// every form whole, so it needs neither look.
enum class Watch { nothing, room };

template <Watch watch>
std::size_t utf8_of_codes(std::span<const uint8_t> field, std::span<char> output) {
  static const GameCharForms unknown = forms_of_gbk_value(GBK_UNKNOWN);
  // The GBK form stops where game_text_to_gbk's buffer would, so the two conversions agree on any field.
  // A character takes at most two GBK bytes, as many as its code, so only a field about as long as the
  // buffer can fill it; only then are the GBK bytes counted.
  const bool gbk_may_fill = field.size() + 1 > GAME_TEXT_GBK_BUFFER_SIZE;
  std::size_t gbk_written = 0, written = 0;
  // One pass: the terminator is met on the way rather than looked for first.
  for (std::size_t at = 0; at + CODE_WORD <= field.size(); at += CODE_WORD) {
    const uint16_t code = read_u16(field, at);
    if (code == GAME_TEXT_END) break;
    const GameCharForms& row_forms = game_char_forms(code);
    const GameCharForms& forms = row_forms.gbk != 0 ? row_forms : unknown;
    // Taken once: the bytes written below could be the length's own as far as the compiler knows.
    const std::size_t utf8_length = forms.utf8_length;
    char* const to = output.data() + written;
    if constexpr (watch == Watch::room) {
      if (gbk_may_fill) {
        if (gbk_written + forms.gbk_length + 1 > GAME_TEXT_GBK_BUFFER_SIZE) break;
        gbk_written += forms.gbk_length;
      }
      if (output.size() - written < forms.utf8.size()) {
        if (written + utf8_length > output.size()) break;
        std::copy_n(forms.utf8.begin(), utf8_length, to);
        written += utf8_length;
        continue;
      }
    }
    // The whole form, a copy of fixed length that needs no call; the bytes past the character's own are
    // written over by the next one.
    std::memcpy(to, forms.utf8.data(), forms.utf8.size());
    written += utf8_length;
  }
  return written;
}

}  // namespace

std::size_t game_text_to_utf8(std::span<const uint8_t> field, std::span<char> output) {
  const bool room_for_every_form =
      field.size() + 1 <= GAME_TEXT_GBK_BUFFER_SIZE && output.size() >= game_text_utf8_capacity(field.size());
  return room_for_every_form ? utf8_of_codes<Watch::nothing>(field, output) : utf8_of_codes<Watch::room>(field, output);
}

}  // namespace tanager
