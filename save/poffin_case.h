// The poffin case of the general block: 98 records of 8 bytes, a kind (a value of the poffin-name table,
// 30 for an empty place) and six values; the eighth byte belongs to the game and is never written.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tanager {

inline constexpr uint32_t POFFIN_CASE = 0x52E8;
inline constexpr uint32_t POFFIN_LENGTH = 8;
inline constexpr uint32_t POFFIN_CASE_PLACES = 98;
inline constexpr uint8_t POFFIN_EMPTY = 30;
// Spicy, dry, sweet, bitter, sour, smoothness: bytes 1-6 of a record.
inline constexpr std::size_t POFFIN_VALUES = 6;

struct Poffin {
  uint8_t kind = POFFIN_EMPTY;
  std::array<uint8_t, POFFIN_VALUES> values{};
};

Poffin read_poffin(std::span<const uint8_t> general, uint32_t place);
// Bytes 0-6 of the place; byte 7 keeps what it held.
void write_poffin(std::span<uint8_t> general, uint32_t place, const Poffin& poffin);

}  // namespace tanager
