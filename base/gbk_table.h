// The GBK character set as constants of the program: the code point of every double-byte character and
// the decoding of one character, usable by the compiler, so tables derived from GBK text (the codec's
// reverse map, the game characters' UTF-8 forms) are built with the program rather than at start-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/gbk.h"

namespace tanager::gbk_table {

inline constexpr uint8_t FIRST_LEAD = 0x81;
inline constexpr uint8_t FIRST_TRAIL = 0x40;
inline constexpr uint8_t LAST_TRAIL = 0xFE;
inline constexpr uint8_t SKIPPED_TRAIL = 0x7F;
inline constexpr std::size_t TRAILS_PER_LEAD = 190;
inline constexpr std::size_t LEAD_COUNT = 126;

// Code page 936 as Windows has it gives the single byte 0x80 the euro sign.
inline constexpr uint8_t EURO_BYTE = 0x80;
inline constexpr char32_t EURO_SIGN = 0x20AC;
inline constexpr char32_t REPLACEMENT = 0xFFFD;

// Row per lead byte, column per trail byte; 0 where the pair is no character.
inline constexpr std::array<uint16_t, LEAD_COUNT * TRAILS_PER_LEAD> DOUBLE_BYTE_CODE_POINTS = {
#include "base/gbk_table.inc"
};

constexpr bool is_trail(uint8_t byte) { return byte >= FIRST_TRAIL && byte <= LAST_TRAIL && byte != SKIPPED_TRAIL; }

constexpr std::size_t trail_column(uint8_t trail) { return trail - FIRST_TRAIL - (trail > SKIPPED_TRAIL ? 1 : 0); }
constexpr uint8_t trail_of_column(std::size_t column) {
  return static_cast<uint8_t>(FIRST_TRAIL + column + (column >= SKIPPED_TRAIL - FIRST_TRAIL ? 1 : 0));
}

// One character read from GBK bytes: its code point and how many bytes it took.
struct DecodedChar {
  char32_t code_point;
  std::size_t length;
};

// The character at the start of `count` bytes (count >= 1). A byte that is no character, or a lead byte
// without a trail byte after it, is U+FFFD and takes that one byte, so the byte after it may start the
// next character.
constexpr DecodedChar decode_char(const uint8_t* bytes, std::size_t count) {
  const uint8_t first = bytes[0];
  if (first < 0x80) return {first, 1};
  if (first == EURO_BYTE) return {EURO_SIGN, 1};
  if (gbk_is_lead(first) && count > 1 && is_trail(bytes[1])) {
    const char32_t point = DOUBLE_BYTE_CODE_POINTS[(first - FIRST_LEAD) * TRAILS_PER_LEAD + trail_column(bytes[1])];
    return {point != 0 ? point : REPLACEMENT, 2};
  }
  return {REPLACEMENT, 1};
}

// The UTF-8 bytes of a code point of the basic plane, which is all GBK holds.
struct Utf8Char {
  std::array<char, 3> bytes;
  std::size_t length;
};

constexpr Utf8Char utf8_of(char32_t point) {
  if (point < 0x80) return {{static_cast<char>(point)}, 1};
  if (point < 0x800)
    return {{static_cast<char>(0xC0 | (point >> 6)), static_cast<char>(0x80 | (point & 0x3F))}, 2};
  return {{static_cast<char>(0xE0 | (point >> 12)), static_cast<char>(0x80 | ((point >> 6) & 0x3F)),
           static_cast<char>(0x80 | (point & 0x3F))},
          3};
}

}  // namespace tanager::gbk_table
