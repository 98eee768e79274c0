#include "monster/game_text.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "base/gbk.h"
#include "data/game_char_table.h"

namespace tanager {

namespace {

constexpr std::size_t CODE_WORD = 2;
// A character is written only while it and a terminator both still fit.
constexpr std::size_t CHARACTER_AND_END = 2 * CODE_WORD;
constexpr uint8_t CR = 0x0D;
constexpr uint8_t LF = 0x0A;

constexpr std::size_t INDEX_SIZE = std::size_t{std::numeric_limits<uint16_t>::max()} + 1;
// 0 is no GBK value of the table and 0xFFFF no game code of it, so they mark absent entries.
constexpr uint32_t NO_GBK = 0;
constexpr uint16_t NO_CODE = 0xFFFF;

// Both directions of the character table, indexed by game code and by GBK value, first row winning.
struct CharIndex {
  std::vector<uint32_t> gbk_by_code = std::vector<uint32_t>(INDEX_SIZE, NO_GBK);
  std::vector<uint16_t> code_by_gbk = std::vector<uint16_t>(INDEX_SIZE, NO_CODE);
};

const CharIndex& char_index() {
  static const CharIndex index = [] {
    CharIndex built;
    for (const GameChar& row : game_char_table()) {
      if (built.gbk_by_code[row.code] == NO_GBK) built.gbk_by_code[row.code] = row.gbk;
      if (built.code_by_gbk[row.gbk] == NO_CODE) built.code_by_gbk[row.gbk] = row.code;
    }
    return built;
  }();
  return index;
}

// A GBK value is two bytes long when its first byte is a lead byte or it is CR LF.
bool is_two_bytes(uint8_t first, uint8_t second) { return gbk_is_lead(first) || (first == CR && second == LF); }

uint16_t read_code(std::span<const uint8_t> field, std::size_t at) {
  return static_cast<uint16_t>(field[at] | field[at + 1] << 8);
}

void write_code(std::span<uint8_t> field, std::size_t at, uint16_t code) {
  field[at] = static_cast<uint8_t>(code);
  field[at + 1] = static_cast<uint8_t>(code >> 8);
}

}  // namespace

std::size_t game_text_length(std::span<const uint8_t> field) {
  const std::size_t words = field.size() / CODE_WORD;
  for (std::size_t word = 0; word < words; ++word) {
    if (read_code(field, word * CODE_WORD) == GAME_TEXT_END) return word;
  }
  return words;
}

std::optional<uint32_t> gbk_of_game_code(uint16_t code) {
  const uint32_t gbk = char_index().gbk_by_code[code];
  if (gbk == NO_GBK) return std::nullopt;
  return gbk;
}

std::optional<uint16_t> game_code_of_gbk(uint32_t gbk) {
  if (gbk >= INDEX_SIZE) return std::nullopt;
  const uint16_t code = char_index().code_by_gbk[gbk];
  if (code == NO_CODE) return std::nullopt;
  return code;
}

int gbk_to_game_text(std::span<uint8_t> field, const char* text, uint8_t fill) {
  if (field.size() < CODE_WORD) return 0;
  std::fill(field.begin(), field.end(), fill);
  const auto* in = reinterpret_cast<const unsigned char*>(text);
  std::size_t written = 0;
  while (*in != 0 && written + CHARACTER_AND_END <= field.size()) {
    uint32_t gbk = in[0];
    // in[1] is still inside the text: in[0] is no NUL. A NUL there ends the character early.
    const bool pair = is_two_bytes(in[0], in[1]) && in[1] != 0;
    if (pair) gbk |= static_cast<uint32_t>(in[1]) << 8;
    in += pair ? 2 : 1;
    write_code(field, written, game_code_of_gbk(gbk).value_or(GAME_CODE_UNKNOWN));
    written += CODE_WORD;
  }
  if (written + CODE_WORD <= field.size()) write_code(field, written, GAME_TEXT_END);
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
    const uint32_t gbk = gbk_of_game_code(read_code(field, word * CODE_WORD)).value_or(GBK_UNKNOWN);
    const auto first = static_cast<uint8_t>(gbk);
    const auto second = static_cast<uint8_t>(gbk >> 8);
    const std::size_t bytes = is_two_bytes(first, second) ? 2 : 1;
    if (written + bytes + 1 > output_size) break;
    output[written++] = static_cast<char>(first);
    if (bytes == 2) output[written++] = static_cast<char>(second);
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

}  // namespace tanager
