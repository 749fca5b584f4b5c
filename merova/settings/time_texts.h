// Dates, times and durations as display texts. No state.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"
#include "records/gps_time.h"

// The day of the week and the milliseconds are 0.
MEROVA_API SYSTEMTIME Vonvert2SystemTime(const _tagGPSTime& time);
// 1 when `a` is later, -1 when it is earlier, else 0.
MEROVA_API int CompareGPSTimeEx(const _tagGPSTime& a, const _tagGPSTime& b);

// "2019-09-22 11:40:31"; empty for a time that is not set.
MEROVA_API CString FormatGpsTime(const _tagGPSTime& time);
MEROVA_API CString FormatSystemTime(const SYSTEMTIME& time);
// Form 0 is "2019-09-22". There is no other; they give an empty text.
MEROVA_API CString FormatSystemTimeEx(const SYSTEMTIME& time, int form);

// A time of day, "01:01:01"; whole days are dropped.
MEROVA_API CString FormatSecond(int seconds);
// A duration in as few fields as it needs, from "1:00:00:01" down to "01:01". Up to a minute it is
// the bare number followed by `unit`, which may be null.
MEROVA_API CString FormatSecondEx(unsigned seconds, LPCWSTR unit);
// Day 0 is Sunday, and the days repeat after a week.
MEROVA_API CString FormatWeekString(int day);
