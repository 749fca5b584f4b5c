// Times as the databases hold them. A part that a text is too short for, or that is no number,
// reads as 0. No state.
#pragma once

#include <string_view>

#include "platform/win32.h"
#include "records/gps_time.h"

namespace merova {

// From "2019-09-22 11:40:31".
SYSTEMTIME ParseStoredTime(std::string_view text);
// Not set for a year before 2000.
_tagGPSTime ParseStoredGpsTime(std::string_view text);
// The second of the day, from "11:40:31".
int ParseStoredTimeOfDay(std::string_view text);

}  // namespace merova
