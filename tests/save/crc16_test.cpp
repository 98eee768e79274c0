/*
 * Checks the 16-bit CRC against fixed values, against a bit-by-bit reference, and in each faster
 * implementation against crc16_bytewise. expect_bytewise_results takes an implementation as a
 * function pointer that maps a register and some bytes to the next register, so the sliced, folded
 * and wide folded code all meet the same inputs. The folded tests ask the CPU first and skip when
 * it lacks the instructions; otherwise they also check which path crc16_path reports as chosen.
 */
#include <gtest/gtest.h>

#include <random>
#include <string_view>

#include "save/crc16_paths.h"
#include "save/save_image.h"
#include "tests/testkit/testkit.h"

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
  // 31 is odd, so each run of 256 holds every byte value once, and the added i >> 8 shifts the
  // next run by one: index 0 gives 0, index 256 gives 1.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 + (i >> 8));
  uint16_t reference = 0xFFFF;
  for (const uint8_t byte : bytes) {
    reference ^= static_cast<uint16_t>(byte << 8);
    for (int bit = 0; bit < 8; ++bit)
      reference = static_cast<uint16_t>(reference & 0x8000 ? (reference << 1) ^ 0x1021 : reference << 1);
  }
  EXPECT_EQ(crc16(bytes), reference);
}


using CrcPath = uint16_t (*)(uint16_t, std::span<const uint8_t>);

// Every fast path against the byte-wise definition: the check values, the real save's four blocks,
// every length from 0 to 4096 (each at another alignment), unaligned starts, and a range summed in two
// parts, which hands the second part a register that is not the initial one.
void expect_bytewise_results(CrcPath path) {
  for (std::string_view text : {"123456789", "abc", ""}) {
    EXPECT_EQ(path(CRC16_START, bytes_of(text)), crc16_bytewise(CRC16_START, bytes_of(text))) << text;
  }
  // Agreement with crc16_bytewise would also hold if both were wrong in the same way, so the
  // absolute value is pinned too.
  EXPECT_EQ(path(CRC16_START, bytes_of("123456789")), 0x29B1);

  const std::vector<uint8_t> save = testkit::read_fixture("saves/platinum/rocs_Pokemon_Platinum.sav");
  // Stops here on a wrong length, because the subspans and indexed reads below rely on two full
  // halves.
  ASSERT_EQ(save.size(), IMAGE_LENGTH_512K);
  for (const uint32_t half : {0u, HALF_LENGTH}) {
    const auto general = std::span<const uint8_t>(save).subspan(half, GENERAL_CHECKED_LENGTH);
    const auto storage = std::span<const uint8_t>(save).subspan(half + STORAGE_BLOCK_START, STORAGE_CHECKED_LENGTH);
    EXPECT_EQ(path(CRC16_START, general), crc16_bytewise(CRC16_START, general)) << half;
    EXPECT_EQ(path(CRC16_START, storage), crc16_bytewise(CRC16_START, storage)) << half;
    // The stored sum is little-endian, low byte first.
    EXPECT_EQ(path(CRC16_START, general), save[half + GENERAL_CRC] | save[half + GENERAL_CRC + 1] << 8);
  }

  std::mt19937 random(4096);
  // The spare 32 bytes leave room for the longest range at the last start, 31 + 4096 = 4127.
  std::vector<uint8_t> buffer(4096 + 32);
  for (uint8_t& byte : buffer) byte = static_cast<uint8_t>(random());
  const std::span<const uint8_t> all(buffer);
  for (std::size_t length = 0; length <= 4096; ++length) {
    const auto range = all.subspan(length % 17, length);
    ASSERT_EQ(path(CRC16_START, range), crc16_bytewise(CRC16_START, range)) << "length " << length;
  }
  for (std::size_t start = 1; start < 32; ++start) {
    for (std::size_t length : {1u, 15u, 16u, 17u, 127u, 128u, 255u, 256u, 257u, 383u, 1000u, 4096u}) {
      const auto range = all.subspan(start, length);
      EXPECT_EQ(path(CRC16_START, range), crc16_bytewise(CRC16_START, range)) << start << " " << length;
    }
  }
  // 0 and 4096 make one of the two parts empty, which must hand the register through unchanged.
  for (std::size_t split : {0u, 1u, 300u, 2047u, 4096u}) {
    const auto whole = all.first(4096);
    const uint16_t first = path(CRC16_START, whole.first(split));
    EXPECT_EQ(path(first, whole.subspan(split)), crc16_bytewise(CRC16_START, whole)) << "split at " << split;
  }
}

TEST(Crc16, SlicedPathGivesTheBytewiseResults) { expect_bytewise_results(crc16_sliced); }

TEST(Crc16, FoldedPathGivesTheBytewiseResults) {
  if (!crc16_folding_available()) GTEST_SKIP() << "this CPU has no carry-less multiply; the folded path is not run";
  expect_bytewise_results(crc16_folded);
  // Not pinned to one path, as a CPU with wide folding chooses folded_wide.
  EXPECT_NE(crc16_path(), Crc16Path::sliced);
}

TEST(Crc16, WideFoldedPathGivesTheBytewiseResults) {
  if (!crc16_wide_folding_available())
    GTEST_SKIP() << "this CPU has no 512-bit carry-less multiply; the wide folded path is not run";
  expect_bytewise_results(crc16_folded_wide);
  EXPECT_EQ(crc16_path(), Crc16Path::folded_wide);
}

TEST(Crc16, TheChosenPathGivesTheBytewiseResults) {
  expect_bytewise_results([](uint16_t crc, std::span<const uint8_t> bytes) {
    // crc16 takes no starting register, so the second part of a split range goes on with the
    // bytewise code.
    return crc == CRC16_START ? crc16(bytes) : crc16_bytewise(crc, bytes);
  });
}

}  // namespace
}  // namespace tanager
