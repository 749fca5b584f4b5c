/* The map engine: coordinate conversion and a reverse geocoder.
 *
 * Every function returns 0 on success, and is safe from any thread. Positions are decimal degrees.
 * Texts are UTF-16. */
#pragma once

#include <stdint.h>

#include "platform/export.h"

#ifdef OMBREL_BUILDING
#define OMBREL_EXPORT PLATFORM_LISTED_EXPORT int PLATFORM_STDCALL
#else
#define OMBREL_EXPORT int PLATFORM_STDCALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef PLATFORM_WCHAR MAP_Char;

/* The answer to one request, on the geocoder's own thread. `found` is non-zero when the place has
 * an address. The texts live only during the call. */
typedef void(PLATFORM_STDCALL* MAP_GeocoderCallback)(int found, const MAP_Char* address,
                                                     const MAP_Char* city, intptr_t key,
                                                     int reserved, void* user);

/* Coordinate types: 0 WGS-84, 1 GCJ-02, 2 BD-09, 3 GCJ-02 too. Outside China, WGS-84 and GCJ-02
 * are the same. Between different types, a position that is not on the globe is refused. */
OMBREL_EXPORT MAP_ConvertGps(int sourceType, double longitude, double latitude, int targetType,
                             double* outLongitude, double* outLatitude);

/* Opens a geocoder that remembers its last `capacity` answers. */
OMBREL_EXPORT MAP_OpenGeocoder(int mapType, int capacity, int mode, void** geocoder);
OMBREL_EXPORT MAP_SetGeocoderCBEx(void* geocoder, void* user, MAP_GeocoderCallback callback);
/* Waits for a running callback, so it is never called from one. What still waits gets no answer. */
OMBREL_EXPORT MAP_CloseGeocoder(void* geocoder);

/* Queues a request. Track points wait until no other request does. */
OMBREL_EXPORT MAP_GeocoderAddress(void* geocoder, const MAP_Char* longitude,
                                  const MAP_Char* latitude, intptr_t key);
OMBREL_EXPORT MAP_GeocoderTrackAddress(void* geocoder, const MAP_Char* longitude,
                                       const MAP_Char* latitude, intptr_t key);
/* Drops the queued track points. The answer to one that is under way still comes. */
OMBREL_EXPORT MAP_ClearTrackPoint(void* geocoder);

/* What an earlier request found for that very position: at most `length` characters, and a
 * terminator after them. */
OMBREL_EXPORT MAP_GetCeoAddress(void* geocoder, const MAP_Char* longitude, const MAP_Char* latitude,
                                MAP_Char* address, int length);
OMBREL_EXPORT MAP_GetCeoCity(void* geocoder, const MAP_Char* longitude, const MAP_Char* latitude,
                             MAP_Char* city, int length);

#ifdef __cplusplus
}
#endif
