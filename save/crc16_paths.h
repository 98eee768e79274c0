// The ways the block checksum is computed. They give the same CRC-16 (polynomial 0x1021, most
// significant bit first) for every byte range; crc16() takes the fastest one this CPU has. Each takes the
// register as it stands before the bytes and returns it after them, so a range can be summed in parts.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tanager {

inline constexpr uint16_t CRC16_POLYNOMIAL = 0x1021;
inline constexpr uint16_t CRC16_START = 0xFFFF;
inline constexpr std::size_t CRC16_SLICES = 16;  // bytes the sliced path takes per step

// Slice k, entry b: the register after the byte b followed by k zero bytes, from a zero register.
// Slice 0 is the one table of the byte-wise definition.
using Crc16Tables = std::array<std::array<uint16_t, 256>, CRC16_SLICES>;

constexpr Crc16Tables make_crc16_tables() {
  Crc16Tables tables{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    unsigned entry = byte << 8;
    for (int bit = 0; bit < 8; ++bit) entry = (entry & 0x8000) ? (entry << 1) ^ CRC16_POLYNOMIAL : entry << 1;
    tables[0][byte] = static_cast<uint16_t>(entry);
  }
  for (std::size_t slice = 1; slice < CRC16_SLICES; ++slice) {
    for (unsigned byte = 0; byte < 256; ++byte) {
      const uint16_t before = tables[slice - 1][byte];
      tables[slice][byte] = static_cast<uint16_t>((before << 8) ^ tables[0][before >> 8]);
    }
  }
  return tables;
}

inline constexpr Crc16Tables CRC16_TABLES = make_crc16_tables();

// One table look-up per byte: the definition the other paths are held to.
uint16_t crc16_bytewise(uint16_t crc, std::span<const uint8_t> bytes);

// Sixteen look-ups in sixteen tables per sixteen bytes; runs on any CPU.
uint16_t crc16_sliced(uint16_t crc, std::span<const uint8_t> bytes);

// Carry-less multiplication folds 128 bytes per step (PCLMULQDQ on x86-64, PMULL on ARMv8). Only to be
// called when crc16_folding_available(); short ranges go to the sliced path.
bool crc16_folding_available();
uint16_t crc16_folded(uint16_t crc, std::span<const uint8_t> bytes);

// The same with 512-bit carry-less multiplies (VPCLMULQDQ with AVX-512), four pieces per instruction,
// where crc16_wide_folding_available(); what is left after the wide steps goes the 128-bit way.
bool crc16_wide_folding_available();
uint16_t crc16_folded_wide(uint16_t crc, std::span<const uint8_t> bytes);

enum class Crc16Path { sliced, folded, folded_wide };
// The path crc16() takes on this CPU.
Crc16Path crc16_path();

}  // namespace tanager
