// The character table that links the game's 16-bit character codes to GBK characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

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

}  // namespace tanager
