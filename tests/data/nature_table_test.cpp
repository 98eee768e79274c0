/*
 * Checks the nature table against the arithmetic rule that ties a nature's number to its raised
 * and lowered stat, then its padded names and the fallback for unknown numbers.
 */
#include <gtest/gtest.h>

#include <array>

#include "data/nature_table.h"

namespace tanager {
namespace {

// Nature n raises the stat n / 5 and lowers the stat n % 5 of the order Attack, Defense, Speed,
// Sp. Attack, Sp. Defense; when the two are the same it changes nothing.
TEST(NatureTable, EachRowRaisesAndLowersThePairItsNumberNames) {
  // Translates the stat order of the rule into table columns, so the test does not depend on how
  // the columns are arranged.
  constexpr std::array<int, NATURE_COLUMN_COUNT> COLUMN = {NATURE_ATTACK, NATURE_DEFENSE, NATURE_SPEED,
                                                           NATURE_SP_ATTACK, NATURE_SP_DEFENSE};
  const auto table = nature_table();
  // The 25 natures and a terminating row, recognised by its null name.
  ASSERT_EQ(table.size(), 26u);
  EXPECT_EQ(table.back().name, nullptr);
  for (int32_t number = 0; number < NATURE_COUNT; ++number) {
    SCOPED_TRACE(number);
    const NatureInfo& row = table[number];
    EXPECT_EQ(row.number, number);
    // Nature 13 gives 13 / 5 = 2 and 13 % 5 = 3: Speed raised, Sp. Attack lowered. Nature 12 gives
    // 2 and 2, so it is neutral.
    const int raised = COLUMN[number / 5], lowered = COLUMN[number % 5];
    for (int column = 0; column < NATURE_COLUMN_COUNT; ++column) {
      const int32_t expected = raised == lowered  ? NATURE_NEUTRAL
                               : column == raised  ? NATURE_RAISED
                               : column == lowered ? NATURE_LOWERED
                                                   : NATURE_NEUTRAL;
      EXPECT_EQ(row.multipliers[column], expected) << "column " << column;
    }
  }
}

TEST(NatureTable, NamesKeepTheirPadding) {
  constexpr std::array<const char*, NATURE_COUNT> NAMES = {
      "实干      ", "孤僻      ", "勇敢    ", "固执      ", "调皮    ", "大胆    ", "坦率  ",
      "悠闲  ",     "淘气    ",   "无虑      ", "胆小      ", "急噪    ", "认真  ",     "开朗  ",
      "天真    ",   "保守    ",   "稳重    ",   "冷静    ",   "害羞  ",     "马虎      ", "沉着    ",
      "温和      ", "狂妄    ",   "慎重      ", "浮躁    ",
  };
  for (int32_t number = 0; number < NATURE_COUNT; ++number)
    EXPECT_STREQ(nature_table()[number].name, NAMES[number]) << number;
}

TEST(NatureTable, UnknownNumbersGetRow0) {
  // Addresses are compared to prove that row 0 itself is returned. 25 matters most: it is the
  // index of the terminating row.
  for (int32_t nature : {25, -1, 1000}) EXPECT_EQ(&nature_info(nature), &nature_table()[0]) << nature;
  EXPECT_EQ(&nature_info(13), &nature_table()[13]);
}

}  // namespace
}  // namespace tanager
