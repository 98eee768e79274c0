/*
 * Checks the life of an empty save image: make_blank_image produces the bytes for one or two
 * halves, image_new_blank installs a two-half one in a SaveImage, and image_release empties it
 * again. Whole buffers are compared, so a single stray byte fails a test. The caller's
 * halfPreference has to survive both installing and releasing.
 */
#include <gtest/gtest.h>

#include "tests/testkit/image_recorders.h"

namespace tanager {
namespace {

TEST(MakeBlankImage, ZeroButTheCardIdMarkOfEachHalf) {
  for (const uint32_t size : {HALF_LENGTH, IMAGE_LENGTH_512K}) {
    std::vector<uint8_t> expected(size, 0);
    expected[0xB5BF] = 0x80;
    // The same place one half later, 0x40000 + 0xB5BF = 0x4B5BF; a one-half buffer ends before it.
    if (size == IMAGE_LENGTH_512K) expected[0x4B5BF] = 0x80;
    EXPECT_EQ(make_blank_image(size), expected) << size;
  }
}

TEST(MakeBlankImage, OtherSizesGiveNone) {
  for (const uint32_t size : {0u, 1u, HALF_LENGTH - 1, HALF_LENGTH + 1, IMAGE_LENGTH_512K - 1, IMAGE_LENGTH_512K + 1}) {
    EXPECT_TRUE(make_blank_image(size).empty()) << size;
  }
}

TEST(ImageNewBlank, ReplacesTheImageWithABlank512kWithoutPath) {
  testkit::RecordingForm form;
  SaveImage image;
  image.hooks = &form;
  image.present = true;
  // Shorter than the new image and filled with 0x55, so bytes or a length left over would show.
  image.data.assign(HALF_LENGTH, 0x55);
  image.size = HALF_LENGTH;
  image.path = "old.sav";

  image_new_blank(image);

  EXPECT_TRUE(image.present);
  EXPECT_EQ(image.data, make_blank_image(IMAGE_LENGTH_512K));
  EXPECT_EQ(image.size, IMAGE_LENGTH_512K);
  EXPECT_TRUE(image.is512k);
  EXPECT_EQ(image.generalBase, 0u);
  EXPECT_EQ(image.storageOffset, STORAGE_BLOCK_START);
  EXPECT_EQ(image.path, "");
  EXPECT_EQ(form.calls, (std::vector<std::string>{"reset", "show"}));
  EXPECT_EQ(form.shown_paths, std::vector<std::string>{""});
}

TEST(ImageNewBlank, PreferredSecondHalfWithTheFirstStorageBlock) {
  SaveImage image;
  image.halfPreference = HALF_SECOND;
  image_new_blank(image);
  // Zero counters make both storage blocks match, so the first is taken even with the second half
  // forced.
  EXPECT_EQ(image.generalBase, HALF_LENGTH);
  EXPECT_EQ(image.storageOffset, STORAGE_BLOCK_START);
  EXPECT_EQ(image.halfPreference, HALF_SECOND);
}

TEST(ImageRelease, LeavesNoImageAndKeepsThePreference) {
  SaveImage image;
  image.halfPreference = HALF_FIRST;
  image_new_blank(image);
  image.path = "a.sav";
  image_release(image);
  EXPECT_FALSE(image.present);
  EXPECT_TRUE(image.data.empty());
  EXPECT_EQ(image.size, 0u);
  EXPECT_EQ(image.path, "");
  EXPECT_TRUE(image.general().empty());
  EXPECT_TRUE(image.storage().empty());
  EXPECT_EQ(image.halfPreference, HALF_FIRST);
}

}  // namespace
}  // namespace tanager
