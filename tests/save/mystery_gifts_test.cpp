#include "save/mystery_gifts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "save/gift_files.h"
#include "save/save_image.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using testkit::TempDir;

TEST(ReceivedCardIds, BitNOfByteNDivEightHoldsIdN) {
  std::vector<uint8_t> general(GENERAL_BLOCK_LENGTH);
  for (uint32_t id : {1u, 8u, 2046u}) set_card_id_received(general, id, true);
  EXPECT_EQ(general[RECEIVED_CARD_IDS], 0x02);
  EXPECT_EQ(general[RECEIVED_CARD_IDS + 1], 0x01);
  EXPECT_EQ(general[RECEIVED_CARD_IDS + 255], 0x40);
  EXPECT_TRUE(card_id_received(general, 2046));
  EXPECT_FALSE(card_id_received(general, 2047));
  general[RECEIVED_CARD_IDS + 1] = 0xFF;
  set_card_id_received(general, 9, false);
  EXPECT_EQ(general[RECEIVED_CARD_IDS + 1], 0xFD);
}

// The received date counts days from 2000-01-01; a day beyond its month's end runs on into the next.
TEST(ReceivedDate, DaysAndCalendarDatesAgree) {
  struct Case {
    uint32_t year, month, day;  // month and day from 1
    uint16_t days;
  };
  const Case cases[] = {{2000, 1, 1, 0},       {2000, 3, 1, 60},      {2001, 1, 1, 366},
                        {2009, 12, 25, 3646},  {2099, 12, 31, 36524}, {2001, 2, 31, 427},
                        {2004, 2, 31, 1522}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    EXPECT_EQ(days_of_date(c.year, c.month - 1, c.day - 1), c.days);
  }
  EXPECT_EQ(days_of_date(2001, 2, 2), days_of_date(2001, 1, 30));  // 31 February 2001 is 3 March
  EXPECT_EQ(days_of_date(2004, 2, 1), days_of_date(2004, 1, 30));  // and 2 March in a leap year
  const GameDate date = date_of_days(3646);
  EXPECT_EQ(date.year, 2009u);
  EXPECT_EQ(date.month, 11u);
  EXPECT_EQ(date.day, 24u);
}

// A file shorter than the record is refused and leaves it alone; a longer one gives its first bytes.
TEST(GiftFiles, ReadTheirFirstBytesThroughABuffer) {
  TempDir dir;
  std::vector<uint8_t> content(1000);
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<uint8_t>(i * 7);
  ASSERT_EQ(write_whole_file(dir / "long.pcd", content), FileError::none);
  ASSERT_EQ(write_whole_file(dir / "short.pgt", std::span(content).first(GIFT_RECORD_SIZE - 1)), FileError::none);

  std::vector<uint8_t> card(CARD_RECORD_SIZE, 0xAA);
  EXPECT_EQ(read_gift_file(dir / "long.pcd", card), FileError::none);
  EXPECT_TRUE(std::equal(card.begin(), card.end(), content.begin()));

  std::vector<uint8_t> gift(GIFT_RECORD_SIZE, 0xAA);
  EXPECT_EQ(read_gift_file(dir / "short.pgt", gift), FileError::read_failed);
  EXPECT_EQ(read_gift_file(dir / "missing.pgt", gift), FileError::open_failed);
  EXPECT_EQ(read_gift_file(dir.path(), gift), FileError::open_failed);
  EXPECT_EQ(gift, std::vector<uint8_t>(GIFT_RECORD_SIZE, 0xAA));
}

}  // namespace
}  // namespace tanager
