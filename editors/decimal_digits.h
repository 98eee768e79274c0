// Number edits take as many digits as the largest value they stand for has (2 for 99, 1 for 9 or 1).
#pragma once

#include <cstdint>

namespace tanager {

constexpr int decimal_digits(uint32_t value) {
  int digits = 1;
  for (uint32_t rest = value / 10; rest != 0; rest /= 10) ++digits;
  return digits;
}

}  // namespace tanager
