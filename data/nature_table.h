// The 25 natures: name and the Q14 multipliers they apply to five stats, followed by a terminating row
// whose name is null.
#pragma once

#include <cstdint>
#include <span>

namespace tanager {

inline constexpr int32_t NATURE_COUNT = 25;

// Q14 fixed point: 16384 is 1.0.
inline constexpr int32_t NATURE_NEUTRAL = 16384;
inline constexpr int32_t NATURE_RAISED = 18023;
inline constexpr int32_t NATURE_LOWERED = 14746;

// Columns of NatureInfo::multipliers; note that their order is not the stat order.
enum NatureColumn : int {
  NATURE_ATTACK = 0,
  NATURE_DEFENSE = 1,
  NATURE_SP_ATTACK = 2,
  NATURE_SP_DEFENSE = 3,
  NATURE_SPEED = 4,
};
inline constexpr int NATURE_COLUMN_COUNT = 5;

struct NatureInfo {
  int32_t number;
  const char* name;  // UTF-8, with the blanks that pad it to the width of its column
  int32_t multipliers[NATURE_COLUMN_COUNT];  // Attack, Defense, Sp. Attack, Sp. Defense, Speed
};

// Every row, the terminating row included.
std::span<const NatureInfo> nature_table();

// The first row of that number; a nature that no row has gets row 0, which changes no stat.
const NatureInfo& nature_info(int32_t nature);

}  // namespace tanager
