/*
 * Checks the status line that FormatStatus2String composes, and some of the methods that supply
 * its parts. Tests change the vehicle's records, call Load to put them into the registry, then set
 * bits of gps_ and compare the three outputs as one string. The word at kMultiUseAt is shared by
 * several features, and bits of the flags word decide which one reads it. With a null device the
 * parts that depend on the vehicle drop out. For a vehicle with several devices the composer
 * combines the states reported for each of them instead of relying on gps_.
 */
#include "merova/settings/variants.h"
#include "tests/status/status_test.h"

namespace {

using BaseStatusTest = StatusTest;

TEST_F(BaseStatusTest, TextsComeInTheOrderOfTheScreen) {
  details().sensorCount = 2;
  FillField(details().sensorNames1To4[0], "Cargo");
  relation().protocol = 6;
  Load();
  Set(setting::kMapTipExtraInfo, 1);
  Set(setting::kShowHeight, 1);
  // Added with |= to keep bits 0 and 31 of the fixture. Other tests assign the word and so replace
  // them.
  gps_.status1 |= Bits({1, 2, 3, 4, 5, 6, 13, 15, 18});
  gps_.status2 = Bits({8, 11, 20, 22, 24});
  // Temperatures are signed tenths of a degree: -185 is -18.5℃. The second sensor has no name and
  // gets the general word with its number.
  Put<int16_t>(32, -185);
  Put<int16_t>(48, 12);
  Put<uint16_t>(kFlagsAt, 9);
  // 3725 seconds are 1 h, 2 min and 5 s, shown as 01:02:05.
  Put(kMultiUseAt, 3725);
  EXPECT_EQ(Composed(device()),
            "[62006], [19807], [19992](01:02:05), [63001], [63002], [63000], [63003], [63004],"
            "[31041], Cargo:-18.5℃ [39600]2:0.0℃, [84142], [84143], [84146], [84147], [84150], "
            "[63032]|[31044],[63184]|[19800] 12 (m),[19805]:9");
  EXPECT_EQ(device()->GetFlowStatus(), 1);
  // With stop set, a much shorter selection remains, and the extra part is empty.
  EXPECT_EQ(Composed(device(), 1), "[19992](01:02:05),[31041]|[31044]");
  EXPECT_EQ(Composed(nullptr),
            "[62006], [19807], [19992](01:02:05)|[63184]|[19800] 12 (m),[19805]:9");
}

TEST_F(BaseStatusTest, MissingWordsLeaveNoSeparator) {
  gps_.status1 = Bits({15, 31});
  EXPECT_EQ(Composed(nullptr), "[62007], [19984][19806]");
  // An empty text must not leave its ", " behind. [19807] also replaces the pair [19984][19806]
  // here.
  UseWords({{62007, ""}, {19984, ""}});
  EXPECT_EQ(Composed(nullptr), "[19807]");
}

TEST_F(BaseStatusTest, MotionTakesTheFirstRuleThatApplies) {
  // The rows fix the precedence: flag 7 comes before the motion bits, bit 13 before 14, and 14
  // before 16. Zero seconds leave out the time, a negative number suppresses the text of flag 7,
  // and hours run past 24, as in 360000 s = 100:00:00. Without bit 0 there is no motion text. Flag
  // 10 gives the shared word another meaning, so its 5 must not be read as seconds.
  const struct {
    uint32_t status1;
    uint16_t flags;
    int seconds;
    int regional;
    const char* expected;
  } cases[] = {
      {Bits({0, 13}), Bits({7}), 61, 0, "[63052](01:01)"},
      {Bits({0, 13}), Bits({7}), -1, 0, ""},
      {Bits({0, 13, 14}), 0, 0, 0, "[63024]"},
      {Bits({0, 13}), 0, 360000, 0, "[63024](100:00:00)"},
      {Bits({0, 14, 16}), 0, 5, 0, "|[63025]"},
      {Bits({0, 14}), 0, 0, 1, "|[63037]"},
      {Bits({0, 14}), 0, 5, 1, "|[63038](00:00:05)"},
      {Bits({0, 14, 17}), 0, 0, 1, "|[63039]"},
      {Bits({0, 14, 17}), 0, 5, 1, "|[63040](00:00:05)"},
      {Bits({0, 16}), 0, 0, 0, "|[63035]"},
      {Bits({0, 13}), Bits({10}), 5, 0, ""},
      {Bits({13}), 0, 5, 0, ""},
  };
  for (const auto& c : cases) {
    gps_.status1 = c.status1;
    Put(kFlagsAt, c.flags);
    Put(kMultiUseAt, c.seconds);
    Set(setting::kChuanStandard, c.regional);
    parser_.GetSpeedStatus(status_, alarm_);
    EXPECT_EQ(Taken(), c.expected) << "row " << &c - cases;
  }
  gps_.status1 = Bits({0, 16});
  // Type 11 belongs to [63035], which moves from the alarm to the status part.
  Shield({11});
  parser_.GetSpeedStatus(status_, alarm_);
  EXPECT_EQ(Taken(), "[63035]");
}

TEST_F(BaseStatusTest, SpecialEquipmentHasItsOwnWords) {
  // The flag selects how the shared word is read. Under flags 8 and 11 its upper half is a load in
  // tenths of a ton: 125 << 16 gives 12.5, and all ones give 65535 / 10 = 6553.5.
  const struct {
    uint16_t flags;
    uint32_t word;
    const char* expected;
  } cases[] = {
      {Bits({11}), 125 << 16, "[62007],[39563]: 12.5(T),[39561]"},
      {Bits({11}), 3, "[62007],[39563]: 0.0(T)|[39560], [39562]"},
      {Bits({4, 6, 7}), 0, "[62007]|T411, T413"},
      {Bits({4, 5, 6}), 0, "[62007]"},
      {Bits({8}), 0, "[62007],未锁车,未限速,未限举,空车,箱盖关,平放,正常模式,未违规,载重:0.0 T"},
      {Bits({8}), ~0u,
       "[62007],锁车,限速,限举,重车,箱盖开,举升,维护模式,越界,闯禁,偷运,无证,核准证无效,"
       "重车核准证无效,违规,载重:6553.5 T"},
      {Bits({9}), 1, "[62007]|管制开启:"},
      {Bits({9}), Bits({0, 2, 3, 17}), "[62007]|管制开启:SIM 卡异常管制,主机强拆报警"},
      {Bits({9}), Bits({1, 16, 26, 27}), "[62007],管制关闭|SIM 卡异常,燃油异常报警"},
      {Bits({10}), 0,
       "[62007],超长待机设备电池剩余电量:80%,超长待机设备上报模式:固定上报模式,"
       "MCC:460,LAC:40000,CELL ID:7"},
  };
  // Read under flag 10, in the bytes that otherwise hold temperatures: 80 is the battery level, 2
  // the reporting mode and 460 the MCC. The LAC of 40000 shows that its half is unsigned, as it
  // would be negative in 16 signed bits.
  Put<uint32_t>(32, 460 << 16 | 2 << 8 | 80);
  Put<uint32_t>(36, 7 << 16 | 40000);
  for (const auto& c : cases) {
    Put(kFlagsAt, c.flags);
    Put(kMultiUseAt, c.word);
    EXPECT_EQ(Composed(nullptr), c.expected);
  }
}

TEST_F(BaseStatusTest, BusReportsLoadAndDoorsInPlaceOfTheFourthTemperature) {
  details().sensorCount = 4;
  relation().protocol = 6;
  Load();
  Set(setting::kMapTipExtraInfo, 1);
  Set(setting::kKeswinBeidouStatus, 1);
  gps_.status2 = Bits({21, 23});
  // Offset 38 is the fourth temperature (32 + 3*2). Here bit 0 gives the half-load text and door n
  // is bit n + 1, so bits 2 and 6 open doors 1 and 5. Sensor 4 keeps its label but has no value,
  // else it would read 6.9℃.
  Put<uint16_t>(38, Bits({0, 2, 6}));
  EXPECT_EQ(Composed(device()),
            "[62007], [39600]1:0.0℃ [39600]2:0.0℃ [39600]3:0.0℃ [39600]4:, [84141], [84144],半载, "
            "[84145], [84148], [84149],门 1 开（前门）,门 2 关（中门）,门 3 关（后门）,"
            "门 4 关（驾驶席门）,门 5 开（自定义）, [63032]");
}

TEST_F(BaseStatusTest, FurtherSensorsNeedTheirBlock) {
  details().sensorCount = 7;
  Load();
  // Sensors 5 and 6 are unsigned, unlike the first: 40000 is 4000.0℃.
  Put<uint16_t>(68, 40000);
  Put<uint16_t>(70, 15);
  const std::string four = "[39600]1:0.0℃ [39600]2:0.0℃ [39600]3:0.0℃ [39600]4:0.0℃";
  parser_.FormatTemperatureInfo(vehicle(), status_);
  EXPECT_EQ(Taken(), four);
  // The words at 68 and 70 count as temperatures only in a type 2 block. Before this call the same
  // bytes were ignored.
  SetExtensionType(2);
  parser_.FormatTemperatureInfo(vehicle(), status_);
  EXPECT_EQ(Taken(), four + " [39600]5:4000.0℃ [39600]6:1.5℃ :");
}

TEST_F(BaseStatusTest, FeeNoticeJoinsTheAlarmsBeforeIt) {
  bus().info.serviceState = 2;
  Load();
  gps_.status1 |= Bits({16});
  EXPECT_EQ(Composed(device()), "[62007], [63032]|[63035],[10082]");
  // Bit 0 of the version value turns the notice off, and the alarm before it stays without a
  // trailing comma.
  CVersionsMgr::GetInstance()->SetVersionValue(Bits({0}));
  EXPECT_EQ(Composed(device()), "[62007], [63032]|[63035]");
}

TEST_F(BaseStatusTest, MobileTerminalHasItsOwnComposer) {
  relation().devType = relation().protocol = 2;
  Load();
  gps_.status2 = Bits({9, 10, 18});
  gps_.status3 = Bits({29});
  EXPECT_EQ(Composed(device()), "[19984],[31043],[70221]|[31042]");
  // The per-device method leaves this terminal out entirely, though the composer has texts for it.
  parser_.FormatDevStatus2Str(device(), status_, alarm_, extra_);
  EXPECT_EQ(Taken(), "");
  // Without a device there is no type to go by, and bit 11 of the version value selects this
  // composer instead.
  CVersionsMgr::GetInstance()->SetVersionValue(Bits({11}));
  EXPECT_EQ(Composed(nullptr), "[19984],[70221]");
}

TEST_F(BaseStatusTest, PersonHasABatteryButNoDisksOrDrivingStates) {
  test_fleet::SetServer({.mode = 1001});
  FillField(details().infoText5, "4");
  Load();
  gps_.status1 = Bits({0, 2, 9});
  gps_.status2 = Bits({9});
  // The battery level is in the upper half of this word, hence the shift by 16.
  Put<uint32_t>(12, 55 << 16);
  Report("D100", gps_);
  EXPECT_EQ(Composed(device()), "[32412]:55%, [63032]");
}

TEST_F(BaseStatusTest, EachDeviceOfAVehicleSuppliesItsPart) {
  // Two devices share the vehicle: D100 keeps its media modules, while G101 has none and acts as
  // the tracker.
  bus().AddDevice(101, "G101").relation.modules = 0;
  Load();
  _tagGPSVehicleGps video = gps_, tracker = gps_;
  // Bit 11 is signal level 2 in the field that starts at bit 10, which gives [63017]. It is set in
  // the recorder's state alone, so the text proves where the media part comes from.
  video.status1 |= Bits({11});
  video.status2 = Bits({9});
  video.status3 = Bits({1});
  tracker.status1 |= Bits({1});
  Report("D100", video);
  Report("G101", tracker);
  EXPECT_EQ(Composed(device(100)), "[63017], [62006]||[39814]:[10004]2");
  // The tracker also shows the data flow of the video device.
  EXPECT_EQ(Composed(device(101)), "[62006]|[31042]|[39814]:[10004]2");
  EXPECT_EQ(device(100)->GetFlowStatus(), 1);
  // This method uses the parser's own record for the position, hence [62007] from gps_ and not the
  // tracker's [62006].
  parser_.FormatDevStatus2Str(device(101), status_, alarm_, extra_);
  EXPECT_EQ(Taken(), "[62007]|[31042]");

  // Of two recorders, the first supplies the media part.
  bus().devices[1].relation.modules = 1;
  // Loading again applies the changed modules and rebuilds the registry, so the recorder's state
  // is reported once more.
  Load();
  Report("D100", video);
  EXPECT_EQ(Composed(device(101)), "[62007], [63017]|[31042]|[39814]:[10004]2");
}

TEST_F(BaseStatusTest, CarTrackerFlagsAreShownOnRequest) {
  // The getters append to status_, so one Taken at the end collects the texts of all six calls in
  // order.
  gps_.status2 = Bits({12, 13, 14, 15, 16, 17});
  parser_.GetPowerDownStatus(status_);
  parser_.GetCarDoorStatus(status_);
  parser_.GetCarZoneStatus(status_);
  parser_.GetCarBatteryStatus(status_);
  parser_.GetCarEngineStatus(status_);
  // With bits 12 to 17 set, the battery text was [31049]. Bit 15 alone gives [31048], so another
  // flag takes precedence over it.
  gps_.status2 = Bits({15});
  parser_.GetCarBatteryStatus(status_);
  EXPECT_EQ(Taken(), "[31045],[31046],[31047],[31049],[31050],[31048]");
}

}  // namespace
