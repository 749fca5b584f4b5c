/*
 * Checks the description that the library composes from the numbers, times and texts of an alarm.
 * Most tests are tables that go through Check, which formats the same alarm once for each type
 * listed and expects the same text. Words appear as "[N]", so the tables show which text id was
 * chosen, while the names of channels, sensors and places come from the fleet and the map markers.
 * Tests that need another fleet or a new process set that up themselves.
 */
#include <cstdlib>
#include <vector>

#include "merova/storage/marker_store.h"
#include "tests/sirelle/plugin_test.h"
#include "tests/support/fleet_builder.h"

namespace {

using test_fleet::GpsTime;

class DescriptionsTest : public PluginTest {
 protected:
  // Fields that a row does not set are zero, so a row also states what the library makes of
  // missing values.
  struct Case {
    std::vector<int16_t> types;
    GPSVehicleAlarmBody alarm;
    std::string expected;
  };

  void Check(const std::vector<Case>& cases) const {
    // The case is copied because the loop below writes the type into its alarm.
    for (Case c : cases) {
      for (const int16_t type : c.types) {
        c.alarm.type = type;
        EXPECT_EQ(Format(c.alarm).description, c.expected) << "type " << type;
      }
    }
  }
};

// clang-format off
TEST_F(DescriptionsTest, SensorsCamerasAndStorage) {
  // Type 3 reads info as a bit mask: -8 clears bits 0 to 2 and sets the rest, so its list starts
  // at [84158]. Type 4 combines bit 0 of info with bit 2 of param1 and names the first and third
  // channels, Front and Side. For type 10, 0x1005 has bits 0, 2 and 12: the low ones give "1,3",
  // and bit 12 starts a second list at 1. Temperatures of type 9 are in hundredths, so -1850 is
  // -18.50, but those of type 168 are in tenths, so 455 is 45.5. In param4 of type 168, 12 gives
  // [63118]2, while 20 is printed as it is.
  Check({
      {{-100, 1, 2, 17, 145, 599, 637, 712, 999}, {.info = 1, .param1 = 1, .param2 = 1}, ""},
      {{3, 53}, {.info = 0b1101}, "XZ [84157],[84158]"},
      {{3}, {.info = -8},
       "[84158],[84159],[84162],[84163],[84164],[84165],[84166],[84167],[84168],[84169]"},
      {{3}, {}, ""},
      {{4, 5, 15, 54}, {.info = 1, .param1 = 4}, "Front,Side"},
      {{9}, {.info = 1, .param1 = 1, .param2 = -1850},
       "[63110]:-18.50 [69202],[63111]:Freezer,[63112]:[63114]"},
      {{9}, {.param1 = 2}, "[63110]:0.00 [69202],[63111]:Cabin,[63112]:[63113]"},
      {{10}, {.info = 2, .param1 = 0x1005, .param2 = 3}, "[31146]([63028] 3)   [63179]1,3   [63180]1"},
      {{10}, {.info = 3}, "[31146]([63034])"},
      {{10}, {.param1 = 2, .param2 = 3}, "[63179]2"},
      {{46}, {.info = 250, .param1 = 4000}, "[31070]:40.00 [39664], [31068]:2.50 [39664]"},
      {{47}, {.info = 250, .param1 = 4000}, "[31070]:40.00 [39664], [31069]:2.50 [39664]"},
      {{157, 158}, {.info = 1, .param2 = 7}, "[63028] 2 , [31146]([63033]) [31147](7 [63036])"},
      {{157}, {.param1 = -1, .param2 = 7}, "[63028] 1  [31147](7 [63036])"},
      {{161}, {.info = 6}, "[63105]"},
      {{161}, {}, ""},
      {{162}, {.param1 = 3, .param2 = 500, .param3 = 20},
       "[63028]1,[31146]([63034]),[39799](500MB),[39800](20MB)"},
      {{162}, {.param1 = 4}, "[63028]1,,[39799](0MB),[39800](0MB)"},
      {{168}, {.param1 = 455, .param2 = 82, .param3 = 31, .param4 = 12},
       "[63110](45.5 [69202]),[63115](8.2 P),[63116](3.1 V),[63111]([63118]2)"},
      {{168}, {.param4 = -3}, "[63110](0.0 [69202]),[63115](0.0 P),[63116](0.0 V),[63111]([63117]-3)"},
      {{168}, {.param4 = 20}, "[63110](0.0 [69202]),[63115](0.0 P),[63116](0.0 V),[63111](20)"},
      {{196, 197}, {.param1 = 0b1101}, "[32200]:[32201],[32203]"},
      {{196}, {.param1 = -8}, "[32200]:[32204](FFFFFFF8)"},
      {{198}, {.info = 1}, "[39560]"},
  });
  // Device 404 is not in the fleet, so there are no channel names for bits 0 and 2.
  EXPECT_EQ(Format({.type = 4, .param1 = 5}, 404).description, "");
}

TEST_F(DescriptionsTest, Driving) {
  // Speeds are in hundredths, so 8050 is 80.50. For type 14 a param2 that is set takes the place
  // of info: 90 seconds alone give 01:30, but with 3661 the text is 01:01:01. The hours are
  // written only when there are some. Types 153, 154, 436 and 438 stay empty while param1 is zero,
  // even if param2 has a value.
  Check({
      {{11, 178, 179, 180}, {.param1 = 8050}, "80.50 km/h"},
      {{61}, {.param1 = 8050}, ""},
      {{12}, {.info = 2, .param1 = 9}, "[31115], [31116]: 9"},
      {{12}, {}, "[31114], [31116]: 0"},
      {{13}, {.info = 1}, "[31118]"},
      {{13}, {.info = 3}, ""},
      {{14}, {.info = 90}, "[63005](01:30) "},
      {{14}, {.info = 90, .param1 = 30, .param2 = 3661}, "[63005](01:01:01) [63006](30)"},
      {{16}, {}, "[31019]"},
      {{66}, {}, "[31020]"},
      {{49}, {.info = 4, .param1 = 6}, "[31076], [31216]:6"},
      {{49}, {.info = 1078, .param1 = 6}, "[31216]:6"},
      {{49}, {.info = 1, .param1 = -6}, "[31073]"},
      {{153}, {.param1 = 40, .param2 = 30}, "[31113](40[64008]),[30050](30)"},
      {{154}, {.param1 = 40, .param2 = 30}, "[31113](40[64008])"},
      {{153, 154, 436, 438}, {.param2 = 30}, ""},
      {{248}, {.param1 = 5, .param2 = 70}, "[30056]([63181]:70),[63183]"},
      {{249}, {.param1 = 5, .param2 = 70}, ""},
      {{436}, {.param1 = 3}, "[32310] 3"},
      {{438}, {.param1 = 3}, "[32311] 3"},
  });
}

TEST_F(DescriptionsTest, Reports) {
  const _tagGPSTime noon = GpsTime(2019, 9, 22, 12);
  const std::string since = "[39773]:2019-09-22 12:00:00,[39774]:";
  // Sizes are bytes shown in units of 1 << 20, so 1 << 19 is 0.500MB. Channels count from zero
  // here: 1 is Rear and 2 is Side. The texts are split at semicolons, and a part's position
  // decides its label: type 116 prints the third part before the second, and type 443 leaves out
  // the third. Type 140 writes the distance between the two times without a sign: from noon to
  // 13:00 on the next day is "1(d) 1(h)", two days backwards is "2(d)", and half an hour is
  // "0(h)".
  Check({
      {{109}, {.info = 2, .param1 = 1 << 20, .param2 = 1, .param4 = 1, .text1 = "\xD6\xD0.mp4"},
       "[27064]:[27066]([27002]),[27022]:1.000MB,[10004]:Rear,[39772]:中.mp4"},
      {{130}, {.param1 = 2, .param2 = 1 << 19, .secondType = 1, .text2 = "a.jpg"},
       "[27064]:[27065]([27001]),[27022]:0.500MB,[10004]:Side,[39772]:a.jpg"},
      {{110}, {.info = 4, .param2 = 8, .param3 = 1, .text1 = "one", .text2 = "two"},
       "[31079](two), [31098](one), BSM(8), [31093], [31081]([31094]), [31082](4)"},
      {{116}, {.param1 = 6, .param2 = 2, .param4 = 2, .text1 = "a;b;c;d;e"},
       "[84220];[84209](a);[84210](c);[84212](b);[84211](d)"},
      {{116}, {.param1 = 6, .param4 = 1, .text1 = ";b"}, "[84209]();[84210]();[84212](b);[84211]()"},
      {{119}, {.param1 = 1, .param2 = 1}, "[10004]: Rear, [32205]: [10005]"},
      {{119}, {.param2 = 2}, "[10004]: Front, [32205]: [10006]"},
      {{134}, {.param2 = 2}, "[10006]"},
      {{134}, {}, "[10005]"},
      {{135}, {.time = GpsTime(2019, 9, 22, 13), .param1 = 4, .param2 = 5, .startTime = noon},
       "[31217]:4 [31218]:5 [31219]:2019-09-22 12:00:00 - 2019-09-22 13:00:00"},
      {{136}, {.param1 = 75, .param2 = 900}, "[32300]:01:15,[32301]:900 m"},
      {{137}, {.info = 2, .param1 = 64, .text1 = "x"}, "[31209]:2,[31210]:x,[31211]:64 (MB)"},
      {{140}, {.time = GpsTime(2019, 9, 23, 13), .param1 = 3, .startTime = noon},
       "[39775]," + since + "1(d) 1(h)"},
      {{140}, {.time = GpsTime(2019, 9, 20, 12), .param1 = 1, .param2 = 2, .startTime = noon},
       "[39776]," + since + "2(d)"},
      {{140}, {.time = GpsTime(2019, 9, 22, 12, 30), .param1 = 1, .startTime = noon}, since + "0(h)"},
      {{443}, {.info = 1, .text1 = "a;b;c;d"}, "[84225] [84222]:a,[84223]:b,[84224]:d"},
      {{443}, {.text1 = ";b;c;;e"}, "[84223]:b,"},
      {{443}, {.info = 2, .text1 = "a;b;c;"}, "[84226] "},
  });
}

TEST_F(DescriptionsTest, PlacesAndSpeedLimits) {
  LogIn();
  CVMgrMyMapInfomation& markers = *CVMgrMyMapInfomation::GetInstance();
  markers.AddMapMarker({.id = 12, .type = marker_type::kLine, .name = "Ring"});
  markers.AddMapMarker({.id = 13, .type = marker_type::kRectangle, .name = "Depot"});
  // This id is not one of the two markers added above, yet it leads to a place name of its own,
  // Haidian.
  constexpr int kHaidian = 100000 - 11;
  // The speed is in tenths: types 29 and 32 write it as 95.50, while the other texts drop the
  // fraction and write 95.
  const _tagGPSVehicleGps gps{.speed = 955, .fuel = 1};
  const std::string depot = "[84152](Depot),[84120]([84125])";
  const std::string speeds = "[32101](80km/h), [32100](95km/h)";
  // In types 29 and 32 the limits are in tenths as well, so 805 is 80.50, but the 80 of the other
  // types is already in km/h. A marker gives its name and also its kind: the line leads to [84153]
  // and [69110], the rectangle to [84152] and [84125]. Type 300 takes the name from text1 even
  // though param2 is the id of Depot, whereas types 302 and 303 take it from the marker. If no
  // marker has the id, type 27 gives an empty text and type 300 writes the number.
  Check({
      {{27, 28, 33, 34, 84}, {.param1 = 13}, "[31052]Depot"},
      {{27}, {.param1 = 5}, ""},
      {{29, 32}, {.gps = gps, .param1 = 13, .param2 = 805, .param3 = 200},
       "[31052]Depot [31110]:95.50 km/h, [31111]:80.50 km/h, [31112]:20.00 km/h"},
      {{232, 233, 234}, {.info = 12, .text1 = "unread"}, "[84153](Ring),[84120]([69110])"},
      {{221, 300, 301, 309, 310}, {.gps = gps, .param2 = 5, .param3 = 80},
       "[84121](5),[84120]([84123]), " + speeds},
      {{300}, {.gps = gps, .param1 = 4, .param2 = 13, .param3 = 80, .text1 = "环路"},
       "[84153](环路),[84120]([69110]), " + speeds},
      {{302, 303}, {.param1 = 4, .param2 = 13, .text1 = "unread", .status = 1},
       depot + ", [84130]([84131])"},
      {{302}, {.param2 = kHaidian, .param3 = 1},
       "[84152](Haidian),[84120]([84155]), [84130]([84132])"},
      {{302, 308}, {.param2 = 13, .param3 = 2}, ""},
      {{308}, {.param2 = 13}, "[84152](Depot),[84120]([84156]), [84139]"},
      {{308}, {.param1 = 2, .param3 = 1, .text1 = "Depot"}, depot + ", [84140]"},
      {{151, 152, 220, 304, 305, 314}, {.gps = gps, .param1 = 80}, speeds},
      {{200}, {.param1 = 4, .param2 = 9}, "[84121](9),[84120]([84127])"},
      {{200}, {.param1 = 6}, "[84121](0),[84120](二级区域)"},
      {{200, 211}, {.param1 = 9, .param2 = 9, .param3 = 2}, "[84121](9)"},
      {{200, 211}, {}, ""},
      {{211, 212}, {.param1 = 8, .param2 = 9, .param3 = 1},
       "[84121](9),[84120](绿色围栏),[84130]([84132])"},
      {{213}, {.param1 = 9, .param2 = 600}, "[84122](9),[20001](600)[64008]"},
      {{311}, {.gps = gps, .param1 = 10, .param3 = 80}, "[32102]([32113]), " + speeds},
      {{311}, {.gps = gps, .param1 = -1, .param3 = 80}, "[32102]([35212]-1), " + speeds},
  });
}

TEST_F(DescriptionsTest, ActiveSafety) {
  // For type 600, param3 counts steps of 100 ms, so 12 is 1200 ms. Types 606 and 607 take the time
  // from param2 instead, so 2 is 200 ms.
  const GPSVehicleAlarmBody small{.param1 = 60, .param2 = 2, .param3 = 12, .text1 = "SBAC=1"};
  // Several values share one number here. Types 668 and 669 read param2 byte by byte from the
  // lowest, 7, 2 and 3, and param3 as 0x62 = 98 and 0x4B = 75. Types 632 and 682 read halves of
  // param2, 0x0207 = 519 and 0x0103 = 259, and the whole of param3, 19298.
  const GPSVehicleAlarmBody packed{
      .info = 5, .param1 = 9, .param2 = 0x01030207, .param3 = 0x4B62, .text1 = "SBAC="};
  // In types 602 and 603 the low half of param2 is the speed, 0x8032 = 32818, and the high half
  // the time, 0x000C = 12, hence 1200 ms. The rows with "sbac=1" and "SBAC=" show that the mark in
  // text1 must be in capitals but needs nothing after it. Type 636 does without the mark, and adds
  // its percentage, 8765 as 87.65, only in the row where info is 1.
  Check({
      {{600, 601, 650}, small, "[32401]:60,[32402]:2 (km/h),[32403]:1200 (ms)"},
      {{602, 603}, {.param1 = 60, .param2 = 0x000C8032, .param3 = 1, .text1 = "SBAC=1"},
       "[32401]:60,[32402]:32818 (km/h),[32403]:1200 (ms),[32404]:[32414]"},
      {{604, 605, 608, 609, 612, 613, 616, 617}, small, "[32401]:60"},
      {{606, 607}, small, "[32401]:60,[32403]:200 (ms)"},
      {{610, 611, 614, 615}, small, "[32401]:60,[32405]:[35221]"},
      {{618, 619}, packed, "[32411]:9"},
      {{668, 669}, packed, "[32411]:9,[32432]:7,[32433]:2,[32434]:3,[32435]:98%,[32436]:75"},
      {{668}, small, "[32411]:60"},
      {{632, 682}, packed,
       "[32424]:19298,[32416],[32418],[32430]:9 (Kpa),[32431]:519 (℃),[32412]:259%"},
      {{620, 631, 633, 635, 700, 711}, small, ""},
      {{600}, {.param1 = 60, .text1 = "sbac=1"}, ""},
      {{636}, {.info = 1, .param1 = 8765}, "[32427],[32429]:87.65%"},
      {{636}, {.info = -2, .param1 = 8765}, "[32428]"},
      {{636}, {.info = 3, .param1 = 8765}, "[32428]"},
  });
}
// clang-format on

TEST_F(DescriptionsTest, FuelIsInWholeUnitsOnADeviceWithTheExpansion) {
  // Takes the place of the fixture's fleet for this test. The module bit has to be set before
  // Load. Without it the same alarm reads 40.00 and 2.50.
  test_fleet::Fleet fleet;
  fleet.AddVehicle(12, "TANKER").AddDevice(120, "D120").relation.modules |=
      device_module::kFuelExpansion;
  fleet.Load();
  EXPECT_EQ(Format({.type = 46, .info = 250, .param1 = 4000}, 120).description,
            "[31070]:4000 [39664], [31068]:250 [39664]");
}

TEST_F(DescriptionsTest, TextsWithoutATerminatorEndWithTheirFields) {
  // Both texts fill their fields to the last byte. The other two values are letters, so a read
  // that ran on into them would show up behind the digits.
  GPSVehicleAlarmBody alarm{.type = 110, .secondType = 0x4141, .status = 'B'};
  FillField(alarm.text1, std::string(256, '1'));
  FillField(alarm.text2, std::string(259, '2'));
  EXPECT_EQ(Format(alarm).description, "[31079](" + std::string(259, '2') + "), [31098](" +
                                           std::string(256, '1') +
                                           "), BSM(0), [31092], [31081]([31094]), [31082](0)");
}

TEST_F(DescriptionsTest, ADevelopersAddressAlsoShowsTheAlarmIdentification) {
  const auto checkAndExit = [this] {
    LogIn(_T("alice"), _T("12"));
    // The identification follows the type's own text after a comma, or stands alone if there is
    // none. It does not need the mark: "other" is shown too.
    Check({{{604}, {.param1 = 6, .text1 = "SBAC=1"}, "[32401]:6,报警标识号[测试IP显示]:SBAC=1"},
           {{600, 635, 700, 711}, {.text1 = "other"}, "报警标识号[测试IP显示]:other"}});
    // A failure recorded in the child process does not reach the parent, so the exit code carries
    // it: 0 if there was none, otherwise 1. _Exit leaves at once, without destructors or exit
    // handlers.
    std::_Exit(HasFailure());
  };
  // In a new process, because merova judges the address only once.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The lambda, with its login, runs in the child only, so the address is not judged as a
  // developer's in the process that runs the other tests.
  EXPECT_EXIT(checkAndExit(), testing::ExitedWithCode(0), "");
}

}  // namespace
