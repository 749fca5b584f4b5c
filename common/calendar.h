// Arithmetic on ticks and calendar times. No state.
//
// A day that its month lacks counts as the days it runs over: 31 February 2019 is 3 March. Any
// other impossible time cannot be converted.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "records/gps_time.h"

// True when at least `milliseconds` have passed since `stamp`, a platform::TickCount().
bool IsTickPassed(uint32_t stamp, uint32_t milliseconds);

// Measures the time since it was made or last restarted.
class Stopwatch {
 public:
  void Restart() { stamp_ = platform::TickCount(); }
  bool Passed(uint32_t milliseconds) const { return IsTickPassed(stamp_, milliseconds); }

 private:
  uint32_t stamp_ = platform::TickCount();
};

// Each of these returns its output, which may be its input. What cannot be converted gives all
// zeros.
SYSTEMTIME& SystemTimeAddSeconds(SYSTEMTIME& output, const SYSTEMTIME& input, int64_t seconds);
// Without `days`, the day of the month is kept even where the new month is too short for it.
SYSTEMTIME& AddSystemTime(SYSTEMTIME& output, const SYSTEMTIME& input, int years, int months,
                          int days);
// Seconds since 1970 as local time.
SYSTEMTIME& TimeToSystemTime(SYSTEMTIME& output, int64_t time);
SYSTEMTIME& GPSTimeToSystemTime(SYSTEMTIME& output, _tagGPSTime time);

// Leaves the day of the week and the milliseconds as they are.
void UnpackGPSTime(_tagGPSTime time, SYSTEMTIME& output);

// a - b in whole seconds, cut toward zero and clamped to an int. A time that cannot be converted
// counts as the earliest there is.
int DiffSystemTimeSecond(const SYSTEMTIME& a, const SYSTEMTIME& b);

// Local standard time as seconds since 1970; -1 outside the years 1970 to 3000. Here any field that
// is out of its range carries over.
int64_t SystemTimeToTime64(const SYSTEMTIME& time);
inline int64_t SystemTimeToTime(const SYSTEMTIME& time) { return SystemTimeToTime64(time); }
