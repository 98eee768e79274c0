// The game's time stamps (start of the game, first entry to the hall of fame, gift dates): unsigned
// 32-bit counts of seconds since 2000-01-01 00:00:00, with Gregorian leap years.
#pragma once

#include <cstdint>

namespace tanager {

struct GameDate {
  uint32_t year = 2000;
  uint32_t month = 0;  // index 0-11
  uint32_t day = 0;    // index from 0
  uint32_t hour = 0;
  uint32_t minute = 0;
  uint32_t second = 0;
};

// month_index must be 0-11. The day is not checked against the month's length (day index 30 of
// February runs on into March), and the sum wraps round in 32 bits as the game's own does.
uint32_t date_to_seconds(uint32_t year, uint32_t month_index, uint32_t day_index, uint32_t hour, uint32_t minute,
                         uint32_t second);

GameDate seconds_to_date(uint32_t seconds);

}  // namespace tanager
