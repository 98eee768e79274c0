#include "save/game_date.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tanager {
namespace {

auto fields(const GameDate& date) {
  return std::tuple(date.year, date.month, date.day, date.hour, date.minute, date.second);
}

struct DateCase {
  GameDate date;
  uint32_t seconds;
};

class DateConversion : public testing::TestWithParam<DateCase> {};

TEST_P(DateConversion, BothWays) {
  const auto& [date, seconds] = GetParam();
  EXPECT_EQ(date_to_seconds(date.year, date.month, date.day, date.hour, date.minute, date.second), seconds);
  EXPECT_EQ(fields(seconds_to_date(seconds)), fields(date));
}

INSTANTIATE_TEST_SUITE_P(
    KnownDates, DateConversion,
    testing::Values(DateCase{{2000, 0, 0, 0, 0, 0}, 0},
                    DateCase{{2000, 1, 28, 23, 59, 59}, 5183999},  // the leap day of 2000
                    DateCase{{2000, 2, 0, 0, 0, 0}, 5184000},
                    DateCase{{2001, 0, 0, 0, 0, 0}, 31622400},
                    DateCase{{2001, 2, 0, 0, 0, 0}, 36720000},  // 2001 has no leap day
                    DateCase{{2008, 11, 30, 12, 34, 56}, 284042096},
                    DateCase{{2099, 11, 30, 23, 59, 59}, 3155759999},
                    DateCase{{2100, 2, 0, 0, 0, 0}, 3160857600},  // 2100 is no leap year
                    DateCase{{2136, 1, 6, 6, 28, 15}, 0xFFFFFFFF}));  // a stored time past the form's years

TEST(GameDate, DayPastTheMonthRunsIntoTheNext) {
  // Day 31 of February is the third of March, or the second in a leap year.
  EXPECT_EQ(date_to_seconds(2001, 1, 30, 0, 0, 0), date_to_seconds(2001, 2, 2, 0, 0, 0));
  EXPECT_EQ(date_to_seconds(2004, 1, 30, 0, 0, 0), date_to_seconds(2004, 2, 1, 0, 0, 0));
}

// Every day of the years the form accepts, at a time of day that moves with the day.
TEST(GameDate, RoundTripsEveryDayOf2000To2099) {
  const uint32_t last = date_to_seconds(2099, 11, 30, 0, 0, 0);
  for (uint32_t day_start = 0; day_start <= last; day_start += 86400) {
    const uint32_t seconds = day_start + (day_start / 86400 * 997) % 86400;
    const GameDate date = seconds_to_date(seconds);
    ASSERT_EQ(date_to_seconds(date.year, date.month, date.day, date.hour, date.minute, date.second), seconds);
    ASSERT_LE(date.year, 2099u);
  }
}

}  // namespace
}  // namespace tanager
