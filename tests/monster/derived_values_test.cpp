/*
 * Checks the values worked out from a monster's stored numbers: level from experience and back,
 * gender, nature, ability slot and shininess from the PID, and the six stats. Expected results are
 * mostly literal numbers at the edges where a result changes; one level test instead walks the
 * experience table itself, so it follows the data. Species numbers outside the table are part of
 * the contract and fall back to fixed values rather than failing. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/experience_table.h"
#include "data/species_table.h"
#include "monster/derived_values.h"

namespace tanager {
namespace {

TEST(Level, FollowsTheSpeciesGrowthGroupAndStaysWithin1To100) {
  struct Case {
    int32_t species;
    uint32_t experience;
    int32_t level;
  };
  // Pairs sit on both sides of a boundary: for species 3, level 5 begins at 135, so 134 is still
  // level 4. Experience past the last entry stays at level 100, and 0xFFFFFFFF must be compared as
  // unsigned, not as -1. In group 0 a level begins at its cube, so 8 gives level 2 and 27 level 3.
  for (const Case& c : {
           Case{3, 0, 1}, Case{3, 8, 1}, Case{3, 9, 2}, Case{3, 134, 4}, Case{3, 135, 5},
           Case{3, 1059859, 99}, Case{3, 1059860, 100}, Case{3, 2000000, 100}, Case{3, 0xFFFFFFFF, 100},
           Case{25, 999999, 99}, Case{25, 1000000, 100},   // group 0
           Case{292, 599999, 99}, Case{292, 600000, 100},  // group 1
           Case{493, 1249999, 99}, Case{493, 1250000, 100},  // group 5
           Case{0, 1000000, 100}, Case{494, 8, 2}, Case{-1, 27, 3},  // not in the table: row 0, group 0
       }) {
    SCOPED_TRACE(testing::Message() << c.species << " " << c.experience);
    EXPECT_EQ(level_for_experience(c.species, c.experience), c.level);
  }
}

// In each growth group (through the first species of it), a level begins exactly at its entry.
TEST(Level, EveryLevelBeginsAtItsEntryInEveryGrowthGroup) {
  for (int32_t group = 0; group < GROWTH_GROUP_COUNT; ++group) {
    const auto& rows = species_table();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const SpeciesInfo& r) { return r.growth_group == group; });
    // Has to stop the test, because row is dereferenced below and a group without a species would
    // leave it at end().
    ASSERT_NE(row, rows.end()) << group;
    const ExperienceTable& starts = experience_table()[group];
    for (int32_t level = LEVEL_MIN; level <= LEVEL_MAX; ++level) {
      const uint32_t start = starts[level - 1];
      EXPECT_EQ(level_for_experience(row->number, start), level) << group << " " << level;
      // Level 1 has no level below it to test. Where it begins at 0, as for species 3, start - 1
      // would wrap to 0xFFFFFFFF and come out as level 100.
      if (level > LEVEL_MIN) {
        EXPECT_EQ(level_for_experience(row->number, start - 1), level - 1) << group << " " << level;
      }
    }
  }
}

TEST(Level, ExperienceForLevelClampsTheLevel) {
  struct Case {
    int32_t species;
    int32_t level;
    uint32_t experience;
  };
  // Levels below 1 count as 1 and levels above 100 as 100, so -5 gives 0 and 150 gives 1059860.
  // Species 1000 falls back to group 0, where level 10 begins at 10 cubed.
  for (const Case& c : {Case{3, 0, 0}, Case{3, -5, 0}, Case{3, 1, 0}, Case{3, 5, 135}, Case{3, 100, 1059860},
                        Case{3, 150, 1059860}, Case{292, 100, 600000}, Case{1000, 10, 1000}}) {
    SCOPED_TRACE(testing::Message() << c.species << " " << c.level);
    EXPECT_EQ(experience_for_level(c.species, c.level), c.experience);
  }
  for (int32_t level = 1; level <= 100; ++level)
    EXPECT_EQ(level_for_experience(493, experience_for_level(493, level)), level);
}

TEST(Traits, GenderFollowsTheSpeciesThreshold) {
  struct Case {
    uint32_t pid;
    int32_t species;
    int gender;
  };
  // Female means that the PID's low byte is below the threshold, but 254 and 255 need rules of
  // their own. With 254 a low byte of 0xFF would compare as male, yet species 29 stays female;
  // with 255 a low byte of 0 would compare as female, yet species 494 is genderless.
  for (const Case& c : {
           Case{0x000000FF, 1, GENDER_MALE},     // threshold 31
           Case{0x0000001E, 1, GENDER_FEMALE},   // 30 < 31
           Case{0x0000001F, 1, GENDER_MALE},     // 31 is not below 31
           Case{0x000000FF, 29, GENDER_FEMALE},  // 254 always female
           Case{0x00000000, 32, GENDER_MALE},    // 0 always male
           Case{0x000000FF, 132, GENDER_GENDERLESS},
           Case{0xFFFFFF00, 25, GENDER_FEMALE},  // only the low byte counts
           Case{0x00000064, SPECIES_UNKNOWN, GENDER_FEMALE},  // 100 < 127
           Case{0x0000007F, SPECIES_UNKNOWN, GENDER_MALE},
           Case{0x00000000, 494, GENDER_GENDERLESS},  // not in the table: row 0's 255
       }) {
    SCOPED_TRACE(testing::Message() << c.pid << " " << c.species);
    EXPECT_EQ(pid_gender(c.pid, c.species), c.gender);
    // The full trait record must agree with the single function.
    EXPECT_EQ(monster_traits(c.pid, 0, c.species).gender, c.gender);
  }
}

TEST(Traits, NatureAndAbilitySlotComeFromThePidAsUnsigned) {
  // 0x12345678 is 305419896, which leaves 21 when divided by 25; being even, it gives ability slot
  // 0.
  const MonsterTraits traits = monster_traits(0x12345678, 0, 1);
  EXPECT_EQ(traits.nature, 21);
  EXPECT_EQ(traits.ability_slot, 0);
  const MonsterTraits top = monster_traits(0xFFFFFFFF, 0, 1);
  EXPECT_EQ(top.nature, 20);  // 4294967295 mod 25, not -1 mod 25
  EXPECT_EQ(top.ability_slot, 1);
}

TEST(Traits, ShinyWhenTheHalvesOfIdAndPidXorToAtMost7) {
  struct Case {
    uint32_t pid;
    uint32_t trainer_id;
    bool shiny;
  };
  // The four 16-bit halves are xored together and 7 still counts as shiny. 0x00010001 gives 1 xor
  // 1 = 0, while 0x00000008 gives 8 and misses by one.
  for (const Case& c : {
           Case{0x00000007, 0x00000000, true}, Case{0x00000008, 0x00000000, false},
           Case{0x00010001, 0x00000000, true}, Case{0xABCDABCD, 0x00000000, true},
           Case{0x12345678, 0x12345678, true},       // the id's halves cancel the PID's
           Case{0x00000000, 0x00050002, true},       // 5 xor 2 = 7
           Case{0x00000000, 0x00080000, false},      // a secret id alone can make 8
       }) {
    SCOPED_TRACE(testing::Message() << std::hex << c.pid << " " << c.trainer_id);
    EXPECT_EQ(monster_traits(c.pid, c.trainer_id, 1).shiny, c.shiny);
  }
}

TEST(Traits, GenderBitsOfTheFormByteFollowTheGenderCode) {
  // The gender code goes into bits 1 and 2, and the other bits stay: male clears both (0xFF to
  // 0xF9), female sets bit 1 (0x01 to 0x03), genderless sets bit 2 and clears bit 1 (0x03 to
  // 0x05).
  EXPECT_EQ(form_byte_with_gender(0xFF, GENDER_MALE), 0xF9);
  EXPECT_EQ(form_byte_with_gender(0x01, GENDER_FEMALE), 0x03);
  EXPECT_EQ(form_byte_with_gender(0x03, GENDER_GENDERLESS), 0x05);
}

TEST(Stats, FollowTheBaseStatsNatureLevelAndIndividualAndEffortValues) {
  const StatValues perfect = {31, 31, 31, 31, 31, 31};
  const StatValues no_effort = {0, 0, 0, 0, 0, 0};
  // Species 1 at level 50: HP (90 + 31) / 2 + 60, Attack (98 + 31) / 2 + 5 = 69 before the nature.
  EXPECT_EQ(compute_stats(1, 0, 50, perfect, no_effort), (StatValues{120, 69, 69, 65, 85, 85}));
  // Natures change a stat by a tenth after the level formula, rounding down: 69 becomes 75.9 and
  // so 75, or 62.1 and so 62.
  EXPECT_EQ(compute_stats(1, 1, 50, perfect, no_effort)[STAT_ATTACK], 75u);   // 69 raised
  EXPECT_EQ(compute_stats(1, 1, 50, perfect, no_effort)[STAT_DEFENSE], 62u);  // 69 lowered
  EXPECT_EQ(compute_stats(1, 5, 50, perfect, no_effort)[STAT_ATTACK], 62u);
  // Nature 10 raises Speed and 17 lowers it: the nature's columns are not in stat order.
  EXPECT_EQ(compute_stats(1, 10, 50, perfect, no_effort)[STAT_SPEED], 71u);
  // Speed is 65 before the nature, so a tenth less is 58.5, kept as 58.
  EXPECT_EQ(compute_stats(1, 17, 50, perfect, no_effort)[STAT_SPEED], 58u);
  EXPECT_EQ(compute_stats(1, 19, 50, perfect, no_effort)[STAT_SP_ATTACK], 93u);
  EXPECT_EQ(compute_stats(1, 19, 50, perfect, no_effort)[STAT_SP_DEFENSE], 76u);
  // Unknown natures change nothing.
  EXPECT_EQ(compute_stats(1, 25, 50, perfect, no_effort), compute_stats(1, 0, 50, perfect, no_effort));
  EXPECT_EQ(compute_stats(1, -1, 50, perfect, no_effort), compute_stats(1, 0, 50, perfect, no_effort));
}

TEST(Stats, EffortCountsInQuartersAndNoSpeciesIsSpecial) {
  const StatValues perfect = {31, 31, 31, 31, 31, 31};
  const StatValues full_effort = {252, 252, 252, 252, 252, 252};
  // (90 + 31 + 0) + 100 + 10: 3 / 4 adds nothing, 4 / 4 one point.
  EXPECT_EQ(compute_stats(1, 0, 100, perfect, {3, 0, 0, 0, 0, 0})[STAT_HP], 231u);
  EXPECT_EQ(compute_stats(1, 0, 100, perfect, {4, 0, 0, 0, 0, 0})[STAT_HP], 232u);
  // Shedinja's base HP of 1 gives 1 HP at every level, whatever the individual and effort values; its
  // other stats follow the formula.
  for (const int32_t level : {1, 50, 100}) {
    // The general formula would give 2 + 31 + 63 + 110 = 206 at level 100, so the 1 comes from a
    // separate rule for HP.
    EXPECT_EQ(compute_stats(292, 0, level, perfect, full_effort)[STAT_HP], 1u) << level;
  }
  // Base Attack 90 with full effort: 180 + 31 + 252 / 4 + 5 = 279.
  EXPECT_EQ(compute_stats(292, 0, 100, perfect, full_effort)[STAT_ATTACK], 279u);
  // A species not in the table has base stats 0.
  EXPECT_EQ(compute_stats(600, 0, 100, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}),
            (StatValues{110, 5, 5, 5, 5, 5}));
}

}  // namespace
}  // namespace tanager
