/*
 * Pins the experience totals, by growth group and level, to worked values of the growth formulas,
 * taken beside the borders where a formula changes and at level 100.
 */
#include <gtest/gtest.h>

#include "data/experience_table.h"

namespace tanager {
namespace {

// The first level of each branch of the piecewise formulas and the levels beside it.
TEST(ExperienceTable, MatchesTheGrowthFormulasAtEveryBranch) {
  struct Case {
    int32_t group;
    int32_t level;
    uint32_t experience;
  };
  for (const Case& c : {
           // Fractions are cut off, not rounded: group 4 at level 3 is 4 * 27 / 5 = 21.6 and is
           // held as 21.
           Case{0, 2, 8},         Case{0, 50, 125000},   Case{0, 100, 1000000},
           Case{1, 2, 15},        Case{1, 50, 125000},   Case{1, 51, 131324},  Case{1, 68, 257834},
           Case{1, 69, 267406},   Case{1, 98, 583539},   Case{1, 99, 591882},  Case{1, 100, 600000},
           Case{2, 2, 4},         Case{2, 15, 1957},     Case{2, 16, 2457},    Case{2, 36, 46656},
           Case{2, 37, 50653},    Case{2, 100, 1640000},
           Case{3, 2, 9},         Case{3, 4, 96},        Case{3, 5, 135},      Case{3, 100, 1059860},
           Case{4, 2, 6},         Case{4, 3, 21},        Case{4, 100, 800000},
           Case{5, 2, 10},        Case{5, 3, 33},        Case{5, 100, 1250000},  // the cube is scaled first
       }) {
    SCOPED_TRACE(testing::Message() << "group " << c.group << " level " << c.level);
    EXPECT_EQ(experience_table()[c.group][c.level - 1], c.experience);
  }
  // Level 1 is checked apart because the formula of group 3 would give about -54 there, while the
  // table holds 0.
  for (const ExperienceTable& table : experience_table()) EXPECT_EQ(table[0], 0u);
}

}  // namespace
}  // namespace tanager
