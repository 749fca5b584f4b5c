/* The user's map markers: points, areas and lines. A point list is decimal degrees joined by
 * commas. */
#pragma once

#include "records/layout.h"

#ifdef __cplusplus
namespace marker_type {
inline constexpr int32_t kPoint = 1;
inline constexpr int32_t kRectangle = 2;
inline constexpr int32_t kPolygon = 3;
inline constexpr int32_t kLargePolygon = -3;
inline constexpr int32_t kLine = 4;
inline constexpr int32_t kCircle = 10;
}  // namespace marker_type
#endif

struct _tagGPSMapMarker {
  int32_t id;
  int32_t type;
  int32_t classId;
  uint8_t reserved1[8];
  char name[32];
  char longitudes[256];
  char latitudes[256];
  uint8_t reserved2[10];
  char remark[66];
  uint16_t mapType; /* the map that the coordinates belong to */
  uint8_t reserved3[30];

#ifdef __cplusplus
  // The point lists lie outside this record, in a _tagGPSMapMarkerEx or _tagGPSMapLine.
  constexpr bool HasLongLists() const {
    return type == marker_type::kLine || type == marker_type::kLargePolygon;
  }
#endif
};
RECORD_SIZE(_tagGPSMapMarker, 672);
RECORD_OFFSET(_tagGPSMapMarker, name, 20);
RECORD_OFFSET(_tagGPSMapMarker, latitudes, 308);
RECORD_OFFSET(_tagGPSMapMarker, remark, 574);
RECORD_OFFSET(_tagGPSMapMarker, mapType, 640);

/* Owns its lists, which are null unless the type has long ones: copy it with CopyGPSMarkerEx and
 * free them with ReleaseGPSMarkerEx. */
struct _tagGPSMapMarkerEx {
  struct _tagGPSMapMarker marker;
  char* longitudes;
  char* latitudes;
};
RECORD_SIZE(_tagGPSMapMarkerEx, 672 + 2 * sizeof(char*));
RECORD_OFFSET(_tagGPSMapMarkerEx, longitudes, 672);

/* Bytes of the longest point list, its NUL included. */
enum { kMapLineListSize = 110000 };

struct _tagGPSMapLine {
  struct _tagGPSMapMarker marker;
  char longitudes[kMapLineListSize];
  char latitudes[kMapLineListSize];
};
RECORD_SIZE(_tagGPSMapLine, 220672);
RECORD_OFFSET(_tagGPSMapLine, longitudes, 672);
