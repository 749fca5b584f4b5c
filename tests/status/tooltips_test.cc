/*
 * Builds the HTML tooltip of a vehicle, a person or a bare device and compares it character by
 * character with an expected page. Tests with a loaded vehicle fill in the fleet records and gps_,
 * load and report them, then change the vehicle, settings or version bits and ask parser_ for the
 * page. The expected pages are glued from small helpers that mirror the markup, so the order of
 * the fields and the way a row ends are checked as well. Bracketed numbers such as [27109] are
 * text ids, shown where no word was supplied.
 */
#include "merova/model/device_kinds.h"
#include "merova/settings/privileges.h"
#include "merova/settings/variants.h"
#include "tests/status/status_test.h"
#include "tests/support/files.h"

namespace {

// Ends the row with a line break. The odd spacing inside the tag is part of the compared text, so
// tidying it here breaks the comparisons.
std::string Line(const std::string& label, const std::string& value) {
  return "<span class =\"b\">" + label + ":</span>" + value + "<br/>";
}

// Ends with five non-breaking spaces, so the next field stays on the same row. Where no field
// follows, a page has to add the line break itself, as after Acme below.
std::string Item(const std::string& label, const std::string& value) {
  return "<span class =\"b\">" + label + ":</span>" + value + "&nbsp&nbsp&nbsp&nbsp&nbsp";
}

// Takes the alarms as they stand in the page: the caller escapes foreign names and may pass markup
// that the tooltip adds on its own.
std::string Red(const std::string& alarms) {
  return Line("[26018]", "<font color=#ff0000>" + alarms + "</font>");
}

const std::string kTime = Item("[16112]", "2019-09-22 11:40:31");
const std::string kSpeed = Line("[20007]", "0.00 km/h([20077])");
// Latitude first, with no space after the comma. The tooltips of devices without a vehicle do put
// a space there.
const std::string kCoordinates = Line("[27109]", "22.543210,113.943210");

class TooltipTest : public StatusTest {
 protected:
  // The vehicle keeps the reported position. Later changes to gps_ therefore do not show in
  // Live(), but they do in Track(), where parser_ reads gps_ itself.
  void LoadAndReport() {
    Load();
    Report("D100", gps_);
  }
  std::string Live(int id = 100) {
    return Utf8(parser_.GetVehicleRunningStaus(device(id), 0, 0, 0, {}));
  }
  // The 1 asks for a point of a track. The mileage is the caller's own figure, mileageAlone drops
  // the total after the slash, and an empty address is replaced by the coordinates.
  std::string Track(const CString& address, float mileage = 0, int mileageAlone = 0) {
    return Utf8(parser_.GetVehicleRunningStaus(device(), 1, mileage, mileageAlone, address));
  }
};

TEST_F(TooltipTest, RecorderShowsAllItsLines) {
  details().sensorCount = 6;
  FillField(details().infoText2, "555");
  FillField(relation().sim, "139");
  FillField(relation().details.mdvr.infoText7, "Acme");
  relation().protocol = 6;
  relation().modules |= Bits({7, 9, 10});
  relation().online = 1;
  // The word at 4 holds two numbers: the speed in the lower 14 bits, left at 0 here, and above it
  // 2575, which the page shows in hundredths as 25.75.
  Put<uint32_t>(4, 2575 << 14);
  Put<uint32_t>(8, 2000);
  Put<uint32_t>(12, 10 << 16);
  // Only the low bits count satellites: the page shows 7, not 8199, the value of the whole
  // expression.
  Put<uint16_t>(kFlagsAt, 2 << 12 | 7);
  // Byte 67 is the top byte of the word at 64, the one that FormaCountPeopeleString() shows.
  Put<uint8_t>(67, 31);
  gps_.alarmWord = Bits({3});
  LoadAndReport();
  vehicle()->SetVehicleLongStr(1000, "Line 7");
  // The line break has to vanish, since it would split the row: the page expects MainStreet.
  vehicle()->SetGPSAddress(_T("Main\r\nStreet"));
  vehicle()->SetDriverNameEx(_T("Li"));
  vehicle()->SetDriverID(_T("42"));
  vehicle()->SetLicense(_T("A1"));
  vehicle()->SetOrgName(_T("Office"));
  vehicle()->SetEleDeclaration(_T("Fruit"));
  Set(setting::kMapTipExtraInfo, 1);
  CVersionsMgr::GetInstance()->SetVersionValue(Bits({14}));

  // Six sensors show the layout: the third and the sixth end their rows, the others leave them
  // open. The text of FormatOBD2String() is taken from the parser, so this page proves only its
  // place; ObdIsShownOnlyForItsBlocks checks the wording.
  const std::string page =
      "<span class =\"b\">Line 7</span><br/>" + kTime + kSpeed + Line("[19800]", "0 (m)") +
      Line("[84151]", "1.00 km/h") + Item("[39631]", "2.00 km") + Line("[39665]", "25.75 [39664]") +
      Line("[84501]", Utf8(parser_.FormatOBD2String())) + Line("[84502]", "31") +
      Item("[39789]", "Acme") + "<br/>" + Item("[61004]", "D100") + Line("[61018]", "139") +
      Line("[27109]", "MainStreet") +
      Line("[27035]",
           "[20012], [84505], [62007], [84141], [84143], [84145], [84147], [84149], [63032],"
           "[20086],[19805]:7") +
      Item("[39600]1", "0.0℃") + Item("[39600]2", "0.0℃") + Line("[39600]3", "0.0℃") +
      Item("[39600]4", "0.0℃") + Item("[39600]5", "0.0℃") + Line("[39600]6", "0.0℃") +
      Line("[84214]", "[84209]:Li([39791]: 555),[84210](42),[84211](A1),[84212](Office)") +
      Line("[84202]", "Fruit");
  EXPECT_EQ(Live(), page + Red("T2"));
  Set(setting::kDropShieldedAlarms, 1);
  EXPECT_EQ(Live(), page);
}

TEST_F(TooltipTest, TrackPointShowsWhatTheCallerKnows) {
  relation().modules |= Bits({7});
  LoadAndReport();
  // Line and driver are set although the page has neither: a track point must leave them out.
  vehicle()->SetVehicleLongStr(1000, "Line 7");
  vehicle()->SetDriverNameEx(_T("Li"));
  // Cleared after the report, so it is the record read by parser_ that has no time. The value is
  // then empty, while a person's tooltip writes zeros.
  gps_.time = {};
  Put<uint32_t>(4, 100 << 14);
  Put<uint32_t>(8, 2000);
  Set(setting::kMileageOffset, 5);
  const auto page = [](const char* mileage, const std::string& position) {
    return Item("[16112]", "") + kSpeed + Item("[39631]", mileage) +
           Line("[39665]", "1.00 [39664]") + Line("[61004]", "D100") + position +
           Line("[27035]", "[62007], [63032]");
  };
  // The caller's 100 plus the offset of 5 gives 105.00. The total of 2000 in gps_ becomes 2.00 and
  // gets no offset.
  EXPECT_EQ(Track(_T("Harbour"), 100), page("105.00/2.00 km", Line("[27109]", "Harbour")));
  EXPECT_EQ(Track({}, 100, 1), page("105.00 km", kCoordinates));
}

TEST_F(TooltipTest, SpeedAndMileageCanBeHidden) {
  Put<uint32_t>(8, 2000);
  LoadAndReport();
  // The time leaves its row open for the speed. With speed and mileage hidden, a bare line break
  // has to close it.
  const std::string page = kTime + "<br/>" + Line("[61004]", "D100") + kCoordinates +
                           Line("[27035]", "[19994], [84505], [62007], [63032]");
  CVersionsMgr::GetInstance()->SetVersionValue(Bits({12}));
  EXPECT_EQ(Live(), page);
  // Clears bit 12 first, so that only the privilege can hide the fields in the second comparison.
  CVersionsMgr::GetInstance()->SetVersionValue(0);
  const int speed = 509;
  CUserPrivilegeManger::GetInstance()->SetShieldPrivilege(&speed, 1);
  EXPECT_EQ(Live(), page);
}

TEST_F(TooltipTest, DescribesTheVehicleOrOnlyTheDevice) {
  relation().modules |= Bits({7});
  relation().online = 1;
  _tagGPSVehiDevRelation& tracker = bus().AddDevice(101, "G101").relation;
  tracker.modules = 0;
  FillField(tracker.sim, "137");
  Put<uint32_t>(4, 100 << 14);
  LoadAndReport();
  // From here on gps_ differs from the report of D100 in this word and in the seconds, which tells
  // whose report a page shows.
  Put<uint32_t>(4, 0);
  gps_.time.second = 50;
  Report("G101", gps_);
  // Although asked for through G101, the page shows second 31 and 1.00, both from D100. It names
  // the two devices together and leaves out the SIM of G101.
  EXPECT_EQ(Live(101), kTime + kSpeed + Line("[39665]", "1.00 [39664]") +
                           Line("[61004]", "D100,G101") + kCoordinates +
                           Line("[27035]", "[20012], [84505], [62007]"));
  Set(setting::kStatusByDevice, 1);
  // G101 now stands for itself, with its own second 50, name and SIM.
  EXPECT_EQ(Live(101), Item("[16112]", "2019-09-22 11:40:50") + kSpeed + Item("[61004]", "G101") +
                           Line("[61018]", "137") + kCoordinates +
                           Line("[27035]", "[19994], [62007]"));
}

TEST_F(TooltipTest, PersonnelVariantShowsPersonalData) {
  // The page cuts the 40 digits to 31. The angle brackets check that text from the ini file is
  // escaped too.
  test_files::Write(AppFile(_T("BDBaseInfo.ini")),
                    "[BUS-10]\r\nID_Card=" + std::string(40, '1') + "\r\nHome_Address=<Home>\r\n");
  FillField(details().infoText2, "555");
  Put<uint16_t>(kFlagsAt, 7);
  gps_.alarmWord = Bits({3});
  LoadAndReport();
  CVersionsMgr::GetInstance()->SetVersionValue(Bits({27}));
  EXPECT_EQ(Live(), Line("联系方式", "555") + Line("身份证号", std::string(31, '1')) +
                        Line("家庭详细住址", "&lt;Home&gt;") +
                        Line("北斗定位位置", "22.543210,113.943210") +
                        Line("[27035]", "[19994],[19800] 0 (m),[19805]:7") + Red("T2"));
}

TEST_F(TooltipTest, PersonHasAShortTooltipThatAlwaysShowsAlarms) {
  test_fleet::SetServer({.mode = 1002});
  FillField(details().infoText5, "5");
  FillField(details().infoText1, "Wang");
  // For a person the number behind the name comes from here, not from details().infoText2 as on
  // the other pages.
  FillField(relation().details.mdvr.infoText2, "777");
  gps_.time = {};
  gps_.alarmWord = Bits({3});
  LoadAndReport();
  // The same setting took the alarm row off the recorder's page; here the row has to stay.
  Set(setting::kDropShieldedAlarms, 1);
  const auto page = [](const std::string& name) {
    return Line("[16112]", "2000-00-00 00:00:00") + Line("[26019]", name + "([39791]: 777)") +
           Line("[61004]", "D100") + kCoordinates +
           Line("[27035]", "[19994], [84505], [62007], [63032]") + Red("T2");
  };
  EXPECT_EQ(Live(), page("Wang"));
  vehicle()->SetDriverNameEx(_T("Li"));
  EXPECT_EQ(Live(), page("Li"));
}

TEST_F(TooltipTest, VideoServerAndMobileTerminalNeedNoVehicle) {
  // Makes the device anew from the fleet record at each call, so changes to relation() between the
  // comparisons count without a Load().
  const auto tooltip = [this] {
    const CDevFunc device = bus().devices[0].Make();
    return Utf8(parser_.GetVehicleRunningStaus(device.GetData(), 0, 0, 0, {}));
  };
  const std::string position = Line("[27109]", "22.543210, 113.943210");
  FillField(relation().infoText, "v<2");
  EXPECT_EQ(tooltip(), "");

  relation().devType = 3;
  FillField(relation().details.dvs.statusText1, "A&B");
  FillField(relation().details.dvs.statusText2, "555");
  EXPECT_EQ(tooltip(), kTime + Line("[10101]", "A&amp;B") + Line("[39791]", "555") + position +
                           Line("[39793]", "v&lt;2"));

  relation().devType = relation().protocol = 2;
  FillField(relation().sim, "139");
  relation().details.mobile = {1, "one", {"two"}, "<three>", 2};
  gps_.status3 = Bits({28});
  EXPECT_EQ(tooltip(), kTime + position + Line("[70222]", "[70220]") + Line("[20050]", "[20062]") +
                           Line("[20051]", "one") + Line("[20052]", "two") +
                           Line("[20053]", "[20060]") + Line("[20055]", "") +
                           Line("[39791]", "139") + Line("[20056]", "&lt;three&gt;") +
                           Line("[39793]", "v&lt;2"));
}

TEST_F(TooltipTest, EscapesForeignTextsButKeepsItsOwnMarkup) {
  test_fleet::SetServer({.v7 = false});
  details().inputCount = details().sensorCount = 1;
  bus().info.channelCount = 16;
  FillField(details().inputNames1To8[0], "<in>");
  FillField(details().sensorNames1To4[0], "<t>");
  // The tooltip itself puts this tag after the eighth lost channel. There it must survive, but as
  // part of a channel's name it must be escaped.
  FillField(details().channelNames[0], "</br>&");
  // The %s has to come out unchanged, which it would not if the text were used as a format string.
  FillField(details().infoText1, "<b>%s");
  FillField(details().infoText2, "&1");
  FillField(relation().sim, "<s>");
  relation().modules = 0;
  gps_.status1 |= Bits({20});
  gps_.status2 = Bits({0, 14});
  // The upper byte 0xFE has bits 1 to 7 set and bit 0 clear, which gives channels 2 to 8 in the
  // recording list.
  gps_.status3 = 0xFE01;
  SetExtensionType(1);
  // Sets 32 bits, yet the list of lost channels ends at 16, the channelCount.
  Put(56, ~0u);
  LoadAndReport();
  vehicle()->SetVehicleLongStr(1000, "<l>");
  vehicle()->SetGPSAddress(_T("<img src=x>"));
  UseWords({{10004, "Chann"}});

  const std::string lost = "T4(Chann1,2,3,4,5,6,7,8,</br>9,10,11,12,13,14,15,16)";
  const std::string recording = ",[39816]:Chann2,Chann3,Chann4,Chann5,Chann6,Chann7,Chann8";
  EXPECT_EQ(Live(), "<span class =\"b\">&lt;l&gt;</span><br/>" + kTime + kSpeed +
                        Line("[26019]", "&lt;b&gt;%s([39791]: &amp;1)") + Item("[61004]", "D100") +
                        Line("[61018]", "&lt;s&gt;") + Line("[27109]", "&lt;img src=x&gt;") +
                        Line("[27035]",
                             "[19994], [84505], [62007], [63032],[31077]:&lt;in&gt;,"
                             "[39814]:&lt;/br&gt;&amp;" +
                                 recording) +
                        Line("&lt;t&gt;", "0.0℃") + Red(lost + ", [39851]:&lt;/br&gt;&amp;"));

  // These texts are not HTML, so the same names come back unescaped; a caller that puts them into
  // a page has to escape them. Taken() joins the status, alarm and extra texts with bars.
  parser_.GetVehicleGpsStatus(vehicle(), device(), 1, status_, alarm_, extra_, extra_, extra_,
                              extra_);
  EXPECT_EQ(Taken(), "[62007], [63032]|" + lost + ", [39851]:</br>&|[31077]:<in>,[39814]:</br>&" +
                         recording);
}

}  // namespace
