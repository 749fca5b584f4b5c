// FILETIME: steps of 100 nanoseconds since the year 1601.
#pragma once

#include <ctime>

#include "platform/win32.h"

namespace platform {

FILETIME ToFileTime(const timespec& time);

}  // namespace platform
