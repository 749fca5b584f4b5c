#include "merova/settings/time_texts.h"

#include <array>
#include <compare>

#include "common/calendar.h"
#include "common/language.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

constexpr TextRange kMondayToSunday{80103, 7};

std::array<unsigned, 6> FieldsOf(const _tagGPSTime& time) {
  return {time.year, time.month, time.day, time.hour, time.minute, time.second};
}

CString HoursMinutesSeconds(int seconds) {
  return Formatted(_T("%02d:%02d:%02d"), seconds / kHour, seconds % kHour / kMinute,
                   seconds % kMinute);
}

}  // namespace

SYSTEMTIME Vonvert2SystemTime(const _tagGPSTime& time) {
  SYSTEMTIME result;
  return GPSTimeToSystemTime(result, time);
}

int CompareGPSTimeEx(const _tagGPSTime& a, const _tagGPSTime& b) {
  const auto order = FieldsOf(a) <=> FieldsOf(b);
  return std::is_gt(order) - std::is_lt(order);
}

CString FormatGpsTime(const _tagGPSTime& time) {
  return time.IsSet() ? FormatSystemTime(Vonvert2SystemTime(time)) : CString();
}

CString FormatSystemTime(const SYSTEMTIME& time) {
  return Formatted(_T("%04d-%02d-%02d %02d:%02d:%02d"), time.wYear, time.wMonth, time.wDay,
                   time.wHour, time.wMinute, time.wSecond);
}

CString FormatSystemTimeEx(const SYSTEMTIME& time, int form) {
  if (form != 0) return {};
  return Formatted(_T("%04d-%02d-%02d"), time.wYear, time.wMonth, time.wDay);
}

CString FormatSecond(int seconds) { return HoursMinutesSeconds(seconds % kDay); }

CString FormatSecondEx(unsigned seconds, LPCWSTR unit) {
  if (seconds > kDay) {
    return Formatted(_T("%d:%s"), seconds / kDay, HoursMinutesSeconds(seconds % kDay));
  }
  if (seconds > kHour) return HoursMinutesSeconds(seconds);
  if (seconds > kMinute) return Formatted(_T("%02d:%02d"), seconds / kMinute, seconds % kMinute);
  return Formatted(_T("%d%s"), seconds, unit);
}

CString FormatWeekString(int day) {
  const int weekday = day % 7;
  return weekday < 0 ? CString() : Text(kMondayToSunday[(weekday + 6) % 7]);
}
