#include <climits>
#include <cmath>

#include "merova/settings/code_texts.h"
#include "merova/settings/position_texts.h"
#include "merova/settings/time_texts.h"
#include "merova/settings/unit_texts.h"
#include "tests/settings/environment_fixture.h"

namespace {

using ValueTextsTest = EnvironmentTest;

// The texts for all the values, each followed by '|'. The type is spelled out where Windows has a
// function of the same name.
template <class Function>
std::string Texts(Function text, std::initializer_list<int> values) {
  std::string all;
  for (const int value : values) all += Utf8(text(value)) + '|';
  return all;
}

TEST_F(ValueTextsTest, DistancesAndSpeedsAreInTheChosenUnit) {
  const auto inUnit = [](int unit) {
    Set(setting::kSpeedUnit, unit);
    return Formatted(_T("%s,%s,%s"), FormatLiCheng2String(100, 0), FormatLiCheng2String(100, 1),
                     FormatSpeedToString(60));
  };
  EXPECT_EQ(Texts(inUnit, {0, 1, 2}),
            "100.00,100.00 km,60.00 km/h|62.14,62.14 mp,37.28 mp/h|54.00,54.00 n mile,32.40 kn|");
}

TEST_F(ValueTextsTest, Amounts) {
  EXPECT_EQ(FormatYouliang2String(1234, 0), _T("12.34 [39664]"));
  EXPECT_EQ(FormatYouliang2String(1234, 1), _T("1234 [39664]"));
  EXPECT_EQ(Texts<CString (*)(unsigned)>(GetFileSize, {1023, 1048576, -1}),
            "0.000MB|1.000MB|4095.999MB|");
  EXPECT_EQ(Texts(GetFlowTotalStr, {1000, 1001, 1024000, 1024001, 1025023}),
            "1000 KB|0.978 MB|1000.000 MB|0.977 GB|0.977 GB|");
}

TEST_F(ValueTextsTest, DistanceIsPlausibleBelowSixtyASecond) {
  const struct {
    double distance;
    int seconds, plausible;
  } cases[] = {{0, 0, 1},     {599, 10, 1}, {600, 10, 0}, {-300, 10, 1},
               {600, -10, 0}, {50, 0, 1},   {60, 0, 0},   {NAN, 1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidDistance(c.distance, c.seconds), c.plausible) << c.distance;
  }
}

TEST_F(ValueTextsTest, HeadingsAreDegreesOrSectors) {
  const std::pair<int, int> sectors[] = {{22, 0},  {23, 1},  {337, 7}, {338, 0},    {382, 0},
                                         {383, 1}, {-66, 0}, {-67, 7}, {INT_MAX, 3}};
  for (const auto& [heading, sector] : sectors)
    EXPECT_EQ(GetGpsDirection(heading), sector) << heading;
  EXPECT_EQ(Texts(FormatGpsDirection, {5, 90, 315}), "[20077]|[20079]|[20084]|");

  Set(setting::kDirectionInSectors, 0);
  EXPECT_EQ(GetGpsDirection(90), 90);
  EXPECT_EQ(Texts(FormatGpsDirection, {5, 8, 90, -1}), "[20082]|[20077]|[20079]|[20077]|");
}

TEST_F(ValueTextsTest, PositionHasTheLatitudeFirst) {
  EXPECT_EQ(FormatGPSToStrEx(113943210, 22543210), _T("22.543210,113.943210"));
  EXPECT_EQ(FormatGPSToStrEx(0, 1) + FormatGPSToStrEx(1, 0), _T("[20085][20085]"));
  Set(setting::kMapTipExtraInfo, 1);
  EXPECT_EQ(FormatGPSToStrEx(113943210, -33868800), _T("-33.868800([19801]),113.943210([19803])"));
  EXPECT_EQ(FormatGPSToStrEx(-1, 1), _T("0.000001([19802]),-0.000001([19804])"));
  EXPECT_EQ(GetLatType(0) + GetLangType(0), _T(""));
}

TEST_F(ValueTextsTest, CoordinateTextsAreReadBackExactly) {
  for (int latitude = 32499000; latitude < 32501000; ++latitude) {
    ASSERT_EQ(FormatStrToInt(GetLat(latitude)), latitude);
    ASSERT_EQ(FormatStrToInt(GetLat(-latitude)), -latitude);
  }
  const std::pair<const char*, int> cases[] = {{"22.5", 22500000},
                                               {" \t+7x", 7000000},
                                               {"-.0000019", -1},
                                               {"1.9999999", 1999999},
                                               {"abc", 0},
                                               {"", 0},
                                               {"--1", 0},
                                               {"2.25e1", 22500000},
                                               {"15E-7", 1},
                                               {"3e", 3000000},
                                               {"0.000000000000001e15", 1000000},
                                               {"0e99999999999", 0},
                                               {"1e-99999999999", 0},
                                               {"-2147.483648", INT_MIN},
                                               {"2147.483648", INT_MAX},
                                               {"-1e99999999999", INT_MIN}};
  for (const auto& [text, value] : cases) EXPECT_EQ(FormatStrToInt(Wide(text)), value) << text;
}

TEST_F(ValueTextsTest, PackedTimes) {
  constexpr _tagGPSTime kTime{19, 9, 22, 11, 40, 31};
  EXPECT_EQ(FormatGpsTime(kTime), _T("2019-09-22 11:40:31"));
  EXPECT_EQ(FormatGpsTime({19, 0, 22}) + FormatGpsTime({0, 9, 22}), _T(""));
  EXPECT_EQ(FormatSystemTimeEx(Vonvert2SystemTime(kTime), 0), _T("2019-09-22"));
  EXPECT_EQ(FormatSystemTimeEx(Vonvert2SystemTime(kTime), 1), _T(""));

  EXPECT_EQ(CompareGPSTimeEx(kTime, kTime), 0);
  EXPECT_EQ(CompareGPSTimeEx(kTime, {19, 9, 22, 11, 39, 59}), 1);
  EXPECT_EQ(CompareGPSTimeEx(kTime, {20, 1, 1}), -1);
}

TEST_F(ValueTextsTest, DurationsAndWeekdays) {
  EXPECT_EQ(Texts(FormatSecond, {90061, 86400, -3661}), "01:01:01|00:00:00|-1:-1:-1|");
  const auto duration = [](unsigned seconds) { return FormatSecondEx(seconds, _T("s")); };
  EXPECT_EQ(Texts(duration, {60, 61, 3600, 3601, 86400, 86401, -1}),
            "60s|01:01|60:00|01:00:01|24:00:00|1:00:00:01|49710:06:28:15|");
  EXPECT_EQ(FormatSecondEx(5, nullptr), _T("5"));
  EXPECT_EQ(Texts(FormatWeekString, {0, 1, 6, 7, -1, -7}),
            "[80109]|[80103]|[80108]|[80109]||[80109]|");
}

TEST_F(ValueTextsTest, ErrorCodes) {
  EXPECT_EQ(Texts(GETErrorString, {1, 4, 5, 7, 21, 22, 23, 24, 26, 28, 29, 34, 35, 39, 40, 41}),
            "[10526]|[10529]|[10531]|[10530]|[10542]|[10545]|[10544]|[10554]|[10556]|[39925]|"
            "[40002]|[40007]|[39926]|[39930]|[10573]|[10572]|");
  EXPECT_EQ(
      Texts(GETErrorString, {61, 64, 81, 82, 84, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110}),
      "[10561]|[10564]|[10541]|[10114]|[10577]|[50007]|[40008]|[40009]|[40010]|[40013]|"
      "[10536]|[40009]|[40009]|[10537]|[31061]|");
  for (const int unknown : {INT_MIN, 0, 6, 8, 27, 42, 65, 83, 111, INT_MAX}) {
    EXPECT_EQ(GETErrorString(unknown), _T("[10534]")) << unknown;
  }
  EXPECT_EQ(IDIRErrorString(1), _T("[10525][10526]"));
}

TEST_F(ValueTextsTest, CodesAndTheirFallbacks) {
  EXPECT_EQ(Texts(GetWarnSrc, {0, 1, 3, 4}), "[84263]|[33242]|[33244]|[84263]|");
  EXPECT_EQ(Texts(GetWarnType, {0, 1, 2, 13, 14}), "[84263]|[31013]|[33245]|[33256]|[84263]|");
  EXPECT_EQ(Texts(GetWarnClass, {0, 1, 2}), "[33257]|[33258]||");
  EXPECT_EQ(Texts(GetColorByIndex, {1, 2, 3, 4, 5, 6, 7, 8, 9, 91, 92, 93, 94}),
            "[84265]|[84264]|[84266]|[84268]|[84269]|[84270]|[84263]|[84271]|[84263]|[84271]|"
            "[84272]|[84270]|[84273]|");
  EXPECT_EQ(Texts<CString (*)(int)>(GetFileType, {0, 1, 2}), "[27001]|[27002]||");
  EXPECT_EQ(Texts(GetRecTypeStr, {0, 1, 2}), "[27001]|[27002]|[27001]|");
  EXPECT_EQ(Texts(GetGpsFileTypeStr, {1, 2, 3, 4, 5}), "[27065]|[27066]|Type:3|[33023]|[84257]|");
  EXPECT_EQ(Texts(GetNetWorkStatus, {0, 1, 2, 3, 4}),
            "[84505]|[84507]|[27113]|[84506]|unknow net type|");
  EXPECT_EQ(Texts(GetRunDir, {0, -2}) + Texts(GetAutoStation, {0, 2}),
            "[31092]|[31093]|[31094]|[31095]|");
  EXPECT_EQ(Texts(GetEnableVideoReason, {0, 1, 2}), "|[82052]|[82051]|");

  const auto command = [](int type) { return GetDevCtrlTypeStr(type, 0); };
  EXPECT_EQ(Texts(command, {0, 1, 6, 7, 10, 11, 13, 14, 15, 16, 17, 18, 19, 23}),
            "|[16070]|[16075]|[64100]|[64103]||[64105]|[64108] 1|[64109]|[39079]|[39080]|[20036]||"
            "[16082]|");
  EXPECT_EQ(GetDevCtrlTypeStr(13, 5), _T("[64104]"));
}

TEST_F(ValueTextsTest, MarkerNamesAreFixedByTheFirstCall) {
  const auto names = [](int edition) {
    Set(setting::kBrindlow, edition);
    return Texts(GetMarkerTypeName, {0, 1, 2, 5, 6, 9, 10, 11, 12, 13});
  };
  const std::string regional =
      "|[69419]|一级区域|绿色围栏|[69424]|[69427]|[69434]|[69435]|[69428]||";
  EXPECT_IN_NEW_RUN((names(1), names(0)), regional);
  EXPECT_EQ(names(0), "|[69419]|[69420]|[69423]|[69424]|[69427]|[69434]|[69435]|[69428]||");
}

TEST_F(ValueTextsTest, AlarmRecordingMayNeedASelectedAlarm) {
  EXPECT_EQ(IsRecFileAlarmStatus(0, 4, 0), 0);
  EXPECT_EQ(IsRecFileAlarmStatus(1, 4, 1), 1);
  Set(setting::kRecordAlarmMask, 3);
  EXPECT_EQ(IsRecFileAlarmStatus(1, 4, 1), 0);
  EXPECT_EQ(IsRecFileAlarmStatus(1, 6, 1), 1);
  EXPECT_EQ(IsRecFileAlarmStatus(1, 4, 0), 1);
}

}  // namespace
