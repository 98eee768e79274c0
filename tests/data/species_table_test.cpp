/*
 * Checks the species table for shape and plausible ranges over its whole length, for exact content
 * in chosen rows, and for the lookup by number. The lookup must return a row of the table itself,
 * with row 0 standing in for unknown numbers, so those tests compare addresses.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "data/species_table.h"

namespace tanager {
namespace {

TEST(SpeciesTable, HoldsRows0To493InOrderThenTheTerminatingRow) {
  const auto table = species_table();
  ASSERT_EQ(table.size(), 495u);
  EXPECT_EQ(table.back().name, nullptr);
  // The threshold is compared with the low byte of the PID: 31 makes bytes 0 to 30 female. 0 means
  // male only, 254 female only and 255 no gender.
  const std::set<int32_t> thresholds = {0, 31, 63, 127, 191, 254, 255};
  for (int32_t number = 0; number < SPECIES_COUNT; ++number) {
    const SpeciesInfo& row = table[number];
    SCOPED_TRACE(number);
    EXPECT_EQ(row.number, number);
    ASSERT_NE(row.name, nullptr);
    EXPECT_FALSE(std::string(row.name).empty());
    EXPECT_TRUE(thresholds.count(row.gender_threshold));
    EXPECT_GE(row.growth_group, 0);
    EXPECT_LE(row.growth_group, 5);
    // Row 0 is the empty entry and its stats are all 0, so it is left out.
    if (number > 0) {
      for (int32_t stat : row.base_stats) EXPECT_GT(stat, 0);
    }
  }
}

TEST(SpeciesTable, TellingRowsAreExactPaddingIncluded) {
  struct Row {
    int32_t number;
    const char* name;
    int32_t threshold;
    int32_t group;
    // HP, Attack, Defense, Speed, Sp. Attack, Sp. Defense: Speed is fourth, as the 90 in row 25
    // shows.
    std::array<int32_t, 6> stats;
  };
  for (const Row& expected : {
           Row{0, "(空缺)", 255, 0, {0, 0, 0, 0, 0, 0}},
           Row{1, "妙娃种子  ", 31, 3, {45, 49, 49, 45, 65, 65}},
           Row{25, "皮卡丘    ", 127, 0, {35, 55, 30, 90, 50, 40}},
           Row{29, "尼多兰    ", 254, 3, {55, 47, 52, 41, 40, 40}},
           Row{32, "尼多朗    ", 0, 3, {46, 57, 40, 50, 40, 40}},
           Row{132, "百变怪  ", 255, 0, {48, 48, 48, 48, 48, 48}},
           Row{292, "鬼蝉    ", 255, 1, {1, 90, 45, 40, 30, 30}},
           Row{493, "超神兽    ", 255, 5, {120, 120, 120, 120, 120, 120}},
       }) {
    SCOPED_TRACE(expected.number);
    const SpeciesInfo& row = species_info(expected.number);
    EXPECT_EQ(row.number, expected.number);
    EXPECT_STREQ(row.name, expected.name);
    EXPECT_EQ(row.gender_threshold, expected.threshold);
    EXPECT_EQ(row.growth_group, expected.group);
    for (int stat = 0; stat < 6; ++stat) EXPECT_EQ(row.base_stats[stat], expected.stats[stat]);
  }
}

TEST(SpeciesTable, NamesShownInTheNameListsAreExact) {
  struct Row {
    int32_t number;
    const char* name;
  };
  for (const Row& expected : {Row{2, "妙娃草"}, Row{3, "妙娃花"}, Row{4, "小火龙"}, Row{201, "未知图腾"},
                              Row{386, "迪奥西斯"}, Row{487, "冥龙王"}}) {
    EXPECT_STREQ(species_info(expected.number).name, expected.name) << expected.number;
  }
}

TEST(SpeciesTable, OtherNamesCarryNoPadding) {
  // The padded rows pinned above. Row 0 is pinned there too but has no padding, so it is checked
  // here.
  const std::set<int32_t> padded = {1, 25, 29, 32, 132, 292, 493};
  for (int32_t number = 0; number < SPECIES_COUNT; ++number) {
    if (padded.count(number)) continue;
    const std::string name = species_table()[number].name;
    EXPECT_NE(name.back(), ' ') << number;
  }
}

// A species number is its row: the first row of that number, row 0 for any other number.
TEST(SpeciesTable, ANumberFindsItsFirstRow) {
  // Runs past both ends: 494 is the index of the terminating row and 495 is outside the table.
  for (int32_t number = -2; number <= SPECIES_COUNT + 1; ++number) {
    const SpeciesInfo* first = &species_table()[0];
    for (const SpeciesInfo& row : species_table()) {
      // Stops before the terminating row's number can be taken for a match.
      if (row.name == nullptr) break;
      if (row.number == number) {
        first = &row;
        break;
      }
    }
    EXPECT_EQ(&species_info(number), first) << number;
  }
}

TEST(SpeciesTable, UnknownSpeciesLookUpRow0) {
  // The last value is the smallest int32_t, written as a subtraction because 2147483648 does not
  // fit an int.
  for (int32_t species : {-1, 494, 1000, -2147483647 - 1}) {
    EXPECT_EQ(&species_info(species), &species_table()[0]) << species;
  }
  EXPECT_EQ(&species_info(250), &species_table()[250]);
}

}  // namespace
}  // namespace tanager
