/*
 * Checks how single fields of a position record turn into states and texts. The tests write raw
 * numbers into gps_, often several packed into one word, and call parser_, which reads the record
 * afresh, so a test can change it between two calls. Null records, devices and vehicles must give
 * zeros, fixed texts or nothing.
 */
#include "tests/status/status_test.h"

namespace {

using StatusValuesTest = StatusTest;

TEST_F(StatusValuesTest, NullRecordReadsAsZeros) {
  const CGPSStatusParse none(nullptr);
  EXPECT_EQ(none.IsValidGPS(), 0);
  EXPECT_EQ(none.FormatGPSToStr(), _T("[20085]"));
  // The four texts are joined, so the comparison holds only if each of them is empty.
  EXPECT_EQ(none.FormatGpsTime() + none.GetLang() + none.GetLat() + none.GetLangType(), _T(""));
  EXPECT_EQ(none.SGetDevStatusNoOnline(0), 6);
}

TEST_F(StatusValuesTest, StateFollowsFixStopAndAcc) {
  // In status1, bit 0 is the fix, bit 1 ACC and bit 13 the stop: {0, 1, 13} is a stop with ACC on,
  // state 4, and {0, 13} one with ACC off, state 5. Bit 18 of status2 keeps state 5, but the
  // status no longer counts as current or stopped. Without bit 0 the state is 6 whatever else is
  // set.
  const struct {
    uint32_t status1, status2;
    int state, current, stoppedAccOn, stoppedAccOff;
  } cases[] = {
      {Bits({0}), 0, 1, 1, 0, 0},     {Bits({0, 1, 13}), 0, 4, 1, 1, 0},
      {Bits({0, 13}), 0, 5, 1, 0, 1}, {Bits({0, 13}), Bits({18}), 5, 0, 0, 0},
      {Bits({1, 13}), 0, 6, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Puts the index of the case into a failure message. This needs c to be a reference into the
    // array; with a copy the subtraction would mean nothing.
    SCOPED_TRACE(&c - cases);
    gps_.status1 = c.status1;
    gps_.status2 = c.status2;
    EXPECT_EQ(parser_.SGetDevStatusNoOnline(0), c.state);
    EXPECT_EQ(parser_.RegetValidStatus(), c.current);
    EXPECT_EQ(parser_.IsStopAndAccOn(), c.stoppedAccOn);
    EXPECT_EQ(parser_.IsStopAndAccOff(), c.stoppedAccOff);
  }
  gps_.status1 = Bits({0});
  // The fix bit is not enough: a latitude of 0 makes the position invalid.
  gps_.latitude = 0;
  EXPECT_EQ(IsValidGPSState(&gps_), 0);

  Load();
  EXPECT_EQ(parser_.SGetDevStatus(1, device()), 2);
  device()->SetOnline(1);
  EXPECT_EQ(parser_.SGetDevStatus(1, device()), 3);
}

TEST_F(StatusValuesTest, ShowsEachFieldInItsUnit) {
  // 605 is in tenths and gives 60.50 km/h. 2575 lies above the 14 bits of speed and gives 25.75,
  // or stays raw when the argument is 1.
  Put<uint32_t>(4, 2575 << 14 | 605);
  Put<uint32_t>(8, 250400);
  // The upper half is the recorder's speed in tenths, so 1000 gives 100.00 km/h. The 90 in the low
  // bits is the direction, reported as 2.
  Put<uint32_t>(12, 1000 << 16 | 3 << 12 | 90);
  Put<int32_t>(44, -22'500'000);
  // Read as a signed 16-bit number, 0xFFFB is 65531 - 65536 = -5.
  Put<uint16_t>(48, 0xFFFB);
  Put<uint16_t>(kFlagsAt, 11);
  EXPECT_EQ(parser_.FormatGpsTime(), _T("2019-09-22 11:40:31"));
  EXPECT_EQ(parser_.FormatGpsSpeedAndDirection(), _T("60.50 km/h([20079])"));
  EXPECT_EQ(parser_.GetGpsDirection(), 2);
  EXPECT_EQ(parser_.GetRecorderSpeed(), _T("100.00 km/h"));
  EXPECT_EQ(parser_.FormatYouliang2String(0), _T("25.75 [39664]"));
  EXPECT_EQ(parser_.FormatYouliang2String(1), _T("2575 [39664]"));
  EXPECT_EQ(parser_.FormatHeight2String(), _T("-5 (m)"));
  EXPECT_EQ(parser_.FormatSatellites2String(), _T("11"));
  EXPECT_EQ(parser_.GetNetWorkStatus(), _T("[84506]"));
  EXPECT_EQ(parser_.IsTollNetwork(), 1);
  EXPECT_EQ(parser_.FormatGPSToStr(), _T("-22.500000, 113.943210"));
  EXPECT_EQ(parser_.GetLangType() + parser_.GetLatType(), _T("[19803][19801]"));
  EXPECT_EQ(parser_.GetAddressStr(), parser_.FormatGPSToStrEx());
  EXPECT_EQ(parser_.FormatLiCheng2String(), _T("250.40 km"));
  Set(setting::kSpeedUnit, 1);
  // 250.40 * 0.6214 = 155.5986, rounded to 155.60. The finer factor 0.621371 would give 155.59.
  EXPECT_EQ(parser_.FormatLiCheng2String(), _T("155.60 mp"));
}

TEST_F(StatusValuesTest, SpeedNeedsAFixExceptOnASupervisingPlatform) {
  gps_.status1 = 0;
  Put<uint32_t>(4, 100);
  EXPECT_EQ(parser_.FormatGpsSpeedAndDirection(), _T("0([19984])"));
  // Only the speed is withheld without a fix; the longitude is still shown.
  EXPECT_EQ(parser_.GetLang(), _T("113.943210"));
  Set(setting::kShowPlatform, 1);
  EXPECT_EQ(parser_.FormatGpsSpeedAndDirection(), _T("10.00 km/h([19984])"));
}

TEST_F(StatusValuesTest, ObdIsShownOnlyForItsBlocks) {
  // 245 is shown as 24.50 V, 88 as it is and 456 as 45.60%. Bits 16, 18 and 20 are set, 17 and 19
  // clear, so the switch texts alternate.
  Put<uint32_t>(60, 456u << 22 | Bits({16, 18, 20}) | 88 << 9 | 245);
  Put<uint32_t>(64, 17u << 24 | 72 << 14 | 2100);
  SetExtensionType(2);
  EXPECT_EQ(Utf8(parser_.FormatOBD2String()),
            "[84508](24.50 V), [84510](88 [69202]), [84500](2100.00 rpm), [20007](72 km/h), "
            "[84509](45.60%), ACC [61022], [84511] [61023], [84512] [61022], PTO [61023][84513]");
  EXPECT_EQ(parser_.FormaCountPeopeleString(), _T("17"));
  // The two words are unchanged, but under another type they must not be read as OBD data.
  SetExtensionType(1);
  EXPECT_EQ(parser_.FormatOBD2String() + parser_.FormaCountPeopeleString(), _T(""));
}

TEST_F(StatusValuesTest, RegionalWordHasATextForEachState) {
  EXPECT_EQ(Utf8(parser_.FormatSubiaoStatus()),
            "0.00 km/h,0 (m),[62007],[62024],[62026],[62028],[62030],[62032],[62034]");
  // Seven bits for the seven texts behind speed and height. A set bit gives the text numbered one
  // lower, such as [62006] for [62007].
  Put(kMultiUseAt, Bits({0, 1, 2, 3, 4, 5, 10}));
  EXPECT_EQ(Utf8(parser_.FormatSubiaoStatus()),
            "0.00 km/h,0 (m),[62006],[62023],[62025],[62027],[62029],[62031],[62033]");
}

TEST_F(StatusValuesTest, NullDeviceOrVehicleGivesNothing) {
  // With these bits set a device would have much to report, so the empty results below are due to
  // the null arguments.
  gps_.status2 = gps_.status3 = ~0u;
  parser_.FormatDevStatus2Str(nullptr, status_, alarm_, extra_);
  parser_.FormatPeopleStatus2Str(nullptr, status_, alarm_, extra_, 1, 0);
  parser_.FormatMDVRStatus2StrEx(nullptr, status_, alarm_, extra_);
  parser_.Format3GAndHDDStatus2Str(gps_, nullptr, status_, alarm_);
  parser_.GetIOStatus(nullptr, status_, alarm_);
  parser_.GetVideoLostStatus(nullptr, status_);
  parser_.GetRecordStatus(nullptr, status_, alarm_, 0);
  parser_.FormatTemperatureInfo(nullptr, status_);
  parser_.FormatNetworkStatus(nullptr, status_);
  parser_.GetVehicleGpsStatus(nullptr, nullptr, 0, status_, alarm_, extra_, extra_, extra_, extra_);
  EXPECT_FALSE(parser_.IsAlarmStatus(nullptr) || parser_.IsVideoLost(nullptr) ||
               parser_.SGetDevStatus(1, nullptr) || parser_.ParseIsNoRecord(nullptr, alarm_) ||
               parser_.ParseIsDiskAlarm(nullptr, alarm_));
  EXPECT_EQ(parser_.GetDriverInfoEx(nullptr, status_) + parser_.FormatDevOtherStatus(nullptr) +
                parser_.GetVehicleRunningStaus(nullptr, 0, 0, 0, {}) +
                parser_.GetMDVRRunningStatus(nullptr, 0, 0, 0, {}) +
                parser_.GetPeopleRunningStatus(nullptr, 0, 0, 0, {}) +
                parser_.GetDVRRunningStatus(nullptr, 0) +
                parser_.GetMoblieRunningStatus(nullptr, 0),
            _T(""));
  EXPECT_EQ(Taken(), "");
}

}  // namespace
