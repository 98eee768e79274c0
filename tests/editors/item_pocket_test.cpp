/*
 * Checks the descriptors of the item lists in a save's general block, and the functions that read,
 * write and fill those lists. The tests go from addresses and captions to single entries and then
 * to whole fills. The write tests start from patterned_image, copy its bytes, bring the copy to
 * the expected state and compare the whole image, so a stray write shows wherever it lands.
 * Descriptor offsets count from the start of the general block, so a look into image.data has to
 * add image.generalBase.
 */
#include "editors/item_pocket.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/gbk.h"
#include "save/save_image.h"
#include "tests/testkit/image_builder.h"

namespace tanager {
namespace {

using testkit::ImageBuilder;

// Every byte of the general block counts up, so any byte written by mistake shows.
SaveImage patterned_image() {
  SaveImage image = ImageBuilder().image();
  auto general = image.general();
  // The cast wraps at 256, and as 7 is odd, any 256 neighbouring bytes all differ.
  for (std::size_t i = 0; i < general.size(); ++i) general[i] = static_cast<uint8_t>(i * 7 + 3);
  return image;
}

// Gives the offset just past the list. A count is as wide as its value, so pairs and separate
// count arrays come to the same total: the spheres take 2 * 1 * 40 = 80 bytes and end at 0x45B0 +
// 0x50 = 0x4600.
uint32_t list_end(const ItemPocket& pocket) {
  const uint32_t entry_bytes = pocket.has_counts() ? 2 * pocket.width : pocket.width;
  return pocket.offset + entry_bytes * pocket.slots;
}

TEST(ItemPocketTest, ListsTileTheirAreasWithoutGapOrOverlap) {
  // Ordered by address, because the loop below takes the end of one list as the start of the next.
  const std::vector<const ItemPocket*> bag = {&pocket_items(), &pocket_key_items(), &pocket_tms(),
                                              &pocket_mail(),  &pocket_medicine(),  &pocket_berries(),
                                              &pocket_balls(), &pocket_battle_items()};
  const std::vector<const ItemPocket*> underground = {&underground_traps(), &underground_furniture(),
                                                      &underground_goods(), &underground_spheres()};
  for (const auto& [lists, first, end] : {std::tuple{bag, 0x630u, 0xD5Cu}, std::tuple{underground, 0x4538u, 0x4600u}}) {
    uint32_t next = first;
    for (const ItemPocket* pocket : lists) {
      EXPECT_EQ(pocket->offset, next);
      next = list_end(*pocket);
    }
    // Catches a wrong slot count in the last list, which no following offset would reveal.
    EXPECT_EQ(next, end);
  }
}

TEST(ItemPocketTest, DescriptorsCarryTheirTablesAndCaptions) {
  struct Case {
    const ItemPocket& pocket;
    std::size_t rows;
    const char* title;
    const char* count_caption;  // null: no counts
    uint32_t max_count;
  };
  const char* bag = "类型编辑    ";
  const Case cases[] = {
      {pocket_items(), 163, bag, "数量", 999},
      {pocket_medicine(), 39, bag, "数量", 999},
      {pocket_balls(), 17, bag, "数量", 999},
      {pocket_tms(), 101, bag, "数量", 999},
      {pocket_berries(), 65, bag, "数量", 999},
      {pocket_mail(), 13, bag, "数量", 999},
      {pocket_battle_items(), 14, bag, "数量", 999},
      {pocket_key_items(), 41, bag, "数量", 999},
      {underground_traps(), 34, "陷阱编辑    ", nullptr, 0},
      {underground_spheres(), 6, "宝石编辑", "等级  ", 99},
      {underground_goods(), 50, "物品编辑    ", nullptr, 0},
      {underground_furniture(), 129, "家具编辑  ", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pocket.offset);
    EXPECT_EQ(c.pocket.items->size(), c.rows);
    // Row 0 is the empty entry with number 0, which is why a fill starts at row 1.
    EXPECT_EQ(c.pocket.items->front().number, 0);
    EXPECT_EQ(c.pocket.title, gbk(c.title));
    EXPECT_EQ(c.pocket.name_caption, gbk("名称"));
    EXPECT_EQ(c.pocket.has_counts(), c.count_caption != nullptr);
    if (c.count_caption) {
      EXPECT_EQ(*c.pocket.count_caption, gbk(c.count_caption));
    }
    EXPECT_EQ(c.pocket.max_count, c.max_count);
  }
}

TEST(ItemPocketTest, EntryAddressesFollowTheLayout) {
  // Pairs: value then count, 4 bytes an entry.
  EXPECT_EQ(entry_value_offset(pocket_balls(), 3), 0xCEC + 12u);
  EXPECT_EQ(entry_count_offset(pocket_balls(), 3), 0xCEC + 14u);
  // Separate: 40 level bytes after the 40 value bytes.
  EXPECT_EQ(entry_value_offset(underground_spheres(), 3), 0x45B0 + 3u);
  EXPECT_EQ(entry_count_offset(underground_spheres(), 3), 0x45B0 + 43u);
}

TEST(ItemPocketTest, EntriesReadAndWriteInThePocketsWidth) {
  SaveImage image = patterned_image();
  const std::vector<uint8_t> before = image.data;
  // The first pair has different bytes in its halves to show their order, the second exceeds one
  // byte and must be cut to it, and the trap's count has nowhere to go and reads back as 0.
  write_pocket_entry(image, pocket_items(), 1, {0x1234, 0x0567});
  write_pocket_entry(image, underground_spheres(), 1, {0x1FF, 0x163});
  write_pocket_entry(image, underground_traps(), 1, {0x22, 0x77});

  const PocketEntry item = read_pocket_entry(image, pocket_items(), 1);
  EXPECT_EQ(item.value, 0x1234u);
  EXPECT_EQ(item.count, 0x0567u);
  const PocketEntry sphere = read_pocket_entry(image, underground_spheres(), 1);
  EXPECT_EQ(sphere.value, 0xFFu);  // the low byte of each
  EXPECT_EQ(sphere.count, 0x63u);
  EXPECT_EQ(read_pocket_entry(image, underground_traps(), 1).count, 0u);

  // Only the bytes of those entries changed; the trap list has no count bytes to write.
  std::vector<uint8_t> expected = before;
  auto general_at = [&](uint32_t offset) -> uint8_t& { return expected[image.generalBase + offset]; };
  // Two-byte fields are stored low byte first: 0x1234 becomes 34 12.
  general_at(0x630 + 4) = 0x34;
  general_at(0x630 + 5) = 0x12;
  general_at(0x630 + 6) = 0x67;
  general_at(0x630 + 7) = 0x05;
  general_at(0x45B0 + 1) = 0xFF;
  general_at(0x45B0 + 41) = 0x63;
  general_at(0x4538 + 1) = 0x22;
  EXPECT_EQ(image.data, expected);
}

// One fill run: filled is the number of entries that receive an item, and the accessor is called
// when the test body runs.
struct FillCase {
  const char* name;
  const ItemPocket& (*pocket)();
  uint32_t filled;
};

class FillPocketTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillPocketTest, WritesTheTableInOrderThenEmptiesTheRest) {
  const ItemPocket& pocket = GetParam().pocket();
  const NameTable& items = *pocket.items;
  SaveImage image = patterned_image();
  std::vector<uint8_t> expected = image.data;
  // 321 is 0x141, so a count cut to one byte would read back as 65.
  fill_pocket(image, pocket, 321);

  for (uint32_t entry = 0; entry < pocket.slots; ++entry) {
    const PocketEntry content = read_pocket_entry(image, pocket, entry);
    if (entry < GetParam().filled) {
      // Entry n takes row n + 1, passing over the empty row 0.
      EXPECT_EQ(content.value, static_cast<uint32_t>(items[entry + 1].number)) << "entry " << entry;
      EXPECT_EQ(content.count, 321u) << "entry " << entry;
    } else {
      EXPECT_EQ(content.value, 0u) << "entry " << entry;
      EXPECT_EQ(content.count, 0u) << "entry " << entry;
    }
  }
  // Nothing outside the pocket moved.
  const uint32_t first = image.generalBase + pocket.offset;
  const uint32_t end = image.generalBase + list_end(pocket);
  // Takes over the pocket's own bytes, checked above, so that the comparison can fail for outside
  // bytes alone.
  for (uint32_t i = first; i < end; ++i) expected[i] = image.data[i];
  EXPECT_EQ(image.data, expected);
}

INSTANTIATE_TEST_SUITE_P(Pockets, FillPocketTest,
                         testing::Values(FillCase{"balls", pocket_balls, 15}, FillCase{"medicine", pocket_medicine, 38},
                                         FillCase{"key_items", pocket_key_items, 40},
                                         FillCase{"tms", pocket_tms, 100}),
                         [](const auto& info) { return info.param.name; });

// This plain test registers under FillPocketTest and the parameterised one under
// Pockets/FillPocketTest, so their different fixture classes do not clash.
TEST(FillPocketTest, BallsLeaveOutTheTablesLastBall) {
  SaveImage image = ImageBuilder().image();
  fill_pocket(image, pocket_balls(), 5);
  const NameTable& balls = *pocket_balls().items;
  ASSERT_EQ(balls.size(), 17u);
  EXPECT_EQ(read_pocket_entry(image, pocket_balls(), 14).value, static_cast<uint32_t>(balls[15].number));
  for (uint32_t entry = 0; entry < pocket_balls().slots; ++entry)
    EXPECT_NE(read_pocket_entry(image, pocket_balls(), entry).value, static_cast<uint32_t>(balls[16].number));
}

TEST(FillPocketTest, WithoutAnImageNothingHappens) {
  // A default image holds no bytes, so a write here would fall outside the buffer.
  SaveImage image;
  fill_pocket(image, pocket_items(), 1);
  EXPECT_TRUE(image.data.empty());
}

}  // namespace
}  // namespace tanager
