#include "save/game_date.h"

#include <array>

namespace tanager {

namespace {

constexpr uint32_t EPOCH_YEAR = 2000;
constexpr uint32_t SECONDS_PER_MINUTE = 60;
constexpr uint32_t SECONDS_PER_HOUR = 3600;
constexpr uint32_t SECONDS_PER_DAY = 86400;
constexpr uint32_t SECONDS_PER_COMMON_YEAR = 365 * SECONDS_PER_DAY;
constexpr uint32_t MARCH = 2;  // the first month after a leap day

// Days before each month of a common year; the last entry is the length of the year.
constexpr std::array<uint32_t, 13> DAYS_BEFORE_MONTH = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

bool is_leap(uint32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Leap days from year 0 to the end of the given year.
uint32_t leap_days_through(uint32_t year) { return year / 4 - year / 100 + year / 400; }

uint32_t days_before_month(uint32_t year, uint32_t month_index) {
  return DAYS_BEFORE_MONTH[month_index] + (month_index >= MARCH && is_leap(year) ? 1 : 0);
}

}  // namespace

uint32_t date_to_seconds(uint32_t year, uint32_t month_index, uint32_t day_index, uint32_t hour, uint32_t minute,
                         uint32_t second) {
  // The leap day of the date's own year counts only from March on.
  const uint32_t leap_year_reached = month_index < MARCH ? year - 1 : year;
  const uint32_t leap_days = leap_days_through(leap_year_reached) - leap_days_through(EPOCH_YEAR - 1);
  const uint32_t days = day_index + DAYS_BEFORE_MONTH[month_index] + leap_days;
  return second + SECONDS_PER_MINUTE * minute + SECONDS_PER_HOUR * hour + SECONDS_PER_DAY * days +
         SECONDS_PER_COMMON_YEAR * (year - EPOCH_YEAR);
}

GameDate seconds_to_date(uint32_t seconds) {
  GameDate date;
  for (;;) {
    const uint32_t year_length = (DAYS_BEFORE_MONTH[12] + (is_leap(date.year) ? 1 : 0)) * SECONDS_PER_DAY;
    if (seconds < year_length) break;
    seconds -= year_length;
    ++date.year;
  }
  while (date.month < 12 && seconds >= days_before_month(date.year, date.month + 1) * SECONDS_PER_DAY) ++date.month;
  seconds -= days_before_month(date.year, date.month) * SECONDS_PER_DAY;
  date.second = seconds % SECONDS_PER_MINUTE;
  date.minute = seconds / SECONDS_PER_MINUTE % 60;
  date.hour = seconds / SECONDS_PER_HOUR % 24;
  date.day = seconds / SECONDS_PER_DAY;
  return date;
}

}  // namespace tanager
