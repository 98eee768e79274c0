// The roaming monsters of the general block: six slots of 20 bytes, each a map id and then the record
// of the monster that runs around the map. The game gives slot 0 to Mesprit, 1 to Cresselia, 3-5 to
// Moltres, Zapdos and Articuno; slot 2 is unused.
#pragma once

#include <cstdint>

namespace tanager {

inline constexpr uint32_t ROAMER_FIRST = 0x7FF4;
inline constexpr uint32_t ROAMER_STRIDE = 20;
inline constexpr uint32_t ROAMER_SLOTS = 6;
inline constexpr uint32_t ROAMER_MAP = 0;     // u32 map id
inline constexpr uint32_t ROAMER_RECORD = 4;  // the record, its fields below

// Fields of the record, from its start.
inline constexpr uint32_t ROAMER_IVS = 0;       // u32: six 5-bit individual values, HP first
inline constexpr uint32_t ROAMER_PID = 4;       // u32
inline constexpr uint32_t ROAMER_SPECIES = 8;   // u16
inline constexpr uint32_t ROAMER_HP = 10;       // u16 current HP
inline constexpr uint32_t ROAMER_LEVEL = 12;    // u8
inline constexpr uint32_t ROAMER_STATUS = 13;   // u8, the bits below
inline constexpr uint32_t ROAMER_PRESENT = 14;  // u8: non-zero while it is on the map

inline constexpr uint32_t ROAMER_IV_COUNT = 6;  // HP, attack, defence, speed, special attack, special defence
inline constexpr uint32_t ROAMER_IV_BITS = 5;
inline constexpr uint32_t ROAMER_IV_MOST = 31;
inline constexpr uint32_t ROAMER_HP_MOST = 999;
inline constexpr uint32_t ROAMER_LEVEL_MOST = 100;

// The status byte: a sleep counter in bits 0-2, then one bit per condition; bit 7 is bad poison.
inline constexpr uint8_t ROAMER_SLEEP = 0x07;
inline constexpr uint8_t ROAMER_POISON = 0x08;
inline constexpr uint8_t ROAMER_BURN = 0x10;
inline constexpr uint8_t ROAMER_FREEZE = 0x20;
inline constexpr uint8_t ROAMER_PARALYSIS = 0x40;
inline constexpr uint8_t ROAMER_BAD_POISON = 0x80;

// General block offset of slot s (0-5) and of its record.
constexpr uint32_t roamer_slot(uint32_t slot) { return ROAMER_FIRST + ROAMER_STRIDE * slot; }
constexpr uint32_t roamer_record(uint32_t slot) { return roamer_slot(slot) + ROAMER_RECORD; }

// Individual value k (0-5) of the 32-bit word, and the word that holds the six values (each at most 31)
// with bits 30 and 31 clear.
constexpr uint32_t roamer_iv(uint32_t word, uint32_t k) { return word >> (ROAMER_IV_BITS * k) & ROAMER_IV_MOST; }
constexpr uint32_t roamer_iv_word(const uint32_t (&values)[ROAMER_IV_COUNT]) {
  uint32_t word = 0;
  for (uint32_t k = 0; k < ROAMER_IV_COUNT; ++k) word |= (values[k] & ROAMER_IV_MOST) << (ROAMER_IV_BITS * k);
  return word;
}

}  // namespace tanager
