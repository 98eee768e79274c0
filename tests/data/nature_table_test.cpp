#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "data/nature_table.h"

namespace tanager {
namespace {

TEST(NatureTable, HoldsTwentyFiveRowsThenTheTerminatingRow) {
  const auto table = nature_table();
  ASSERT_EQ(table.size(), 26u);
  EXPECT_EQ(table.back().name, nullptr);
  std::set<std::pair<int, int>> changes;
  for (int32_t number = 0; number < NATURE_COUNT; ++number) {
    const NatureInfo& row = table[number];
    EXPECT_EQ(row.number, number);
    int raised = -1, lowered = -1;
    for (int column = 0; column < NATURE_COLUMN_COUNT; ++column) {
      if (row.multipliers[column] == NATURE_RAISED) raised = column;
      else if (row.multipliers[column] == NATURE_LOWERED) lowered = column;
      else EXPECT_EQ(row.multipliers[column], NATURE_NEUTRAL);
    }
    // Natures 0, 6, 12, 18 and 24 change nothing; the others each raise and lower their own pair.
    EXPECT_EQ(raised == -1, number % 6 == 0) << number;
    EXPECT_EQ(lowered == -1, number % 6 == 0) << number;
    if (raised != -1) {
      EXPECT_TRUE(changes.insert({raised, lowered}).second) << number;
    }
  }
  EXPECT_EQ(changes.size(), 20u);
}

TEST(NatureTable, NamesKeepTheirPaddingAndUnknownNumbersGetRow0) {
  EXPECT_STREQ(nature_info(0).name, "实干      ");
  EXPECT_STREQ(nature_info(2).name, "勇敢    ");
  EXPECT_STREQ(nature_info(6).name, "坦率  ");
  EXPECT_STREQ(nature_info(24).name, "浮躁    ");
  EXPECT_EQ(nature_info(13).multipliers[NATURE_SPEED], NATURE_RAISED);
  EXPECT_EQ(nature_info(13).multipliers[NATURE_SP_ATTACK], NATURE_LOWERED);
  EXPECT_EQ(&nature_info(25), &nature_table()[0]);
  EXPECT_EQ(&nature_info(-1), &nature_table()[0]);
}

}  // namespace
}  // namespace tanager
