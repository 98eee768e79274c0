// The accessory and seal counts of the general block as field tables: each row is one number held in a
// run of bits, with the edit that shows it, its label and the largest value the game takes. One editor
// and one report walk either table.
#pragma once

#include <cstdint>
#include <span>

namespace tanager {

inline constexpr uint32_t ACCESSORY_COUNTS = 0x4E38;  // rows 0-60: a nibble each, low nibble first
inline constexpr uint32_t ACCESSORY_FLAGS = 0x4E58;   // rows 61-99: a bit each, bit 0 first
inline constexpr uint32_t SEAL_COUNTS = 0x6494;       // a byte per seal
inline constexpr int ACCESSORY_ROWS = 100;
inline constexpr int SEAL_ROWS = 77;

struct CounterField {
  int control_id;       // the edit that shows the number; its label is the static with id - 1
  uint32_t offset;      // general block offset of the byte that holds the lowest bit
  uint32_t first_bit;   // position 0-7 of the lowest bit in that byte
  uint32_t bit_count;   // width of the field; it may run on into the following bytes
  uint32_t max;         // largest value stored
  const char* caption;  // UTF-8 label
};

std::span<const CounterField> accessory_fields();
std::span<const CounterField> seal_fields();

// Bit j of the value is bit first_bit + j counted on across bytes (bit 7 of a byte, then bit 0 of the
// next one).
uint32_t read_counter_field(std::span<const uint8_t> general, const CounterField& field);
// Stores the value limited to the field's max; no other bit changes.
void write_counter_field(std::span<uint8_t> general, const CounterField& field, uint32_t value);

}  // namespace tanager
