#include "merova/storage/gps_convert.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "common/split.h"
#include "merova/settings/settings_store.h"
#include "outside/ombrel.h"
#include "records/field_text.h"
#include "records/vehicle_gps.h"

using merova::Settings;

namespace {

constexpr double kMillionths = 1e6;

using Pieces = std::vector<std::string>;

Pieces Split(std::string_view list) {
  Pieces pieces;
  SplitStringA(list, ',', pieces);
  return pieces;
}

// Visits the pairs that have both their coordinates.
template <class Visitor>
void ForEachPoint(const Pieces& longitudes, const Pieces& latitudes, const Visitor& visit) {
  for (size_t i = 0; i < std::min(longitudes.size(), latitudes.size()); ++i) {
    if (!longitudes[i].empty() && !latitudes[i].empty()) visit(longitudes[i], latitudes[i]);
  }
}

bool ConvertPoint(int sourceType, std::string_view longitude, std::string_view latitude,
                  int targetType, double& x, double& y) {
  return MAP_ConvertGps(sourceType, platform::ToDouble(longitude), platform::ToDouble(latitude),
                        targetType, &x, &y) == 0;
}

// Dividing and multiplying again can end just below the number, which the cut would make one less.
int ToMillionths(double degrees, int before) {
  if (degrees == before / kMillionths || std::isnan(degrees)) return before;
  return static_cast<int>(std::clamp<double>(degrees * kMillionths, INT_MIN, INT_MAX));
}

// Unlike MapType2MapGPSType, this tells the second GCJ-02 map from the first.
int CoordinateTypeOfMarker(const _tagGPSMapMarker& marker) {
  switch (marker.mapType) {
    case map_type::kStandard:
      return coordinate_type::kGcj02;
    case map_type::kBd09:
      return coordinate_type::kBd09;
    case map_type::kSecondGcj02:
      return coordinate_type::kSecondGcj02;
    default:
      return marker.mapType;
  }
}

}  // namespace

int merova::GeocoderMapType() {
  const int mapType = Settings().ReadIniInt(setting::kGeocoderMapType);
  return mapType == map_type::kCurrent ? Settings().ReadIniInt(setting::kMapType) : mapType;
}

int CGpsConvert::GetCurMapType() { return Settings().ReadIniInt(setting::kMapType); }

int CGpsConvert::GetCurMapGPSType() { return MapType2MapGPSType(GetCurMapType()); }

int CGpsConvert::MapType2MapGPSType(int mapType) {
  switch (mapType) {
    case map_type::kStandard:
    case map_type::kSecondGcj02:
    case map_type::kThirdGcj02:
      return coordinate_type::kGcj02;
    case map_type::kBd09:
      return coordinate_type::kBd09;
    default:
      return coordinate_type::kDevice;
  }
}

int CGpsConvert::CompareMapType(int a, int b) {
  return a == map_type::kCurrent || b == map_type::kCurrent ||
         MapType2MapGPSType(a) == MapType2MapGPSType(b);
}

int CGpsConvert::CompareDefautlMapType() {
  return CompareMapType(GetCurMapType(), Settings().ReadIniInt(setting::kGeocoderMapType));
}

int CGpsConvert::Convert(int sourceType, double x, double y, int targetType, double* outX,
                         double* outY) {
  return MAP_ConvertGps(sourceType, x, y, targetType, outX, outY);
}

int CGpsConvert::Convert(int sourceType, int targetType, int& x, int& y) {
  double newX = 0;
  double newY = 0;
  const int result =
      Convert(sourceType, x / kMillionths, y / kMillionths, targetType, &newX, &newY);
  if (result == 0) {
    x = ToMillionths(newX, x);
    y = ToMillionths(newY, y);
  }
  return result;
}

void CGpsConvert::GPSConvert(int sourceType, int& x, int& y, int mapType) {
  if (mapType == map_type::kCurrent) mapType = GetCurMapType();
  Convert(sourceType, MapType2MapGPSType(mapType), x, y);
}

void CGpsConvert::GPSConvert(int /*unused*/, _tagGPSVehicleGps* gps, int mapType) {
  if (gps != nullptr) GPSConvert(coordinate_type::kDevice, gps->longitude, gps->latitude, mapType);
}

void CGpsConvert::GPSConvert(int unused, _tagGPSVehicleGps* gps) {
  GPSConvert(unused, gps, map_type::kCurrent);
}

void CGpsConvert::GPSConvertEx(int sourceType, int& x, int& y) {
  GPSConvert(sourceType, x, y, merova::GeocoderMapType());
}

void CGpsConvert::GPSConvertEx(int unused, _tagGPSVehicleGps* gps) {
  GPSConvert(unused, gps, merova::GeocoderMapType());
}

int CGpsConvert::ConvertStrSTL(int sourceType, const char* longitudes, const char* latitudes,
                               int targetType, CStringSTL& outLongitudes,
                               CStringSTL& outLatitudes) {
  const Pieces longitudePieces = Split(platform::ViewOf(longitudes));
  const Pieces latitudePieces = Split(platform::ViewOf(latitudes));
  // The outputs may be where the inputs lie.
  CStringSTL newLongitudes;
  CStringSTL newLatitudes;
  const auto append = [&](const CStringSTL& longitude, const CStringSTL& latitude) {
    newLongitudes.AppendWithSeparator(longitude.GetBuffer(), ",");
    newLatitudes.AppendWithSeparator(latitude.GetBuffer(), ",");
  };

  if (sourceType != targetType) {
    ForEachPoint(longitudePieces, latitudePieces, [&](const auto& longitude, const auto& latitude) {
      if (double x, y; ConvertPoint(sourceType, longitude, latitude, targetType, x, y)) {
        append(FormatDoubleTrim(x), FormatDoubleTrim(y));
      }
    });
  } else if (longitudePieces.size() != latitudePieces.size()) {
    ForEachPoint(longitudePieces, latitudePieces, append);
  } else {
    append(longitudes, latitudes);
  }
  outLongitudes = std::move(newLongitudes);
  outLatitudes = std::move(newLatitudes);
  return 0;
}

int CGpsConvert::ConvertStr(int sourceType, const char* longitudes, const char* latitudes,
                            int targetType, CString& outLongitudes, CString& outLatitudes) {
  CStringSTL newLongitudes;
  CStringSTL newLatitudes;
  const int result =
      ConvertStrSTL(sourceType, longitudes, latitudes, targetType, newLongitudes, newLatitudes);
  outLongitudes = CString(newLongitudes.GetBuffer());
  outLatitudes = CString(newLatitudes.GetBuffer());
  return result;
}

void CGpsConvert::MarkerConvert(_tagGPSMapMarker* marker) {
  if (marker == nullptr) return;
  const int sourceType = CoordinateTypeOfMarker(*marker);
  const int targetType = GetCurMapGPSType();
  if (sourceType == targetType) return;

  std::string longitudes;
  std::string latitudes;
  const auto appendConverted = [&](std::string_view longitude, std::string_view latitude) {
    double x, y;
    if (!ConvertPoint(sourceType, longitude, latitude, targetType, x, y)) return;
    const char* separator = longitudes.empty() ? "" : ",";
    const std::string newLongitude = platform::Sprintf("%s%lf", separator, x);
    const std::string newLatitude = platform::Sprintf("%s%lf", separator, y);
    if (longitudes.size() + newLongitude.size() < std::size(marker->longitudes) &&
        latitudes.size() + newLatitude.size() < std::size(marker->latitudes)) {
      longitudes += newLongitude;
      latitudes += newLatitude;
    }
  };
  ForEachPoint(Split(FieldText(marker->longitudes)), Split(FieldText(marker->latitudes)),
               appendConverted);
  SetFieldText(marker->longitudes, longitudes);
  SetFieldText(marker->latitudes, latitudes);
}
