#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/file_io.h"
#include "base/le.h"
#include "save/save_blocks.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

namespace fs = std::filesystem;

const char* const PLATINUM = "saves/platinum/rocs_Pokemon_Platinum.sav";

SaveImage loaded(const fs::path& file, testkit::RecordingErrors& errors) {
  SaveImage image;
  image.errors = &errors;
  image_load(image, file.string());
  return image;
}

// The game's last save went to the second half; the boxes were not changed then, so the storage block
// the general block points at is still the first half's.
TEST(PlatinumSave, NewerGeneralBlockInSecondHalfStorageInFirst) {
  testkit::RecordingErrors errors;
  const SaveImage image = loaded(testkit::fixture(PLATINUM), errors);
  ASSERT_TRUE(errors.messages.empty());
  EXPECT_TRUE(image.is512k);
  EXPECT_EQ(image.generalBase, HALF_LENGTH);
  EXPECT_EQ(image.storageOffset, STORAGE_BLOCK_START);
  EXPECT_EQ(read_u32(image.storage(), STORAGE_SAVE_COUNTER), read_u32(image.general(), GENERAL_SAVE_COUNTER));
}

TEST(PlatinumSave, StoredChecksumsAreTheComputedOnes) {
  const std::vector<uint8_t> bytes = testkit::read_fixture(PLATINUM);
  ASSERT_EQ(bytes.size(), IMAGE_LENGTH_512K);
  SaveImage image;
  image_load_bytes(image, bytes, PLATINUM);
  update_checksums(image);
  for (const uint32_t crc_at : {GENERAL_CRC, STORAGE_BLOCK_START + STORAGE_CRC, HALF_LENGTH + GENERAL_CRC,
                                HALF_LENGTH + STORAGE_BLOCK_START + STORAGE_CRC}) {
    EXPECT_EQ(read_u16(image.data, crc_at), read_u16(bytes, crc_at)) << std::hex << crc_at;
  }
}

TEST(PlatinumSave, LoadAndWriteUnchangedGivesTheSameBytes) {
  testkit::TempDir dir;
  testkit::RecordingErrors errors;
  SaveImage image = loaded(testkit::fixture(PLATINUM), errors);
  ASSERT_EQ(image.halfPreference, HALF_AUTO);
  const uint32_t footer_before = read_u32(image.storage(), STORAGE_SAVE_COUNTER);

  image_write(image, (dir / "copy.sav").string());

  EXPECT_TRUE(errors.messages.empty());
  // The link wrote the counter that was already there.
  EXPECT_EQ(read_u32(image.storage(), STORAGE_SAVE_COUNTER), footer_before);
  EXPECT_EQ(read_whole_file((dir / "copy.sav").string()).bytes, testkit::read_fixture(PLATINUM));
}

// One byte of the newest general block changed, as an interrupted save leaves it: the game loads the
// older copy, and so does the editor; saving never gives the damaged block a valid sum.
TEST(PlatinumSave, DamagedNewestCopyGivesWayToTheOlderOne) {
  constexpr uint32_t MONEY = 0x7C;
  testkit::TempDir dir;
  std::vector<uint8_t> damaged = testkit::read_fixture(PLATINUM);
  damaged[HALF_LENGTH + MONEY] = 0x00;  // 556559 would read 556544
  ASSERT_TRUE(write_whole_file(dir / "damaged.sav", damaged) == FileError::none);
  testkit::RecordingErrors errors;
  SaveImage image = loaded(dir / "damaged.sav", errors);
  EXPECT_EQ(image.generalBase, 0u);
  // The older general block's counter is in the second half's storage footer.
  EXPECT_EQ(image.storageOffset, HALF_LENGTH + STORAGE_BLOCK_START);
  EXPECT_EQ(half_choice_reason(image), HalfReason::newest_damaged);
  EXPECT_TRUE(shows_game_copy(image));
  EXPECT_EQ(read_u32(image.general(), MONEY), 556559u);

  image_write(image, dir / "unchanged.sav");
  EXPECT_EQ(read_whole_file(dir / "unchanged.sav").bytes, damaged) << "load and save change nothing";

  write_u32(image.general(), MONEY, 123456);
  image_write(image, dir / "edited.sav");
  const std::vector<uint8_t> edited = read_whole_file(dir / "edited.sav").bytes;
  EXPECT_EQ(read_u32(edited, MONEY), 123456u);
  EXPECT_EQ(stored_block_crc(edited, 0), computed_block_crc(edited, 0));
  // The damaged block keeps its bytes and its stale sum.
  EXPECT_TRUE(std::equal(edited.begin() + HALF_LENGTH, edited.begin() + HALF_LENGTH + GENERAL_BLOCK_LENGTH,
                         damaged.begin() + HALF_LENGTH));
  EXPECT_TRUE(errors.messages.empty());
}

// Saves of the other games of the generation have other layouts; they load, and are summed and written
// by the same rules, without reading or writing outside the image.
TEST(OtherGameSaves, LoadAndWriteWithoutFault) {
  testkit::TempDir dir;
  for (const auto& entry : fs::directory_iterator(testkit::fixture("saves/other"))) {
    SCOPED_TRACE(entry.path().filename().string());
    testkit::RecordingErrors errors;
    SaveImage image = loaded(entry.path(), errors);
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(image.path, entry.path().string());
    EXPECT_EQ(image.data.size(), fs::file_size(entry.path()));
    EXPECT_EQ(image.general().size(), GENERAL_BLOCK_LENGTH);
    EXPECT_EQ(image.storage().size(), STORAGE_AREA_LENGTH);
    image_write(image, (dir / "out.sav").string());
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(fs::file_size(dir / "out.sav"), image.size);
  }
}

}  // namespace
}  // namespace tanager
