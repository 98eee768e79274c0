// CRC-16 with polynomial 0x1021, initial value 0xFFFF, most significant bit first, no final XOR: the
// checksum the game keeps at the end of each block. The tables are constants of the program, so no
// caller, however early, can see them unbuilt.
#include "save/crc16_paths.h"
#include "save/save_image.h"

namespace tanager {

uint16_t crc16_bytewise(uint16_t crc, std::span<const uint8_t> bytes) {
  const auto& table = CRC16_TABLES[0];
  for (const uint8_t byte : bytes) crc = static_cast<uint16_t>((crc << 8) ^ table[((crc >> 8) ^ byte) & 0xFF]);
  return crc;
}

// The register's two bytes fall on the first two bytes of each step; every byte then contributes the
// register it leaves behind after the bytes still to come in the step, which its slice holds.
uint16_t crc16_sliced(uint16_t crc, std::span<const uint8_t> bytes) {
  const uint8_t* next = bytes.data();
  std::size_t left = bytes.size();
  for (; left >= CRC16_SLICES; left -= CRC16_SLICES, next += CRC16_SLICES) {
    uint16_t sum = CRC16_TABLES[CRC16_SLICES - 1][next[0] ^ (crc >> 8)] ^
                   CRC16_TABLES[CRC16_SLICES - 2][next[1] ^ (crc & 0xFF)];
    for (std::size_t i = 2; i < CRC16_SLICES; ++i) sum ^= CRC16_TABLES[CRC16_SLICES - 1 - i][next[i]];
    crc = sum;
  }
  return crc16_bytewise(crc, {next, left});
}

Crc16Path crc16_path() {
  static const Crc16Path path = crc16_wide_folding_available() ? Crc16Path::folded_wide
                                : crc16_folding_available()    ? Crc16Path::folded
                                                               : Crc16Path::sliced;
  return path;
}

void crc16_init() { crc16_path(); }

uint16_t crc16(std::span<const uint8_t> bytes) {
  switch (crc16_path()) {
    case Crc16Path::folded_wide: return crc16_folded_wide(CRC16_START, bytes);
    case Crc16Path::folded: return crc16_folded(CRC16_START, bytes);
    case Crc16Path::sliced: break;
  }
  return crc16_sliced(CRC16_START, bytes);
}

}  // namespace tanager
