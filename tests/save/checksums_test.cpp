#include <gtest/gtest.h>

#include <algorithm>

#include "base/le.h"
#include "save/save_blocks.h"
#include "tests/testkit/image_builder.h"

namespace tanager {
namespace {

using testkit::Half;
using testkit::ImageBuilder;

constexpr uint32_t SECOND = HALF_LENGTH;

uint16_t sum_of(const std::vector<uint8_t>& bytes, uint32_t start, uint32_t length) {
  return crc16(std::span<const uint8_t>(bytes).subspan(start, length));
}

// Offsets of the four stored sums and the ranges they cover, in file offsets.
struct BlockSum {
  uint32_t crc_at, start, length;
};
constexpr BlockSum FIRST_GENERAL{GENERAL_CRC, 0, GENERAL_CHECKED_LENGTH};
constexpr BlockSum FIRST_STORAGE{STORAGE_BLOCK_START + STORAGE_CRC, STORAGE_BLOCK_START, STORAGE_CHECKED_LENGTH};
constexpr BlockSum SECOND_GENERAL{SECOND + GENERAL_CRC, SECOND, GENERAL_CHECKED_LENGTH};
constexpr BlockSum SECOND_STORAGE{SECOND + STORAGE_BLOCK_START + STORAGE_CRC, SECOND + STORAGE_BLOCK_START,
                                  STORAGE_CHECKED_LENGTH};

TEST(UpdateChecksums, SumsEveryBlockOfBothHalvesWhateverIsActive) {
  // Second half active, current storage block in the first: all four sums are written once every block
  // counts as sound (as in an image the editor made).
  SaveImage image = ImageBuilder()
                        .pattern_from(0)
                        .counters(Half::first, 1, 0)
                        .counters(Half::second, 2, 0)
                        .storage_counter(Half::first, 2)
                        .image();
  trust_every_block(image);
  ASSERT_EQ(image.generalBase, SECOND);
  const std::vector<uint8_t> before = image.data;
  update_checksums(image);
  for (const BlockSum& sum : {FIRST_GENERAL, FIRST_STORAGE, SECOND_GENERAL, SECOND_STORAGE}) {
    EXPECT_EQ(read_u16(image.data, sum.crc_at), sum_of(before, sum.start, sum.length)) << std::hex << sum.crc_at;
  }
  // Nothing but the eight checksum bytes changed.
  for (const BlockSum& sum : {FIRST_GENERAL, FIRST_STORAGE, SECOND_GENERAL, SECOND_STORAGE}) {
    write_u16(image.data, sum.crc_at, read_u16(before, sum.crc_at));
  }
  EXPECT_EQ(image.data, before);
}

TEST(UpdateChecksums, SumRangesEndBeforeTheFooters) {
  SaveImage image = ImageBuilder().image();
  update_checksums(image);
  const std::vector<uint8_t> summed = image.data;
  // The footer words (counters) lie just past the checked ranges.
  write_u32(image.data, GENERAL_SAVE_COUNTER, 77);
  write_u32(image.data, STORAGE_BLOCK_START + STORAGE_SAVE_COUNTER, 77);
  update_checksums(image);
  EXPECT_EQ(read_u16(image.data, FIRST_GENERAL.crc_at), read_u16(summed, FIRST_GENERAL.crc_at));
  EXPECT_EQ(read_u16(image.data, FIRST_STORAGE.crc_at), read_u16(summed, FIRST_STORAGE.crc_at));
  // The last checked byte of each does count.
  image.data[GENERAL_CHECKED_LENGTH - 1] ^= 1;
  image.data[STORAGE_BLOCK_START + STORAGE_CHECKED_LENGTH - 1] ^= 1;
  update_checksums(image);
  EXPECT_NE(read_u16(image.data, FIRST_GENERAL.crc_at), read_u16(summed, FIRST_GENERAL.crc_at));
  EXPECT_NE(read_u16(image.data, FIRST_STORAGE.crc_at), read_u16(summed, FIRST_STORAGE.crc_at));
}

TEST(UpdateChecksums, OneHalfImageSumsOnlyTheFirstHalf) {
  // One byte short of two halves: the second half's sum places exist but are carried bytes.
  SaveImage image = ImageBuilder(IMAGE_LENGTH_512K - 1).pattern_from(0).image();
  trust_every_block(image);
  const std::vector<uint8_t> before = image.data;
  update_checksums(image);
  EXPECT_EQ(read_u16(image.data, FIRST_GENERAL.crc_at), sum_of(before, 0, GENERAL_CHECKED_LENGTH));
  EXPECT_EQ(read_u16(image.data, SECOND_GENERAL.crc_at), read_u16(before, SECOND_GENERAL.crc_at));
  EXPECT_EQ(read_u16(image.data, SECOND_STORAGE.crc_at), read_u16(before, SECOND_STORAGE.crc_at));
}

// After an interrupted save the game skips a block whose sum fails; summing it would make the game load
// it. Only the blocks on show (which carry the user's edits) and those that were sound are summed.
TEST(UpdateChecksums, ADamagedBlockNotOnShowKeepsItsBytes) {
  // Second half newer; its general block and the first half's storage block are current.
  const ImageBuilder sound = ImageBuilder()
                                 .footers(Half::first)
                                 .footers(Half::second)
                                 .counters(Half::first, 5, 0)
                                 .counters(Half::second, 6, 0)
                                 .storage_counter(Half::first, 6)
                                 .storage_counter(Half::second, 5)
                                 .checksums();
  struct Case {
    const char* name;
    std::vector<uint32_t> damaged;  // blocks whose data no longer matches their sum at load
    std::vector<uint32_t> kept;     // blocks whose sum the save must leave as it was
    int preference = HALF_AUTO;
  };
  const Case cases[] = {
      {"sound", {}, {}},
      {"other general damaged", {0}, {0}},
      {"other storage damaged", {3}, {3}},
      {"both others damaged", {0, 3}, {0, 3}},
      // The blocks on show are summed whatever they were: the user sees them and may have edited them.
      {"damaged general chosen by hand", {2}, {}, HALF_SECOND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageBuilder builder = sound;
    for (const uint32_t block : c.damaged) builder.u8(block_start(block) + 0x10, 0x5A);
    SaveImage image = builder.image(c.preference);
    ASSERT_TRUE(block_is_current(image, 2) && block_is_current(image, 1));
    // An edit in every block, as an editor's OK makes one in the blocks on show.
    for (std::size_t block = 0; block < BLOCK_COUNT; ++block) image.data[block_start(block) + 0x20] ^= 1;
    const std::vector<uint8_t> before = image.data;
    update_checksums(image);
    for (std::size_t block = 0; block < BLOCK_COUNT; ++block) {
      const bool kept = std::find(c.kept.begin(), c.kept.end(), block) != c.kept.end();
      EXPECT_EQ(stored_block_crc(image.data, block),
                kept ? stored_block_crc(before, block) : computed_block_crc(image.data, block))
          << "block " << block;
    }
  }
}

struct LinkCase {
  const char* name;
  uint32_t length;
  int preference;
  bool linked;
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class LinkStorageBlock : public testing::TestWithParam<LinkCase> {};

// With the first half active under HALF_AUTO the current storage block is the second half's, so the
// link writes into the other half than the general block it copies from.
TEST_P(LinkStorageBlock, CopiesTheActiveSaveCounterOnlyWhenHalvesAreFound) {
  const LinkCase& c = GetParam();
  ImageBuilder builder(c.length);
  builder.counters(Half::first, 40, 0).storage_counter(Half::first, 39);
  if (c.length >= IMAGE_LENGTH_512K) builder.counters(Half::second, 39, 0).storage_counter(Half::second, 40);
  SaveImage image = builder.image(c.preference);
  if (image.is512k && c.preference == HALF_AUTO) {
    ASSERT_EQ(image.storageOffset, HALF_LENGTH + STORAGE_BLOCK_START);
  }
  // A counter that no footer holds yet, so a link shows as a change.
  const uint32_t active = 41;
  write_u32(image.general(), GENERAL_SAVE_COUNTER, active);
  const std::vector<uint8_t> before = image.data;

  link_storage_block(image);

  if (c.linked) {
    EXPECT_EQ(read_u32(image.storage(), STORAGE_SAVE_COUNTER), active);
    std::vector<uint8_t> expected = before;
    write_u32(expected, image.storageOffset + STORAGE_SAVE_COUNTER, active);
    EXPECT_EQ(image.data, expected);
  } else {
    EXPECT_EQ(image.data, before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkStorageBlock,
    testing::Values(LinkCase{"auto_512k", IMAGE_LENGTH_512K, HALF_AUTO, true},
                    LinkCase{"first_512k", IMAGE_LENGTH_512K, HALF_FIRST, false},
                    LinkCase{"second_512k", IMAGE_LENGTH_512K, HALF_SECOND, false},
                    LinkCase{"auto_256k", HALF_LENGTH, HALF_AUTO, true},
                    LinkCase{"second_256k", HALF_LENGTH, HALF_SECOND, true}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tanager
