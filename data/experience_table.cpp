/*
 * Computes the experience tables of all growth groups at compile time and hands out a reference to
 * them. build_experience_table() fills each level from growth_formula(), and the static assertions
 * stop the build if a level 100 total or the rising order is off.
 */
#include "data/experience_table.h"

namespace tanager {

namespace {

// The game's growth formulas for level n >= 2, in integer arithmetic with truncating division.
consteval int64_t growth_formula(int32_t group, int64_t n) {
  const int64_t cube = n * n * n;
  switch (group) {
    case 0:
      return cube;
    case 1:
      if (n <= 50) return cube * (100 - n) / 50;
      if (n <= 68) return cube * (150 - n) / 100;
      // The inner division truncates before the multiplication, so the order matters: level 70
      // gives 1211 / 3 = 403, then 343000 × 403 / 500 = 276458.
      if (n <= 98) return cube * ((1911 - 10 * n) / 3) / 500;
      return cube * (160 - n) / 100;
    case 2:
      if (n <= 15) return cube * ((n + 1) / 3 + 24) / 50;
      if (n <= 36) return cube * (n + 14) / 50;
      return cube * (n / 2 + 32) / 50;
    case 3:
      // At level 1 this would be 1 - 15 + 100 - 140 = -54, which would wrap in the unsigned table;
      // at level 2 it is 9.
      return 6 * cube / 5 - 15 * n * n + 100 * n - 140;
    case 4:
      return 4 * cube / 5;
    default:
      return 5 * cube / 4;
  }
}

consteval std::array<ExperienceTable, GROWTH_GROUP_COUNT> build_experience_table() {
  std::array<ExperienceTable, GROWTH_GROUP_COUNT> table{};
  for (int32_t group = 0; group < GROWTH_GROUP_COUNT; ++group) {
    // Level 1 is set by hand because the formulas only hold from level 2.
    table[group][0] = 0;
    for (int32_t level = 2; level <= LEVEL_MAX; ++level)
      table[group][level - 1] = static_cast<uint32_t>(growth_formula(group, level));
  }
  return table;
}

constexpr std::array<ExperienceTable, GROWTH_GROUP_COUNT> EXPERIENCE_TABLE = build_experience_table();

consteval bool every_table_rises() {
  for (const ExperienceTable& table : EXPERIENCE_TABLE)
    for (int32_t level = 1; level < LEVEL_MAX; ++level)
      if (table[level] <= table[level - 1]) return false;
  return true;
}

static_assert(EXPERIENCE_TABLE[0][LEVEL_MAX - 1] == 1000000);
static_assert(EXPERIENCE_TABLE[1][LEVEL_MAX - 1] == 600000);
static_assert(EXPERIENCE_TABLE[2][LEVEL_MAX - 1] == 1640000);
static_assert(EXPERIENCE_TABLE[3][LEVEL_MAX - 1] == 1059860);
static_assert(EXPERIENCE_TABLE[4][LEVEL_MAX - 1] == 800000);
static_assert(EXPERIENCE_TABLE[5][LEVEL_MAX - 1] == 1250000);
// Level lookup counts the entries at or below an experience, which needs strictly rising tables.
static_assert(every_table_rises());

}  // namespace

const std::array<ExperienceTable, GROWTH_GROUP_COUNT>& experience_table() { return EXPERIENCE_TABLE; }

}  // namespace tanager
