// Copying and freeing the point lists that a _tagGPSMapMarkerEx owns.
//
// A target's lists must be null or have come from here; they are freed. A source may be, or lie
// in, the target. A list is cut to what its place holds; a null one counts as empty.
#pragma once

#include "merova/settings/api.h"
#include "platform/win32.h"
#include "records/map_marker.h"

// A deep copy. With a null source, the target only loses its lists.
MEROVA_API void CopyGPSMarkerEx(const _tagGPSMapMarkerEx* from, _tagGPSMapMarkerEx* to);
// Sets the points of a marker, inside or outside its record as its type asks.
MEROVA_API void CopyGPSMarkerEx(const char* longitudes, const char* latitudes,
                                _tagGPSMapMarkerEx* to);
MEROVA_API void CopyGPSMarkerEx(LPCWSTR longitudes, LPCWSTR latitudes, _tagGPSMapMarkerEx* to);
MEROVA_API void ReleaseGPSMarkerEx(_tagGPSMapMarkerEx* marker);
