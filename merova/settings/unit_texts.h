// Distances, speeds, fuel and data amounts as display texts. No state: the unit that the user chose
// is read at every call.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"

// "100.00 km", "62.14 mp" or "54.00 n mile".
MEROVA_API CString FormatLiCheng2String(double kilometres, int withUnit);
// "60.00 km/h", "37.28 mp/h" or "32.40 kn".
MEROVA_API CString FormatSpeedToString(float kilometresPerHour);
// An amount of fuel with its unit: in hundredths, or in whole units when `asInteger` is set.
MEROVA_API CString FormatYouliang2String(const unsigned& fuel, int asInteger);

// "1.000MB".
MEROVA_API CString GetFileSize(unsigned bytes);
// In KB, MB or GB, whichever keeps the number at or below 1000.
MEROVA_API CString GetFlowTotalStr(unsigned kilobytes);

// 1 when covering the distance in that time takes less than 60 of its units a second.
MEROVA_API int IsValidDistance(double distance, long seconds);
