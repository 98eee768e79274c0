// The species table: for each species number 0-493 its name, gender threshold, growth group and base
// stats, in species order, followed by a terminating row whose name is null. Row 0 stands for no
// species.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/plain_text.h"
#include "data/shown_name.h"

namespace tanager {

inline constexpr int32_t SPECIES_COUNT = 494;  // rows 0-493, without the terminating row

// Gender thresholds: the PID's low byte below a mixed threshold means female.
inline constexpr int32_t GENDER_THRESHOLD_MALE = 0;
inline constexpr int32_t GENDER_THRESHOLD_FEMALE = 254;
inline constexpr int32_t GENDER_THRESHOLD_NONE = 255;

inline constexpr std::size_t BASE_STAT_COUNT = 6;

struct SpeciesInfo {
  consteval SpeciesInfo(int32_t number, const char* name, int32_t gender_threshold, int32_t growth_group,
                        const int32_t (&stats)[BASE_STAT_COUNT])
      : number(number),
        name(name),
        shown_name(name == nullptr ? std::string_view() : tanager::shown_name(name)),
        gender_threshold(gender_threshold),
        growth_group(growth_group),
        base_stats{} {
    for (std::size_t stat = 0; stat < BASE_STAT_COUNT; ++stat) base_stats[stat] = stats[stat];
  }

  int32_t number;
  const char* name;  // UTF-8; some names keep the blanks that pad them to the width of their column
  PlainText shown_name;  // the name without its padding; empty for the terminating row
  int32_t gender_threshold;
  int32_t growth_group;  // 0-5, selects the experience table
  int32_t base_stats[BASE_STAT_COUNT];  // in stat order
};

// Every row, the terminating row included.
std::span<const SpeciesInfo> species_table();

// The rows, here so that a species finds its row without a call.
using SpeciesRows = std::array<SpeciesInfo, SPECIES_COUNT + 1>;
extern const SpeciesRows SPECIES_ROWS;

// The first row of that number; a species that no row has gets row 0.
inline const SpeciesInfo& species_info(int32_t species) {
  return species >= 0 && species < SPECIES_COUNT ? SPECIES_ROWS[species] : SPECIES_ROWS[0];
}

}  // namespace tanager
