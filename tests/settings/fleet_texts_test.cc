// Texts, folders and web addresses that are made from what the registry knows.

#include "merova/model/fleet_texts.h"

#include <atomic>
#include <cstring>

#include "merova/settings/host_callbacks.h"
#include "merova/settings/name_lookup.h"
#include "merova/settings/web_url.h"
#include "records/vehicle_alarm.h"
#include "standins/server/server.h"
#include "tests/settings/environment_fixture.h"
#include "tests/support/files.h"
#include "tests/support/fleet_builder.h"
#include "tests/support/test_clock.h"
#include "tolvane/api/tolvane.h"

namespace {

// A bus with the main device D100 and the device D101.
class FleetTextsTest : public EnvironmentTest {
 protected:
  // Names are given to the channels 0 and 2 and the inputs 0 and 7, so that gaps and the last
  // input are covered. Load comes last because the registry sees the records as they are at that
  // moment; a later change needs another Load.
  FleetTextsTest() {
    test_fleet::SetServer();
    fleet_.AddGroup(1, "Depot");
    MdvrDetails& details = bus_.info.details.mdvr;
    details.plateColor = 2;
    details.inputCount = 8;
    FillField(details.channelNames[0], "Front");
    FillField(details.channelNames[2], "Door");
    FillField(details.inputNames1To8[0], "Brake");
    FillField(details.inputNames1To8[7], "Horn");
    bus_.AddDevice(100, "D100");
    bus_.AddDevice(101, "D101");
    fleet_.Load();
  }
  // The registry is shared by the whole process, so the fleet must be taken out before the next
  // test.
  ~FleetTextsTest() override { registry_.FreeDevInfo(); }

  CVehicleBaseMgr& registry_ = *CVehicleBaseMgr::GetInstance();
  test_fleet::Fleet fleet_;
  // Refers to an element of fleet_ and must therefore be declared after it.
  test_fleet::Vehicle& bus_ = fleet_.AddVehicle(7, "Bus 7", 1);
};

TEST_F(FleetTextsTest, LooksNamesUpAndGivesNothingForStrangers) {
  EXPECT_EQ(GetGroupNameByID(1), _T("Depot"));
  EXPECT_EQ(GetShowNameByDevIDNO("D101"), _T("Bus 7"));
  EXPECT_EQ(GetColorByDevIDNO("D101"), _T("[84264]"));
  // 0x15 sets the bits 0, 2 and 4. Channel 4 has no name here and adds nothing, not even a comma.
  EXPECT_EQ(GetChannelString(100, 0x15), _T("Front,Door"));
  // Joining the results checks them all at once: the sum is empty only if each part is.
  EXPECT_EQ(GetGroupNameByID(2) + GetShowNameByDevIDNO("X") + GetColorByDevIDNO(nullptr) +
                GetChannelString(100, 0) + GetChannelString(5, -1),
            _T(""));

  CString device, channel;
  // Asked about D101, the function answers with the main device D100, whose record holds the
  // channel names.
  EXPECT_EQ(GetDevAndChnName(_T("D101"), 2, device, channel), 1);
  EXPECT_EQ(GetDevAndChnName(_T("X"), 0, device, channel), 0);
  // Still holds the results of the first call, as the failed one must leave its outputs alone.
  EXPECT_EQ(device + channel, _T("D100Door"));
}

// Plays the host's part in naming alarms, and shows in its result which device and type it was
// given.
CString PLATFORM_STDCALL NameAlarm(int deviceId, int type, int) {
  return Formatted(_T("alarm %d of %d"), type, deviceId);
}

TEST_F(FleetTextsTest, AlarmRecordingNamesItsCauses) {
  CVehicleBase* bus = registry_.FindVehicleByID(7).GetData();
  EXPECT_EQ(GetFileTypeEx(bus, 0, 3, 1), _T("[27001]"));
  EXPECT_EQ(GetFileTypeEx(bus, 2, 3, 1), _T(""));
  // 0x410201 sets the bits 0, 9, 16 and 22. Bits 9 and 16 are seven apart, as are the inputs Brake
  // and Horn, whose names come from the bus and follow the fixed texts.
  EXPECT_EQ(GetFileTypeEx(bus, 1, 0x410201, 1), _T("[31004]; [31171]; Brake; Horn"));
  EXPECT_EQ(GetFileTypeEx(nullptr, 1, -1, 1),
            _T("[31004]; [31013]; [31026]; [31005]; [31011]; [31024]; [31142]; [84119]; [31072]; ")
            _T("[31172]; [31173]; [31174]; [31175]; [31170]; [31171]"));
  // Bit 9 stands for an input, which has no name without a vehicle, so the general text for an
  // alarm remains.
  EXPECT_EQ(GetFileTypeEx(nullptr, 1, 0x200, 1), _T("[27002]"));

  // With 0 as the last argument, 11 is one alarm type and not a set of bits. This must be checked
  // before the callback is set, because afterwards the callback names the alarm.
  EXPECT_EQ(GetFileTypeEx(bus, 1, 11, 0), _T("[27002]"));
  SetFormatAlarmString(NameAlarm);
  EXPECT_EQ(GetFileTypeEx(bus, 1, 11, 0), _T("alarm 11 of 100"));
  // Without a vehicle the callback gets the device id 0.
  EXPECT_EQ(GetFileTypeEx(nullptr, 1, 11, 2), _T("alarm 11 of 0"));
  // Type 0 does not reach the callback and gives the general text.
  EXPECT_EQ(GetFileTypeEx(bus, 1, 0, 0), _T("[27002]"));
}

TEST_F(FleetTextsTest, DownloadFolderStaysBelowItsRoot) {
  fleet_.AddVehicle(8, "..\\..\\a:b", 1).AddDevice(102, "D102");
  fleet_.Load();
  const std::string full(32, 'n');
  // A known device gives the vehicle's name and its own number, an unknown one its number twice.
  // Characters that a folder name may not contain become underscores, so "../\t?" gives "..___".
  // Dots may stay beside other characters, but ".." alone becomes "__".
  const std::pair<std::string, std::string> cases[] = {
      {"D101", "Bus 7(D101)"}, {"10001", "10001(10001)"},  {"D102", ".._.._a_b(D102)"},
      {"..", "__(__)"},        {"../\t?", "..___(..___)"}, {full, full + '(' + full + ')'}};
  const test_files::TempFolder root;
  for (const auto& [idno, name] : cases) {
    _tagGPSFile file{.year = 2019, .month = 3, .day = 5, .channel = 'x'};
    FillField(file.devIdno, idno);
    const CString folder = GetDownFilePath(root.path().c_str(), &file);
    EXPECT_EQ(Utf8(folder), Utf8(root.path()) + name + "\\2019-03-05\\");
    // The call also creates the folder, including the level for the date.
    EXPECT_TRUE(test_files::IsFolder(folder.str())) << name;
  }
}

class WebUrlTest : public FleetTextsTest {
 protected:
  WebUrlTest() {
    // Differs from the server address dir.invalid, so that an address built from the wrong one is
    // noticed.
    LogInAt(_T("typed.invalid"));
    CMgrAppInfo::GetInstance()->SetAppInfo({.webPort = 88, .version = 1});
    Set(setting::kMapType, 3);

    FillField(alarm_.devIdno, "D101");
    GPSVehicleAlarmBody& body = alarm_.body;
    body.gps.speed = 655;
    // The two times differ in each part, since the pages do not agree on which of them they call
    // the start.
    body.time = test_fleet::GpsTime(2019, 9, 22, 11, 40, 31);
    body.startTime = test_fleet::GpsTime(2020, 1, 2, 3, 4, 5);
    body.info = -3;
    body.param1 = 11;
    body.param2 = 12;
    body.param4 = 14;
    body.secondType = 618;
    body.status = 0xFE;
    FillField(body.text1, "g \xBE\xA9");
    FillField(body.text2, "/a.jpg,/b c.jpg");
  }

  // An address without the server, which must be the expected one.
  static std::string Path(const CString& address) {
    constexpr std::string_view kServer = "http://dir.invalid:88";
    const std::string text = Utf8(address);
    // An address on another server is returned whole with a mark in front, so the comparison fails
    // and shows it.
    return text.starts_with(kServer) ? text.substr(kServer.size()) : "elsewhere: " + text;
  }

  // The device D101, as it is after the changes to the records.
  CDevBase* Device() {
    fleet_.Load();
    return registry_.FindDvsDeviceByID(101).GetData();
  }

  const CWebUrl& web_ = *CWebUrl::GetInstance();
  // Belongs to D101, the second device. A change here takes effect with the next Load, which
  // Device() performs.
  _tagGPSVehiDevRelation& relation_ = bus_.devices[1].relation;
  _GPSVehicleAlarm alarm_{};
};

TEST_F(WebUrlTest, ExpandsKnownKeysAndKeepsOthers) {
  // Keys are found in either case. A bracket that is never closed drops the rest, so "a[b" gives
  // "a", and one followed by another opening bracket is dropped up to there, so "[x[PORT]]" gives
  // "88]". Unknown keys, and device keys without a device, stay as they are.
  const std::pair<const char*, const char*> cases[] = {
      {"[http]|[Ip]|[PORT]|[LANG]|[MAPTYPE]|[SESSION]", "http|dir.invalid|88|en|3|"},
      {"a[b", "a"},
      {"a]b[]c", "a]b[]c"},
      {"[x[PORT]]", "88]"},
      {"[Other][guid][DevIdno]%s", "[Other][guid][DevIdno]%s"}};
  for (const auto& [pattern, address] : cases) {
    EXPECT_EQ(Utf8(web_.FormatWebUrl(Wide(pattern), nullptr)), address);
  }

  relation_.protocol = 6;
  relation_.factoryType = -2;
  FillField(relation_.devIdno, "D&1 01");
  FillField(bus_.info.idno, "Bus #7");
  // All three texts are escaped, but a blank becomes a plus sign only in the vehicle's name and
  // stays a blank under the other two keys.
  EXPECT_EQ(
      web_.FormatWebUrl(_T("[PROTOCOL]|[FACTORYTYPE]|[DEVIDNO]|[VEHINAME]|[VEHIIDNO]"), Device()),
      _T("6|-2|D%261 01|Bus+%237|Bus %237"));

  // The web address takes the place of the server's, and the port is written out even where it is
  // the default of https.
  CMgrAppInfo::GetInstance()->SetAppInfo({.webPort = 443, .webAddress = "web.invalid", .https = 1});
  EXPECT_EQ(web_.GetWebLogUrl(), _T("https://web.invalid:443/log.html"));
}

// Called by the library with the pointer given at registration, perhaps on a thread of its own,
// hence the atomic flag.
void TOLVANE_CALL RaiseFlag(int, void* flag) { *static_cast<std::atomic<bool>*>(flag) = true; }

TEST_F(WebUrlTest, SessionIsThatOfTheLogin) {
  const auto afterLogin = [&] {
    standin::Server server;
    server.Script({1, 1}, {.payload = standin::RedirectTo(0, "5e55104", 0)});
    std::atomic<bool> answered = false;
    TOLVANE_Initialize(0);
    // Registered before the login starts, so that the answer cannot come unnoticed.
    TOLVANE_RegLoginMsg(&answered, RaiseFlag);
    TOLVANE_LoginDirSvr("127.0.0.1", server.port(), "", "dispatcher", "", 0);
    WaitUntil([&] { return answered.load(); });
    const std::string address = Utf8(web_.FormatWebUrl(_T("s=[session]"), nullptr));
    // The library holds the address of a local flag, so it is logged out and shut down before the
    // lambda returns.
    TOLVANE_LogoutDirSvr();
    TOLVANE_UnInitialize();
    return address;
  };
  // The session outlives the login, and the other tests expect none.
  EXPECT_IN_NEW_RUN(afterLogin(), "s=5e55104");
}

TEST_F(WebUrlTest, PagesKnowOnlyTwoMaps) {
  // A geocoder of -1 leaves the choice to the map type, while any other value here overrides it.
  // The result is "2" for type 3 and "1" for the others: geocoder 0 with map 3 gives "1".
  const struct {
    int geocoder, map;
    LPCWSTR page;
  } cases[] = {{-1, 2, _T("1")}, {-1, 3, _T("2")}, {3, 2, _T("2")}, {0, 3, _T("1")}};
  for (const auto& c : cases) {
    Set(setting::kGeocoderMapType, c.geocoder);
    Set(setting::kMapType, c.map);
    EXPECT_EQ(web_.FormatWebUrl(_T("[TOMAP]"), nullptr), c.page) << c.geocoder << ' ' << c.map;
  }
}

TEST_F(WebUrlTest, PagesOfTheServer) {
  EXPECT_EQ(Path(web_.GetWebInfoManager(0)), "/vellgate/index.html?userSession=&lang=en&toMap=3");
  // With server version 0 and the argument 1 the address is that of the login page, with neither
  // language nor map in its query.
  CSvrVer::GetInstance()->SetSvrVer(0);
  EXPECT_EQ(Path(web_.GetWebInfoManager(1)), "/login.html?userSession=&ctype=1");
  EXPECT_EQ(Path(web_.GetBrellanOtherInfo(7)),
            "/vellgate/brellanManagement/VehicleStaffInfo.html?vehiId=7");
  EXPECT_EQ(Path(web_.GetSBAlarmFileMgr()),
            "/vellgate/ServerManagement/alarmAttachment.html?userSession=&lang=en");
  EXPECT_EQ(Path(web_.GetSvrLogoURL()), "/product/quarlix/install/logo.png");

  // The argument 2 selects the section MENU2. [HTTP_HEAD] stands for scheme, server and port
  // together, and a menu without a section gives an empty address.
  test_files::Write(AppFile(_T("customsetmenu.ini")), "[MENU2]\r\nUrl=[HTTP_HEAD]/m?l=[LANG]\r\n");
  EXPECT_EQ(Path(web_.GetResourceCatalog(2)), "/m?l=en");
  EXPECT_EQ(web_.GetResourceCatalog(1), _T(""));
}

TEST_F(WebUrlTest, PagesOfADeviceFollowItsProtocol) {
  // The factory type becomes a folder in the path.
  relation_.factoryType = 5;
  EXPECT_EQ(Path(web_.GetSetting(Device())),
            "/vellgate/deviceSetting/5/setting.html?lang=en&DevIDNO=D101&jsession=");

  const std::string folder = "/vellgate/deviceSetting/subiao/";
  const std::string query = ".html?jsession=&lang=en&DevIDNO=";
  Set(setting::kSubiaoDsmStatus, 0);
  // Without a device its key stays in the address, for whoever fills it in later.
  EXPECT_EQ(Path(web_.GetSBParamerConf(nullptr)), folder + "setting" + query + "[DEVIDNO]");
  EXPECT_EQ(Path(web_.GetSBQueryDevInfo(Device())), folder + "deviceInfo_shubiao" + query + "D101");

  Set(setting::kSubiaoDsmStatus, 1);
  // Extended protocol 2 adds "extra=1" to both pages, and the setting above adds "showDms=1" to
  // the parameter page alone.
  relation_.extendedProtocol = 2;
  EXPECT_EQ(Path(web_.GetSBQueryDevInfo(Device())),
            folder + "deviceInfo_shubiao" + query + "D101&extra=1");
  EXPECT_EQ(Path(web_.GetSBParamerConf(Device())),
            folder + "setting" + query + "D101&extra=1&showDms=1");
  // Protocol 3 gives "extra=2" on the information page, but for the parameters it leads to a page
  // of its own that gets neither addition.
  relation_.extendedProtocol = 3;
  EXPECT_EQ(Path(web_.GetSBQueryDevInfo(Device())),
            folder + "deviceInfo_shubiao" + query + "D101&extra=2");
  EXPECT_EQ(Path(web_.GetSBParamerConf(Device())), folder + "setting_guobiao" + query + "D101");
}

TEST_F(WebUrlTest, PagesOfAnAlarm) {
  // Here "armStartTime" is the record's time field and "time" its startTime; the next page passes
  // startTime as "armStartTime". The status byte 0xFE is read as signed and gives -2. The content
  // is escaped as UTF-8, whereas the other two pages pass the same text unescaped as their guid.
  EXPECT_EQ(Path(web_.GetDriverIdentification(&alarm_)),
            "/vellgate/EvidenceManagement/driver_identification.html?files=/a.jpg,/b c.jpg"
            "&alarmInfo=-3&armStartTime=2019-09-22 11:40:31&driverId=14&param1=11&param2=12"
            "&devIdno=D101&jsession=&lang=en&status=-2&time=2020-01-02 03:04:05&user=alice"
            "&content=g+%E4%BA%AC");
  EXPECT_EQ(Path(web_.GetEvidenceCenter(&alarm_)),
            "/vellgate/EvidenceManagement/index.html?guid=g 京&alarmType=618"
            "&armStartTime=2020-01-02 03:04:05&lang=en&mapType=3");

  const std::string handling =
      "/vellgate/EvidenceManagement/indexHandle.html?guid=g 京&beginTime=2020-01-02 03:04:05"
      "&alarmType=618&devIdno=";
  // The status in the address adds 2 for speech output and 1 for being online: 2 after this
  // change, 3 once device 100 is online as well, and 0 for an unknown device.
  relation_.modules |= device_module::kTextToSpeech;
  fleet_.Load();
  EXPECT_EQ(Path(web_.GetAlarmIntervention(&alarm_)),
            handling + "D101&vehiIdno=Bus+7&lang=en&toMap=2&status=2&speed=655&jsession=");
  registry_.FindDvsDeviceByID(100).SetOnline(1);
  EXPECT_NE(Path(web_.GetAlarmIntervention(&alarm_)).find("&status=3&"), std::string::npos);
  // For an unknown device the keys for its number and vehicle remain in the address.
  FillField(alarm_.devIdno, "X");
  EXPECT_EQ(
      Path(web_.GetAlarmIntervention(&alarm_)),
      handling + "[DEVIDNO]&vehiIdno=[VEHINAME]&lang=en&toMap=2&status=0&speed=655&jsession=");

  EXPECT_EQ(web_.GetDriverIdentification(nullptr) + web_.GetEvidenceCenter(nullptr) +
                web_.GetAlarmIntervention(nullptr),
            _T(""));
}

TEST_F(WebUrlTest, OutsideTextsCannotChangeTheAddress) {
  // The user name contains a key and a separator. The key must not be expanded, and the "&" must
  // be escaped, or the name would add a parameter of its own.
  LogInAt(_T("typed.invalid"), _T("a&b=[IP]"));
  FillField(alarm_.body.text2, "[SESSION][x&#%\"'<>\r\x7F");
  const std::string address = Path(web_.GetDriverIdentification(&alarm_));
  // The brackets pass through as plain text, even the one that is never closed, which in a pattern
  // would cut off the rest.
  EXPECT_NE(address.find("?files=[SESSION][x%26%23%25%22%27%3C%3E%0D%7F&alarmInfo="), address.npos)
      << address;
  EXPECT_NE(address.find("&user=a%26b=[IP]&content="), address.npos) << address;

  // Leaves no terminating zero in the whole record, so each text must end where its field does:
  // 259 characters for the files, 32 for the device and 256 for the content. The "&" searched for
  // below shows that nothing of the next field was read.
  std::memset(&alarm_, 'x', sizeof alarm_);
  const std::string unterminated = Path(web_.GetDriverIdentification(&alarm_));
  for (const auto& [name, size] : {std::pair("files=", 259), {"devIdno=", 32}}) {
    EXPECT_NE(unterminated.find(name + std::string(size, 'x') + '&'), unterminated.npos) << name;
  }
  EXPECT_TRUE(unterminated.ends_with("content=" + std::string(256, 'x')));
}

}  // namespace
