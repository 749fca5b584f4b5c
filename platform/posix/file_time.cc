#include "platform/posix/file_time.h"

#include <chrono>

namespace {

namespace chrono = std::chrono;

using Steps = chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using Time = chrono::sys_time<Steps>;

constexpr int kFirstYear = 1601;
constexpr int kLastYear = 30827;
constexpr chrono::sys_days kEpoch = chrono::year(kFirstYear) / 1 / 1;

FILETIME Pack(Steps sinceEpoch) {
  const auto count = static_cast<uint64_t>(sinceEpoch.count());
  return {static_cast<DWORD>(count), static_cast<DWORD>(count >> 32)};
}

Steps Unpack(const FILETIME& time) {
  return Steps(static_cast<int64_t>(uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime));
}

}  // namespace

FILETIME platform::ToFileTime(const timespec& time) {
  return Pack(Time(chrono::seconds(time.tv_sec)) - kEpoch + Steps(time.tv_nsec / 100));
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* time, FILETIME* fileTime) {
  if (time->wYear < kFirstYear || time->wYear > kLastYear || time->wMonth > 12 || time->wDay > 31 ||
      time->wHour > 23 || time->wMinute > 59 || time->wSecond > 59 || time->wMilliseconds > 999) {
    return FALSE;
  }
  const chrono::year_month_day date = chrono::year(time->wYear) / time->wMonth / time->wDay;
  if (!date.ok()) return FALSE;
  *fileTime = Pack(chrono::sys_days(date) - kEpoch + chrono::hours(time->wHour) +
                   chrono::minutes(time->wMinute) + chrono::seconds(time->wSecond) +
                   chrono::milliseconds(time->wMilliseconds));
  return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* time) {
  if (Unpack(*fileTime).count() < 0) return FALSE;
  const auto moment = kEpoch + chrono::floor<chrono::milliseconds>(Unpack(*fileTime));
  const auto day = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss clock(moment - day);
  const auto word = [](auto value) { return static_cast<WORD>(value); };
  *time = {word(int(date.year())),
           word(unsigned(date.month())),
           word(chrono::weekday(day).c_encoding()),
           word(unsigned(date.day())),
           word(clock.hours().count()),
           word(clock.minutes().count()),
           word(clock.seconds().count()),
           word(clock.subseconds().count())};
  return TRUE;
}

// Like Windows, this applies the zone's present offset to any date.
BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local) {
  const time_t now = time(nullptr);
  std::tm calendar{};
  if (localtime_r(&now, &calendar) == nullptr) return FALSE;
  *local = Pack(Unpack(*utc) + chrono::seconds(calendar.tm_gmtoff));
  return TRUE;
}

BOOL FileTimeToDosDateTime(const FILETIME* fileTime, WORD* date, WORD* time) {
  constexpr int kFirstDosYear = 1980;
  constexpr int kLastDosYear = 2107;
  SYSTEMTIME t{};
  if (!FileTimeToSystemTime(fileTime, &t) || t.wYear < kFirstDosYear || t.wYear > kLastDosYear) {
    return FALSE;
  }
  *date = static_cast<WORD>((t.wYear - kFirstDosYear) << 9 | t.wMonth << 5 | t.wDay);
  *time = static_cast<WORD>(t.wHour << 11 | t.wMinute << 5 | t.wSecond / 2);
  return TRUE;
}

int _localtime64_s(std::tm* calendar, const __time64_t* seconds) {
  const time_t time = *seconds;
  return localtime_r(&time, calendar) != nullptr ? 0 : 1;
}

__time64_t _mktime64(std::tm* calendar) { return mktime(calendar); }
