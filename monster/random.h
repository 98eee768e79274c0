// The application's one random generator: a 32-bit linear congruential state, seeded once by its
// owner (at start-up with the time in seconds) and passed to whoever draws from it.
#pragma once

#include <cstdint>

namespace tanager {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint32_t seed) : state_(seed) {}

  // Advances the state and maps it onto [low, high] (low <= high) by the remainder. The width is
  // taken in 64 bits, so the full range [0, 0xFFFFFFFF] yields the state itself.
  uint32_t draw(uint32_t low, uint32_t high) {
    state_ = state_ * MULTIPLIER + INCREMENT;
    const uint64_t width = uint64_t{high} - low + 1;
    return low + static_cast<uint32_t>(state_ % width);
  }

  uint32_t state() const { return state_; }

 private:
  static constexpr uint32_t MULTIPLIER = 39894229;
  static constexpr uint32_t INCREMENT = 62390761;
  uint32_t state_;
};

}  // namespace tanager
