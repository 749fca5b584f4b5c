#include "common/calendar.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "platform/clock.h"

namespace {

// A file time counts steps of 100 nanoseconds.
constexpr int64_t kStepsPerSecond = 10'000'000;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int kMonthsPerYear = 12;

std::optional<int64_t> ToSteps(SYSTEMTIME time) {
  if (time.wDay < 1 || time.wDay > 31) return std::nullopt;
  const int daysIntoMonth = time.wDay - 1;
  time.wDay = 1;
  FILETIME file{};
  if (!SystemTimeToFileTime(&time, &file)) return std::nullopt;
  return (int64_t{file.dwHighDateTime} << 32 | file.dwLowDateTime) +
         daysIntoMonth * kSecondsPerDay * kStepsPerSecond;
}

}  // namespace

bool IsTickPassed(uint32_t stamp, uint32_t milliseconds) {
  const uint32_t now = platform::TickCount();
  return (now >= stamp ? now - stamp : UINT32_MAX - stamp + now) >= milliseconds;
}

SYSTEMTIME& SystemTimeAddSeconds(SYSTEMTIME& output, const SYSTEMTIME& input, int64_t seconds) {
  const auto start = ToSteps(input);
  output = {};
  if (!start || seconds < -*start / kStepsPerSecond ||
      seconds > (INT64_MAX - *start) / kStepsPerSecond) {
    return output;
  }
  const int64_t steps = *start + seconds * kStepsPerSecond;
  const FILETIME file{static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
  FileTimeToSystemTime(&file, &output);
  return output;
}

SYSTEMTIME& AddSystemTime(SYSTEMTIME& output, const SYSTEMTIME& input, int years, int months,
                          int days) {
  int64_t year = int64_t{input.wYear} + years + months / kMonthsPerYear;
  int month = input.wMonth + months % kMonthsPerYear;
  if (months % kMonthsPerYear < 0 && month <= 0) {
    month += kMonthsPerYear;
    --year;
  } else if (months % kMonthsPerYear >= 0 && month > kMonthsPerYear) {
    month -= kMonthsPerYear;
    ++year;
  }
  output = input;
  output.wYear = static_cast<WORD>(year);
  output.wMonth = static_cast<WORD>(month);
  return days != 0 ? SystemTimeAddSeconds(output, output, days * kSecondsPerDay) : output;
}

SYSTEMTIME& TimeToSystemTime(SYSTEMTIME& output, int64_t time) {
  return output = platform::ToLocalTime(time);
}

SYSTEMTIME& GPSTimeToSystemTime(SYSTEMTIME& output, _tagGPSTime time) {
  output = {};
  UnpackGPSTime(time, output);
  return output;
}

void UnpackGPSTime(_tagGPSTime time, SYSTEMTIME& output) {
  output.wYear = static_cast<WORD>(time.FullYear());
  output.wMonth = time.month;
  output.wDay = time.day;
  output.wHour = time.hour;
  output.wMinute = time.minute;
  output.wSecond = time.second;
}

int DiffSystemTimeSecond(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  const int64_t seconds = (ToSteps(a).value_or(0) - ToSteps(b).value_or(0)) / kStepsPerSecond;
  return static_cast<int>(std::clamp<int64_t>(seconds, INT_MIN, INT_MAX));
}

int64_t SystemTimeToTime64(const SYSTEMTIME& time) {
  std::tm local{};
  local.tm_year = time.wYear - 1900;
  local.tm_mon = time.wMonth - 1;
  local.tm_mday = time.wDay;
  local.tm_hour = time.wHour;
  local.tm_min = time.wMinute;
  local.tm_sec = time.wSecond;
  const int64_t seconds = _mktime64(&local);
  return seconds >= 0 && seconds <= platform::kLastUnixTime ? seconds : -1;
}
