/*
 * Converts positions between the coordinate systems of the maps: single points as doubles or as
 * millionths of a degree, comma-separated lists, and the fixed-size text fields of a marker. The
 * converter is a singleton whose targets for map and geocoder come from the settings.
 */
#include "merova/storage/gps_convert.h"
#include "tests/merova_support/merova_test.h"
#include "tests/support/fleet_builder.h"

namespace {

class CoordinatesTest : public MerovaTest {
 protected:
  std::string Lists(int source, const char* longitudes, const char* latitudes, int target) {
    // Starts with old text to show that both results are replaced, even when the input is null.
    CString x = _T("old"), y = _T("old");
    EXPECT_EQ(convert.ConvertStr(source, longitudes, latitudes, target, x, y), 0);
    return Utf8(x) + " " + Utf8(y);
  }

  CGpsConvert& convert = *CGpsConvert::GetInstance();
};

TEST_F(CoordinatesTest, TheEngineConvertsBothWays) {
  EXPECT_EQ(Lists(0, "116.404", "39.915", 1), "116.410244 39.916404");
  EXPECT_EQ(Lists(1, "116.404", "39.915", 2), "116.410369 39.921337");
  double x, y;
  ASSERT_EQ(convert.Convert(0, 116.404, 39.915, 2, &x, &y), 0);
  ASSERT_EQ(convert.Convert(2, x, y, 0, &x, &y), 0);
  EXPECT_NEAR(x, 116.404, 1e-7);
  EXPECT_NEAR(y, 39.915, 1e-7);
}

TEST_F(CoordinatesTest, WhatIsNotChangedComesBackTheSame) {
  // 2000 neighbouring values, as a conversion through double that cuts instead of rounding would
  // lose a millionth for some of them.
  for (int start = 1'000'000; start < 1'002'000; ++start) {
    int x = start, y = -start;
    ASSERT_EQ(convert.Convert(0, 1, x, y), 0);
    ASSERT_EQ(std::pair(x, y), std::pair(start, -start));
  }
  int x = 116'404'000, y = 95'000'000;
  EXPECT_NE(convert.Convert(0, 1, x, y), 0);
  // A failed conversion must leave both numbers alone, also the longitude, which is valid by
  // itself.
  EXPECT_EQ(std::pair(x, y), std::pair(116'404'000, 95'000'000));
}

TEST_F(CoordinatesTest, TheSettingsChooseTheTarget) {
  test_fleet::Fleet fleet;
  fleet.AddVehicle(1, "V1").AddDevice(1, "D1");
  fleet.Load();
  const auto longitude = [&](bool forGeocoder, const char* device) {
    _tagGPSVehicleGps gps{};
    gps.longitude = 116'404'000;
    gps.latitude = 39'915'000;
    forGeocoder ? convert.GPSConvertEx(device, &gps) : convert.GPSConvert(device, &gps);
    return gps.longitude;
  };
  Set(setting::kMapType, 12);
  EXPECT_EQ(longitude(false, "D1"), 116'410'244);
  EXPECT_EQ(longitude(true, "D1"), 116'410'244);
  // D2 is not in the fleet, so its position stays as it is.
  EXPECT_EQ(longitude(false, "D2"), 116'404'000);
  EXPECT_EQ(convert.CompareDefautlMapType(), 1);

  // Until now the geocoder followed the map type; with a type of its own, the two targets differ.
  Set(setting::kGeocoderMapType, 3);
  EXPECT_EQ(longitude(true, "D1"), 116'416'627);
  EXPECT_EQ(convert.CompareDefautlMapType(), 0);
  EXPECT_EQ(convert.CompareMapType(0, 9), 1);
  EXPECT_EQ(convert.MapType2MapGPSType(5), 0);
}

TEST_F(CoordinatesTest, ListsKeepOnlyWholePointsThatConvert) {
  // Source and target are the same and both lists have three entries, so the text comes back
  // untouched, x included. Below, the longer list is cut to the shorter.
  EXPECT_EQ(Lists(1, "1.50,,x", "3,4,", 1), "1.50,,x 3,4,");
  EXPECT_EQ(Lists(1, "1.5,2.5", "3.5", 1), "1.5 3.5");
  // Pairs are matched by position: the second has no longitude, 99 is no latitude and 16 has no
  // partner. That leaves 13.50 with 1 and 14 with -3.
  EXPECT_EQ(Lists(0, "13.50,,14,15,16", "1,2,-3,99", 1), "13.5,14.0 1.0,-3.0");
  EXPECT_EQ(Lists(0, nullptr, nullptr, 1), " ");
}

TEST_F(CoordinatesTest, AMarkerKeepsThePointsThatStillFit) {
  _tagGPSMapMarker marker{};
  std::string ones = "1";
  while (ones.size() < 100) ones += ",1";
  SetFieldText(marker.longitudes, ones);
  // The first two points have a bad and an empty latitude and must be dropped from both lists.
  SetFieldText(marker.latitudes, "99,," + ones);
  convert.MarkerConvert(&marker);
  EXPECT_EQ(marker.longitudes, ones) << "it is of the current map";

  marker.mapType = 9;
  convert.MarkerConvert(&marker);
  std::string fitting = "1.000000";
  // Each point takes 9 characters with its comma. 28 points need 28 * 9 - 1 = 251 characters and
  // fit the field, 29 would need 260; a point that does not fit is dropped whole.
  for (int i = 1; i < 28; ++i) fitting += ",1.000000";
  EXPECT_EQ(marker.longitudes, fitting);
  EXPECT_EQ(marker.latitudes, fitting);
}

}  // namespace
