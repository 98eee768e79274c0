// Values derived from a monster's fields: level and experience through the growth group of its
// species, nature, ability slot, gender and shininess from its PID, and its stats.
#pragma once

#include <array>
#include <cstdint>

#include "monster/monster_fields.h"

namespace tanager {

enum GenderCode : int {
  GENDER_MALE = 0,
  GENDER_FEMALE = 1,
  GENDER_GENDERLESS = 2,
};

// Callers without a species (the event editor's generator) pass -1, which takes a mixed threshold.
inline constexpr int32_t SPECIES_UNKNOWN = -1;
inline constexpr int32_t SPECIES_UNKNOWN_THRESHOLD = 127;

// A PID is shiny for a trainer when its shiny value is at most this.
inline constexpr uint32_t SHINY_LIMIT = 7;

// The experience at which a level (clamped to 1..100) begins in the species' growth group.
uint32_t experience_for_level(int32_t species, int32_t level);

// The level, 1..100, that an experience total has reached in the species' growth group.
int32_t level_for_experience(int32_t species, uint32_t experience);

inline constexpr int pid_nature(uint32_t pid) { return static_cast<int>(pid % 25); }
inline constexpr int pid_ability_slot(uint32_t pid) { return static_cast<int>(pid & 1); }

// Gender code by a species' gender threshold: 0 male, 254 female, 255 genderless, otherwise female
// when the PID's low byte is below it.
int gender_for_threshold(uint32_t pid, int32_t threshold);

// Gender code by the species' threshold; SPECIES_UNKNOWN uses 127, a species not in the table row 0's.
int pid_gender(uint32_t pid, int32_t species);

// The XOR of the trainer id's halves (ot_id low, ot_secret_id high) and the PID's halves.
inline constexpr uint32_t shiny_value(uint32_t pid, uint32_t trainer_id) {
  return (trainer_id & 0xFFFF) ^ (trainer_id >> 16) ^ (pid & 0xFFFF) ^ (pid >> 16);
}
inline constexpr bool pid_shiny(uint32_t pid, uint32_t trainer_id) {
  return shiny_value(pid, trainer_id) <= SHINY_LIMIT;
}

struct MonsterTraits {
  int nature;
  int ability_slot;  // 0 first ability, 1 second
  int gender;        // GenderCode
  bool shiny;
};

MonsterTraits monster_traits(uint32_t pid, uint32_t trainer_id, int32_t species);

// The form_byte with its two gender bits set for a gender code; the bits are always derived, never
// edited on their own.
inline constexpr uint8_t form_byte_with_gender(uint8_t form_byte, int gender) {
  const uint8_t bits = gender == GENDER_FEMALE       ? FORM_FEMALE
                       : gender == GENDER_GENDERLESS ? FORM_GENDERLESS
                                                     : uint8_t{0};
  return static_cast<uint8_t>((form_byte & ~(FORM_FEMALE | FORM_GENDERLESS)) | bits);
}

using StatValues = std::array<uint32_t, STAT_COUNT>;  // in stat order

// The six stats from the species' base stats, the nature's multipliers, the level, individual values
// and effort values. A species not in the table has base stats 0; an unknown nature changes nothing. A
// species of base HP 1 has 1 HP, as in the game.
StatValues compute_stats(int32_t species, int32_t nature, int32_t level, const StatValues& individual_values,
                         const StatValues& effort_values);

}  // namespace tanager
