#include "monster/derived_values.h"

#include <algorithm>

#include "data/experience_table.h"
#include "data/nature_table.h"
#include "data/species_table.h"

namespace tanager {

namespace {

const ExperienceTable& growth_table(int32_t species) {
  return experience_table()[species_info(species).growth_group];
}

// The nature column that scales each stat; HP has none.
constexpr std::array<int, STAT_COUNT> NATURE_COLUMN_OF_STAT = {
    -1, NATURE_ATTACK, NATURE_DEFENSE, NATURE_SPEED, NATURE_SP_ATTACK, NATURE_SP_DEFENSE,
};

constexpr int Q14_SHIFT = 14;
constexpr int64_t STAT_PERCENT = 100;
constexpr int64_t HP_BONUS = 10;
constexpr int64_t STAT_BONUS = 5;
constexpr int64_t EFFORT_PER_POINT = 4;
// A species of base HP 1 (Shedinja) has 1 HP at every level in the game.
constexpr int32_t BASE_HP_OF_ONE = 1;

}  // namespace

uint32_t experience_for_level(int32_t species, int32_t level) {
  return growth_table(species)[std::clamp(level, LEVEL_MIN, LEVEL_MAX) - 1];
}

int32_t level_for_experience(int32_t species, uint32_t experience) {
  const ExperienceTable& table = growth_table(species);
  // The tables rise strictly and begin at 0: the level is one more than the index of the last entry not
  // above the experience. The search halves the range a fixed number of times and picks each half
  // without a jump, so the processor has no step to mispredict.
  const uint32_t* last_reached = table.data();
  for (std::size_t size = table.size(); size > 1; size -= size / 2) {
    if (last_reached[size / 2] <= experience) last_reached += size / 2;
  }
  return static_cast<int32_t>(last_reached - table.data()) + LEVEL_MIN;
}

int gender_for_threshold(uint32_t pid, int32_t threshold) {
  switch (threshold) {
    case GENDER_THRESHOLD_MALE:
      return GENDER_MALE;
    case GENDER_THRESHOLD_FEMALE:
      return GENDER_FEMALE;
    case GENDER_THRESHOLD_NONE:
      return GENDER_GENDERLESS;
    default:
      return static_cast<int32_t>(pid & 0xFF) < threshold ? GENDER_FEMALE : GENDER_MALE;
  }
}

int pid_gender(uint32_t pid, int32_t species) {
  const int32_t threshold =
      species == SPECIES_UNKNOWN ? SPECIES_UNKNOWN_THRESHOLD : species_info(species).gender_threshold;
  return gender_for_threshold(pid, threshold);
}

MonsterTraits monster_traits(uint32_t pid, uint32_t trainer_id, int32_t species) {
  return {pid_nature(pid), pid_ability_slot(pid), pid_gender(pid, species), pid_shiny(pid, trainer_id)};
}

StatValues compute_stats(int32_t species, int32_t nature, int32_t level, const StatValues& individual_values,
                         const StatValues& effort_values) {
  const SpeciesInfo& info = species_info(species);
  const NatureInfo& multipliers = nature_info(nature);
  StatValues stats{};
  for (int stat = 0; stat < STAT_COUNT; ++stat) {
    const int64_t raw = (2 * int64_t{info.base_stats[stat]} + individual_values[stat] +
                         effort_values[stat] / EFFORT_PER_POINT) *
                        level / STAT_PERCENT;
    if (stat == STAT_HP) {
      stats[stat] = info.base_stats[STAT_HP] == BASE_HP_OF_ONE ? 1 : static_cast<uint32_t>(raw + level + HP_BONUS);
    } else {
      const int64_t multiplier = multipliers.multipliers[NATURE_COLUMN_OF_STAT[stat]];
      stats[stat] = static_cast<uint32_t>(((raw + STAT_BONUS) * multiplier) >> Q14_SHIFT);
    }
  }
  return stats;
}

}  // namespace tanager
