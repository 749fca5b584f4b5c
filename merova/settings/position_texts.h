// Coordinates and headings as display texts. No state.
//
// A coordinate is in millionths of a degree; 0 means that no position is known. "Lang" in a name
// stands for longitude.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"

MEROVA_API double GetDoubleLang(const int& longitude);
MEROVA_API double GetDoubleLat(const int& latitude);
// "113.943210".
MEROVA_API CString GetLang(const int& longitude);
MEROVA_API CString GetLat(const int& latitude);
// The reverse of GetLang. Further decimals are cut off; a value beyond an int is clamped.
MEROVA_API int FormatStrToInt(TextArg degrees);

// The word for the hemisphere; empty for 0.
MEROVA_API CString GetLangType(int longitude);
MEROVA_API CString GetLatType(int latitude);
// "latitude,longitude", with the hemispheres where the installation asks for them.
MEROVA_API CString FormatGPSToStrEx(int longitude, int latitude);

// The sector of a heading in degrees: 0 north, 1 north-east, up to 7. Where the settings say that
// devices report sectors, the heading comes back as it is.
MEROVA_API int GetGpsDirection(int heading);
// The word for that sector. A heading that cannot be a sector always counts as degrees.
MEROVA_API CString FormatGpsDirection(int heading);
