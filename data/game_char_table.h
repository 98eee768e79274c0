// The character table that links the game's 16-bit character codes to GBK characters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "base/gbk.h"

namespace tanager {

// One row: a game code and its GBK character, first byte in the low 8 bits (one byte for ASCII, two
// for a double-byte character, 0x0A0D for CR LF).
struct GameChar {
  uint16_t code;
  uint32_t gbk;
};

inline constexpr std::size_t GAME_CHAR_COUNT = 392;

// The rows in search order: the first matching row wins in both directions, and a few codes and GBK
// values occur twice, so the order is part of the table.
std::span<const GameChar> game_char_table();

// A GBK value of the table is written as two bytes when its first byte is a lead byte or it is CR LF,
// else as its first byte alone (the two blanks of 0x0001 show as one).
inline constexpr uint8_t GBK_CR = 0x0D;
inline constexpr uint8_t GBK_LF = 0x0A;
constexpr std::size_t gbk_value_length(uint32_t gbk) {
  const auto first = static_cast<uint8_t>(gbk), second = static_cast<uint8_t>(gbk >> 8);
  return gbk_is_lead(first) || (first == GBK_CR && second == GBK_LF) ? 2 : 1;
}

// A character's GBK value and the UTF-8 form of the bytes written for it. Derived from the rows when the
// program is built, so the two forms cannot drift apart.
struct GameCharForms {
  uint32_t gbk = 0;  // 0: no row has the code
  uint8_t gbk_length = 0;
  uint8_t utf8_length = 0;
  // Two characters at most (six bytes), for a pair that is no GBK character; the room to spare lets a
  // form be copied as one word.
  std::array<char, 8> utf8{};
};

// The forms by game code in pages of 256 codes, one for each high byte. Here so that a text converted
// character by character finds each one's forms without a call.
inline constexpr std::size_t GAME_CHAR_PAGE = 256;
using GameCharPage = std::array<GameCharForms, GAME_CHAR_PAGE>;
extern const std::array<const GameCharPage*, GAME_CHAR_PAGE> GAME_CHAR_PAGES;

// The forms of the first row with this game code, or the empty forms (gbk 0) when no row has it.
inline const GameCharForms& game_char_forms(uint16_t code) {
  return (*GAME_CHAR_PAGES[code / GAME_CHAR_PAGE])[code % GAME_CHAR_PAGE];
}
// The forms of any GBK value, as the table's rows derive theirs.
GameCharForms forms_of_gbk_value(uint32_t gbk);
// The code of the first row with this GBK value (first byte in the low 8 bits).
std::optional<uint16_t> game_code_of_gbk_value(uint32_t gbk);

}  // namespace tanager
