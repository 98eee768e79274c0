/*
 * Checks growing a one-half save image to two halves and shrinking it back. Each size test builds
 * an image, copies its bytes before the resize changes them in place, then compares the result
 * with an expected image pieced together from slices of that copy. The other tests follow the
 * per-block load verdicts through a resize, and the refusals that must leave an image alone.
 * Blocks 0 and 1 are the first half's general and storage blocks, 2 and 3 the second half's.
 */
#include <gtest/gtest.h>

#include "save/save_blocks.h"
#include "tests/testkit/image_builder.h"

namespace tanager {
namespace {

using testkit::Half;
using testkit::ImageBuilder;

// The range is not checked, so start + length must stay within bytes; a length of 0 gives an empty
// part, as for the tail of an image of exactly HALF_LENGTH.
std::vector<uint8_t> slice(const std::vector<uint8_t>& bytes, std::size_t start, std::size_t length) {
  return {bytes.begin() + static_cast<std::ptrdiff_t>(start),
          bytes.begin() + static_cast<std::ptrdiff_t>(start + length)};
}

std::vector<uint8_t> joined(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(ExpandTo512k, BothHalvesAreTheOldHalfAndTheTailFollows) {
  for (const uint32_t length : {HALF_LENGTH, 300000u}) {
    SCOPED_TRACE(length);
    // With one half the preference for the second has nothing to select. After growth both halves
    // hold equal bytes, so only a fresh choice under that preference can move generalBase to
    // HALF_LENGTH.
    SaveImage image = ImageBuilder(length).pattern_from(0).image(HALF_SECOND);
    const std::vector<uint8_t> old = image.data;
    ASSERT_EQ(expand_to_512k(image), 0);
    const auto half = slice(old, 0, HALF_LENGTH);
    EXPECT_EQ(image.data, joined({half, half, slice(old, HALF_LENGTH, length - HALF_LENGTH)}));
    EXPECT_EQ(image.size, length + HALF_LENGTH);
    EXPECT_TRUE(image.is512k);
    // Blocks are chosen again, under the preference.
    EXPECT_EQ(image.generalBase, HALF_LENGTH);
  }
}

TEST(ShrinkTo256k, KeepsTheActiveGeneralBlockAndTheCurrentStorageArea) {
  // Second half active, current storage block in the first half; a tail past the halves.
  SaveImage image = ImageBuilder(600000)
                        .pattern_from(0)
                        .counters(Half::first, 3, 0)
                        .counters(Half::second, 4, 0)
                        .storage_counter(Half::first, 4)
                        .storage_counter(Half::second, 3)
                        .image();
  // General counter 4 beats 3, and the storage block whose counter is also 4 lies in the first
  // half. The pair thus spans both halves, and a shrink that simply kept one whole half would fail
  // below.
  ASSERT_EQ(image.generalBase, HALF_LENGTH);
  ASSERT_EQ(image.storageOffset, STORAGE_BLOCK_START);
  const std::vector<uint8_t> old = image.data;

  ASSERT_EQ(shrink_to_256k(image), 0);

  EXPECT_EQ(image.data, joined({slice(old, HALF_LENGTH, GENERAL_BLOCK_LENGTH),
                                slice(old, STORAGE_BLOCK_START, STORAGE_AREA_LENGTH),
                                slice(old, IMAGE_LENGTH_512K, 600000 - IMAGE_LENGTH_512K)}));
  EXPECT_EQ(image.size, 600000u - HALF_LENGTH);
  EXPECT_FALSE(image.is512k);
  EXPECT_EQ(image.generalBase, 0u);
  EXPECT_EQ(image.storageOffset, STORAGE_BLOCK_START);
}

// Expansion makes equal halves, so the shrink gives the same bytes whichever half it takes blocks
// from.
TEST(SizeClass, ExpandThenShrinkGivesTheOriginalBack) {
  const SaveImage original = ImageBuilder(HALF_LENGTH).pattern_from(0).image();
  SaveImage image = original;
  ASSERT_EQ(expand_to_512k(image), 0);
  ASSERT_EQ(shrink_to_256k(image), 0);
  EXPECT_EQ(image.data, original.data);
}

// A copy keeps the verdict of the block it was copied from: a damaged 256 KB save grows into a second
// half whose stale sums a save leaves alone, and a shrunk image keeps the verdicts of the blocks kept.
TEST(SizeClass, CopiedBlocksKeepTheirVerdicts) {
  // The byte at 0x10 is set after checksums(), which leaves the general block's sum stale while
  // the storage block stays valid.
  SaveImage damaged = ImageBuilder(HALF_LENGTH).footers(Half::first).checksums().u8(0x10, 1).image();
  ASSERT_TRUE(damaged.loadedBlocks[1].valid);
  ASSERT_FALSE(damaged.loadedBlocks[0].checksumHeld);
  ASSERT_EQ(expand_to_512k(damaged), 0);
  EXPECT_FALSE(damaged.loadedBlocks[2].checksumHeld);
  EXPECT_TRUE(damaged.loadedBlocks[3].valid);
  // Taken after the expansion but before the sums are updated, so it holds the stale sum that
  // block 2 must keep.
  const std::vector<uint8_t> grown = damaged.data;
  update_checksums(damaged);
  EXPECT_EQ(stored_block_crc(damaged.data, 0), computed_block_crc(damaged.data, 0)) << "on show";
  EXPECT_EQ(stored_block_crc(damaged.data, 2), stored_block_crc(grown, 2)) << "the damaged copy";

  SaveImage two = ImageBuilder()
                      .footers(Half::second)
                      .counters(Half::second, 4, 0)
                      .storage_counter(Half::second, 4)
                      .checksums()
                      .image();
  ASSERT_EQ(two.generalBase, HALF_LENGTH);
  ASSERT_EQ(shrink_to_256k(two), 0);
  EXPECT_TRUE(two.loadedBlocks[0].valid && two.loadedBlocks[1].valid);
  // The second half is gone, so its entries must not keep a passing verdict.
  EXPECT_FALSE(two.loadedBlocks[2].checksumHeld || two.loadedBlocks[3].checksumHeld);
}

TEST(SizeClass, WrongClassOrNoImageIsRefusedUnchanged) {
  SaveImage big = ImageBuilder(IMAGE_LENGTH_512K).pattern_from(0).image();
  const std::vector<uint8_t> big_bytes = big.data;
  EXPECT_EQ(expand_to_512k(big), -1);
  EXPECT_EQ(big.data, big_bytes);

  SaveImage small = ImageBuilder(HALF_LENGTH).pattern_from(0).image();
  const std::vector<uint8_t> small_bytes = small.data;
  EXPECT_EQ(shrink_to_256k(small), -1);
  EXPECT_EQ(small.data, small_bytes);

  // A default image holds no save, so neither direction applies and both calls return -1.
  SaveImage none;
  EXPECT_EQ(expand_to_512k(none), -1);
  EXPECT_EQ(shrink_to_256k(none), -1);
  EXPECT_FALSE(none.present);
}

}  // namespace
}  // namespace tanager
