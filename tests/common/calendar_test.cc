/*
 * Checks the calendar arithmetic on SYSTEMTIME values: adding, subtracting, conversion to and from
 * Unix and device times, and tick comparison. Most cases compare a formatted time, in which an
 * invalid result shows as zeros.
 */
#include "common/calendar.h"

#include <gtest/gtest.h>

#include <bit>

#include "platform/clock.h"
#include "platform/format.h"
#include "tests/support/test_clock.h"

namespace {

SYSTEMTIME At(WORD year, WORD month, WORD day, WORD second = 0, WORD milliseconds = 0) {
  return {year, month, 0, day, 10, 0, second, milliseconds};
}

std::string Shown(const SYSTEMTIME& t) {
  return platform::Sprintf("%d-%02d-%02d %02d:%02d:%02d", t.wYear, t.wMonth, t.wDay, t.wHour,
                           t.wMinute, t.wSecond);
}

// Adding months leaves the day alone, even where the month lacks it: January 31 plus a month is
// February 31. Adding days then resolves it: that counts as March 3, and one day more gives March
// 4. A date with month 0 yields an all-zero time.
TEST(CalendarTest, AddsYearsMonthsAndDays) {
  const struct {
    SYSTEMTIME from;
    int years, months, days;
    const char* expected;
  } cases[] = {
      {At(2019, 11, 15), 0, 3, 0, "2020-02-15 10:00:00"},
      {At(2019, 11, 15), 0, -13, 0, "2018-10-15 10:00:00"},
      {At(2019, 11, 15), 1, -11, 0, "2019-12-15 10:00:00"},
      {At(2019, 1, 31), 0, 1, 0, "2019-02-31 10:00:00"},
      {At(2019, 1, 31), 0, 1, 1, "2019-03-04 10:00:00"},
      {At(2020, 3, 1), 0, 0, -1, "2020-02-29 10:00:00"},
      {At(2020, 0, 0), 0, 0, 1, "0-00-00 00:00:00"},
  };
  for (const auto& c : cases) {
    SYSTEMTIME result;
    EXPECT_EQ(Shown(AddSystemTime(result, c.from, c.years, c.months, c.days)), c.expected);
  }
}

// A difference of -2.9 seconds becomes -2, not -3. An empty second time gives INT_MAX.
TEST(CalendarTest, DifferencesAreCutTowardZero) {
  EXPECT_EQ(DiffSystemTimeSecond(At(2019, 1, 1, 0, 900), At(2019, 1, 1)), 0);
  EXPECT_EQ(DiffSystemTimeSecond(At(2019, 1, 1), At(2019, 1, 1, 2, 900)), -2);
  EXPECT_EQ(DiffSystemTimeSecond(At(2019, 2, 31), At(2019, 3, 3)), 0);
  EXPECT_EQ(DiffSystemTimeSecond(At(2019, 1, 1), {}), INT_MAX);
}

TEST(CalendarTest, UnixTimeGoesBothWays) {
  SYSTEMTIME time;
  // The year 2040 lies beyond what a signed 32-bit count of seconds can hold.
  EXPECT_EQ(Shown(TimeToSystemTime(time, SystemTimeToTime64(At(2040, 1, 15, 7)))),
            "2040-01-15 10:00:07");
  EXPECT_EQ(SystemTimeToTime64({}), -1);
  EXPECT_EQ(Shown(TimeToSystemTime(time, INT64_MAX)), "0-00-00 00:00:00");
}

TEST(CalendarTest, UnpacksADeviceTime) {
  const uint32_t word = 19 | 9 << 6 | 22 << 10 | 11 << 15 | 40 << 20 | 31u << 26;
  SYSTEMTIME time;
  EXPECT_EQ(Shown(GPSTimeToSystemTime(time, std::bit_cast<_tagGPSTime>(word))),
            "2019-09-22 11:40:31");
}

TEST(CalendarTest, TicksAreCountedAcrossTheirWrap) {
  const test_clock::Frozen frozen;
  // Moves the tick count to 0x100, which is 0x200 ticks after 0xFFFFFF00 across the wrap. An
  // interval of 0x1FF has passed then, one of exactly 0x200 has not.
  test_clock::Advance(std::chrono::milliseconds(uint32_t{0x100} - platform::TickCount()));
  EXPECT_TRUE(IsTickPassed(0xFFFFFF00, 0x1FF));
  EXPECT_FALSE(IsTickPassed(0xFFFFFF00, 0x200));
}

}  // namespace
