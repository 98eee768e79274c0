#include <gtest/gtest.h>

#include <string_view>

#include "save/save_image.h"

namespace tanager {
namespace {

std::span<const uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(Crc16, KnownCheckValues) {
  crc16_init();
  EXPECT_EQ(crc16(bytes_of("123456789")), 0x29B1);
  EXPECT_EQ(crc16(bytes_of("abc")), 0x514A);
  EXPECT_EQ(crc16({}), 0xFFFF);
}

// A reference computed bit by bit, without the table, over every byte value in every position.
TEST(Crc16, TableAgreesWithBitwiseDefinition) {
  std::vector<uint8_t> bytes(4096);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 + (i >> 8));
  uint16_t reference = 0xFFFF;
  for (const uint8_t byte : bytes) {
    reference ^= static_cast<uint16_t>(byte << 8);
    for (int bit = 0; bit < 8; ++bit)
      reference = static_cast<uint16_t>(reference & 0x8000 ? (reference << 1) ^ 0x1021 : reference << 1);
  }
  EXPECT_EQ(crc16(bytes), reference);
}

}  // namespace
}  // namespace tanager
