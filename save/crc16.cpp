// CRC-16 with polynomial 0x1021, initial value 0xFFFF, most significant bit first, no final XOR: the
// checksum the game keeps at the end of each block.
#include <array>

#include "save/save_image.h"

namespace tanager {

namespace {

constexpr uint16_t CRC_POLYNOMIAL = 0x1021;
constexpr uint16_t CRC_START = 0xFFFF;

using CrcTable = std::array<uint16_t, 256>;

CrcTable build_table() {
  CrcTable table{};
  for (unsigned i = 0; i < table.size(); ++i) {
    unsigned entry = i << 8;
    for (int bit = 0; bit < 8; ++bit) entry = (entry & 0x8000) ? (entry << 1) ^ CRC_POLYNOMIAL : entry << 1;
    table[i] = static_cast<uint16_t>(entry);
  }
  return table;
}

// Built on first use, so a checksum is right even for a caller that ran before start-up built it.
const CrcTable& crc_table() {
  static const CrcTable table = build_table();
  return table;
}

}  // namespace

void crc16_init() { crc_table(); }

uint16_t crc16(std::span<const uint8_t> bytes) {
  const CrcTable& table = crc_table();
  uint16_t crc = CRC_START;
  for (const uint8_t byte : bytes) crc = static_cast<uint16_t>((crc << 8) ^ table[((crc >> 8) ^ byte) & 0xFF]);
  return crc;
}

}  // namespace tanager
