// Little-endian access to byte buffers. Fields of the save and of its records lie at any byte offset,
// so every access goes byte by byte.
#pragma once

#include <cstdint>
#include <span>

namespace tanager {

inline uint8_t read_u8(std::span<const uint8_t> bytes, std::size_t offset) { return bytes[offset]; }

inline uint16_t read_u16(std::span<const uint8_t> bytes, std::size_t offset) {
  return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

inline uint32_t read_u32(std::span<const uint8_t> bytes, std::size_t offset) {
  return static_cast<uint32_t>(bytes[offset]) | (static_cast<uint32_t>(bytes[offset + 1]) << 8) |
         (static_cast<uint32_t>(bytes[offset + 2]) << 16) | (static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

inline void write_u8(std::span<uint8_t> bytes, std::size_t offset, uint8_t value) { bytes[offset] = value; }

inline void write_u16(std::span<uint8_t> bytes, std::size_t offset, uint16_t value) {
  bytes[offset] = static_cast<uint8_t>(value);
  bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

inline void write_u32(std::span<uint8_t> bytes, std::size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace tanager
