// The search for a random PID with a wanted nature, ability slot, gender range and shininess.
#pragma once

#include <cstdint>
#include <optional>

#include "monster/random.h"

namespace tanager {

// Gender modes of the search, each a range the PID's low byte must fall in. The ranges give the wanted
// gender for every mixed threshold from 16 to 240.
enum PidGenderMode : int {
  PID_GENDER_MALE = 0,  // 240-254
  PID_GENDER_FEMALE = 1,  // 1-15
  PID_GENDER_ANY = 2,  // 1-254; any other mode counts as this one
};

// The number of draws before the search gives up: every unsigned 32-bit count but the last.
inline constexpr uint32_t PID_SEARCH_TRIES = 0xFFFFFFFF;

// Draws PIDs of the nature (0-24) until one has the parity (ability slot 0 or 1) as its lowest bit, its
// low byte in the gender mode's range and is shiny for the trainer id exactly when `want_shiny`.
// Nothing when every try fails.
std::optional<uint32_t> pid_search(RandomGenerator& random, uint32_t nature, uint32_t parity, int gender_mode,
                                   bool want_shiny, uint32_t trainer_id);

}  // namespace tanager
