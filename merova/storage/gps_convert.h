// Positions from the coordinate system of the devices into that of the user's map, through the map
// engine. No state; safe from any thread.
//
// Integers are millionths of a degree. A position that cannot be converted stays as it is, or is
// left out of a list. A null record is ignored.
#pragma once

#include "common/string_stl.h"
#include "merova/settings/static_object.h"
#include "platform/mfc/string.h"
#include "records/map_marker.h"

struct _tagGPSVehicleGps;

// Values of the map type settings.
namespace map_type {
inline constexpr int kCurrent = -1;
inline constexpr int kStandard = 0;
inline constexpr int kBd09 = 3;
// Two more maps with the coordinates of the standard one, each with a geocoder of its own.
inline constexpr int kSecondGcj02 = 9;
inline constexpr int kThirdGcj02 = 12;
}  // namespace map_type

// The map engine's coordinate types.
namespace coordinate_type {
inline constexpr int kDevice = 0;  // WGS-84
inline constexpr int kGcj02 = 1;
inline constexpr int kBd09 = 2;
inline constexpr int kSecondGcj02 = 3;
}  // namespace coordinate_type

DECLARE_SINGLETON(MEROVA_API, CGpsConvert);

class MEROVA_API CGpsConvert : public CStaticObject<CGpsConvert> {
 public:
  int GetCurMapType();
  int GetCurMapGPSType();
  // The coordinate type of a map type.
  int MapType2MapGPSType(int mapType);
  // 1 when both maps take the same coordinates, or either is map_type::kCurrent.
  int CompareMapType(int a, int b);
  // The same for the current map and the geocoder's.
  int CompareDefautlMapType();

  // Between coordinate types; 0 on success. Integers are cut toward zero, but one that the
  // conversion does not change comes back the same.
  int Convert(int sourceType, double x, double y, int targetType, double* outX, double* outY);
  int Convert(int sourceType, int targetType, int& x, int& y);

  // In place, for a map type or the current map. A record's source type is always the device's.
  void GPSConvert(int sourceType, int& x, int& y, int mapType);
  void GPSConvert(int unused, _tagGPSVehicleGps* gps, int mapType);
  void GPSConvert(int unused, _tagGPSVehicleGps* gps);
  // Only when the fleet has that device.
  void GPSConvert(const char* deviceIdno, _tagGPSVehicleGps* gps);
  // The same for the geocoder's map.
  void GPSConvertEx(int sourceType, int& x, int& y);
  void GPSConvertEx(int unused, _tagGPSVehicleGps* gps);
  void GPSConvertEx(const char* deviceIdno, _tagGPSVehicleGps* gps);

  // Lists of degrees joined by commas, pair by pair; the outputs are replaced. Always 0.
  int ConvertStrSTL(int sourceType, const char* longitudes, const char* latitudes, int targetType,
                    CStringSTL& outLongitudes, CStringSTL& outLatitudes);
  int ConvertStr(int sourceType, const char* longitudes, const char* latitudes, int targetType,
                 CString& outLongitudes, CString& outLatitudes);
  // The lists inside the record, in place, for the current map. Points that no longer fit are
  // dropped.
  void MarkerConvert(_tagGPSMapMarker* marker);

 private:
  friend class CStaticObject<CGpsConvert>;
  CGpsConvert() = default;
  virtual ~CGpsConvert() = default;
};

namespace merova {
// The map type that addresses are looked up for; never map_type::kCurrent.
int GeocoderMapType();
}  // namespace merova
