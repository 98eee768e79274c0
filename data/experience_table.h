// Total experience at which each level begins, one table per growth group; entry L - 1 is level L.
#pragma once

#include <array>
#include <cstdint>

namespace tanager {

inline constexpr int32_t GROWTH_GROUP_COUNT = 6;
inline constexpr int32_t LEVEL_MIN = 1;
inline constexpr int32_t LEVEL_MAX = 100;

using ExperienceTable = std::array<uint32_t, LEVEL_MAX>;

// Growth groups 0-5: medium fast, erratic, fluctuating, medium slow, fast, slow.
const std::array<ExperienceTable, GROWTH_GROUP_COUNT>& experience_table();

}  // namespace tanager
