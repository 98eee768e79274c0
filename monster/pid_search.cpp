#include "monster/pid_search.h"

#include "monster/derived_values.h"

namespace tanager {

namespace {

// r is drawn up to this bound: nature + 25 r is then at most 4 294 966 649 for every nature 0-24, so
// it never wraps and the PID's remainder by 25 is always the nature.
constexpr uint32_t PID_STEP_MAX = 171798665;
constexpr uint32_t PID_STEP = 25;

struct LowByteRange {
  uint32_t low;
  uint32_t high;
};

LowByteRange gender_range(int gender_mode) {
  switch (gender_mode) {
    case PID_GENDER_MALE:
      return {240, 254};
    case PID_GENDER_FEMALE:
      return {1, 15};
    default:
      return {1, 254};
  }
}

}  // namespace

std::optional<uint32_t> pid_search(RandomGenerator& random, uint32_t nature, uint32_t parity, int gender_mode,
                                   bool want_shiny, uint32_t trainer_id) {
  const LowByteRange range = gender_range(gender_mode);
  for (uint32_t tries = 0; tries < PID_SEARCH_TRIES; ++tries) {
    const uint32_t pid = nature + PID_STEP * random.draw(0, PID_STEP_MAX);
    if (((pid - parity) & 1) != 0) continue;
    const uint32_t low_byte = pid & 0xFF;
    if (low_byte < range.low || low_byte > range.high) continue;
    if (pid_shiny(pid, trainer_id) != want_shiny) continue;
    return pid;
  }
  return std::nullopt;
}

}  // namespace tanager
