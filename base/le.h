// Little-endian access to byte buffers. Fields of the save and of its records lie at any byte offset:
// a copy of the bytes (which the compiler makes one load or store) reads them at any offset, and on a
// big-endian machine they go byte by byte.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace tanager {

namespace le_detail {

template <typename Word>
Word read_word(std::span<const uint8_t> bytes, std::size_t offset) {
  if constexpr (std::endian::native == std::endian::little) {
    Word value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
  } else {
    Word value = 0;
    for (std::size_t i = 0; i < sizeof(Word); ++i) value |= static_cast<Word>(bytes[offset + i]) << (8 * i);
    return value;
  }
}

template <typename Word>
void write_word(std::span<uint8_t> bytes, std::size_t offset, Word value) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
  } else {
    for (std::size_t i = 0; i < sizeof(Word); ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

}  // namespace le_detail

inline uint8_t read_u8(std::span<const uint8_t> bytes, std::size_t offset) { return bytes[offset]; }
inline uint16_t read_u16(std::span<const uint8_t> bytes, std::size_t offset) {
  return le_detail::read_word<uint16_t>(bytes, offset);
}
inline uint32_t read_u32(std::span<const uint8_t> bytes, std::size_t offset) {
  return le_detail::read_word<uint32_t>(bytes, offset);
}

inline void write_u8(std::span<uint8_t> bytes, std::size_t offset, uint8_t value) { bytes[offset] = value; }
inline void write_u16(std::span<uint8_t> bytes, std::size_t offset, uint16_t value) {
  le_detail::write_word(bytes, offset, value);
}
inline void write_u32(std::span<uint8_t> bytes, std::size_t offset, uint32_t value) {
  le_detail::write_word(bytes, offset, value);
}

}  // namespace tanager
