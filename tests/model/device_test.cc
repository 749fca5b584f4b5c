#include <climits>
#include <cstring>

#include "merova/model/device_kinds.h"
#include "tests/model/model_test.h"

namespace {

using namespace std::chrono_literals;
using test_fleet::Device;
using test_fleet::GpsTime;
using test_fleet::SetServer;
using test_fleet::State;
using Relation = _tagGPSVehiDevRelation;
using Ints = std::map<int, int>;

using DeviceTest = ModelTest;

// The tests place texts by offset, so that they cannot share a mistake with the record's fields.
void Put(Relation& relation, size_t offset, std::string_view bytes) {
  std::memcpy(reinterpret_cast<char*>(&relation) + offset, bytes.data(), bytes.size());
}

TEST_F(DeviceTest, EachFieldShowsInExactlyItsIntegerProperties) {
  const CDevFunc blank = Device().Make();
  EXPECT_EQ(ChangedInts(CDevFunc(), blank),
            (Ints{{2, 1}, {5, 1}, {7, 1}, {8, 1}, {13, 1}, {48, 1}, {51, 1}}));

  const std::pair<Relation, Ints> cases[] = {
      {{.id = 7, .attribute = 9, .isMain = 2, .online = 5}, {{1, 7}, {4, 9}, {15, 5}, {54, 1}}},
      {{.channelList = "2,5,2", .inputList = "1,,3"}, {{2, 2}, {5, 3}, {8, 3}}},
      {{.attributeByte = -2, .diskType = -3, .loginType = -4, .costFlag = 1},
       {{11, -3}, {12, -2}, {70, 1}, {111, -4}}},
      {{.costFlag = 2}, {}},
      {{.devType = 2, .protocol = 2}, {{3, 2}, {9, 2}, {50, 1}}},
      {{.devType = 3}, {{3, 3}, {49, 1}}},
      {{.devType = 4}, {{3, 4}, {52, 1}}},
      {{.devType = 10}, {{3, 10}, {79, 1}}},
      {{.factoryType = 27}, {{10, 27}, {72, 1}}},
      {{.protocol = 6, .factoryDevType = 3},
       {{9, 6}, {21, 1}, {53, 1}, {69, 1}, {72, 1}, {110, 3}}},
      {{.modules = 1, .protocol = 6, .factoryType = 23},
       {{9, 6}, {10, 23}, {21, 1}, {43, 1}, {53, 1}, {55, 1}, {68, 1}, {71, 1}, {72, 1}}},
      {{.extendedProtocol = 1}, {{74, 1}, {75, 1}, {77, 1}}},
      {{.extendedProtocol = 2}, {{75, 2}, {76, 1}, {77, 1}}},
      {{.extendedProtocol = 3}, {{75, 3}, {77, 1}, {78, 1}}},
  };
  for (const auto& [relation, ints] : cases) {
    EXPECT_EQ(ChangedInts(blank, Device{relation}.Make()), ints);
  }

  const int idOfModule[] = {55, 60, 61, 59, 62, 56, 57, 63, 58, 64, 65};
  for (int bit = 0; bit < std::ssize(idOfModule); ++bit) {
    EXPECT_EQ(ChangedInts(blank, Device{{.modules = 1u << bit}}.Make()),
              (Ints{{idOfModule[bit], 1}}));
  }

  int id = 22;
  for (const int8_t type :
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 20, 21, 22, 24}) {
    Ints expected{{9, 1}, {10, type}, {20, 1}, {id++, 1}, {68, 1}};
    if (type == 9 || type == 16 || type == 17 || type > 20) expected[72] = 1;
    EXPECT_EQ(ChangedInts(blank, Device{{.protocol = 1, .factoryType = type}}.Make()), expected);
  }
}

TEST_F(DeviceTest, OlderServersReportFewerModulesAndNoChannelStates) {
  const CDevFunc device = Device{{.modules = 1 << 7, .unusableChannels = SHRT_MIN | 2}}.Make();
  EXPECT_EQ(device.IsChannelStatus(1), 0);
  EXPECT_EQ(device.IsChannelPTZStatus(1), 1);
  for (const int index : {0, 16, 33, -1}) EXPECT_EQ(device.IsChannelStatus(index), 1) << index;

  SetServer({.v7 = false});
  EXPECT_EQ(device.IsChannelStatus(1), 1);
  for (const int id : {55, 56, 57, 58}) EXPECT_EQ(device.GetDevInt(id), 1) << id;
  EXPECT_EQ(device.GetDevInt(device_int::kModuleBit7), 0);
}

TEST_F(DeviceTest, TextsComeFromTheRecordAndFromItsVehicle) {
  test_fleet::Vehicle& vehicle = fleet.AddVehicle(1, "BUS");
  vehicle.AddDevice(10, "MAIN");
  Device& second = vehicle.AddDevice(11, "SECOND");
  second.state = State("SECOND");
  for (const auto& [offset, text] : std::map<size_t, std::string>{{68, "139"},
                                                                  {277, "\1"},
                                                                  {536, "door"},
                                                                  {664, "cabin"},
                                                                  {728, "e1"},
                                                                  {744, "e2"},
                                                                  {760, "e3"},
                                                                  {776, "e4"},
                                                                  {792, "AB"},
                                                                  {866, "C"},
                                                                  {900, "info"}}) {
    Put(second.relation, offset, text);
  }
  fleet.Load();

  CDevFunc device = registry.FindDvsDeviceByID(11);
  device.SetIPPort(0x0201A8C0, 80);
  // The main device has four channels, and one input in its empty list.
  EXPECT_EQ(Texts(device), (std::map<int, std::string>{{1, "BUS"},
                                                       {2, "SECOND"},
                                                       {3, "[10004]5"},
                                                       {4, "139"},
                                                       {5, "IO_ 2"},
                                                       {6, "cabin"},
                                                       {7, "e1"},
                                                       {8, "e2"},
                                                       {9, "e3"},
                                                       {10, "e4"},
                                                       {11, "ABC"},
                                                       {12, "info"},
                                                       {13, "192.168.1.2"},
                                                       {14, "22.543210,113.943210"},
                                                       {16, "door"},
                                                       {17, "[19994]"},
                                                       {18, "2019-09-22 11:40:31"},
                                                       {19, "(1)[31001]"}}));
  EXPECT_EQ(device.GetDevInt(device_int::kPort), 80);

  registry.FreeDevInfo();
  EXPECT_EQ(device.GetDevStr(device_text::kChannelName, 0), _T("[10004]1"));
  EXPECT_EQ(device.GetDevStr(device_text::kInputName, 0), _T(""));
}

TEST_F(DeviceTest, AnOnlyDeviceStartsAtTheFirstChannelEvenUnflagged) {
  fleet.AddVehicle(1, "BUS").AddDevice(10, "D").relation.isMain = 0;
  fleet.Load();
  EXPECT_EQ(registry.FindDvsDeviceByID(10).GetDevStr(device_text::kChannelName, 0), _T("[10004]1"));
}

TEST_F(DeviceTest, EachKindReadsItsOwnLayout) {
  Device recorder;
  Put(recorder.relation, 277, "\2");
  Put(recorder.relation, 472, "ninth");
  Put(recorder.relation, 696, "third");
  Put(recorder.relation, 808, "other");
  Put(recorder.relation, 824, "extra");
  const CDevFunc mdvr = recorder.Make();
  EXPECT_STREQ(mdvr.GetData()->GetRuntimeClass()->m_lpszClassName, "CDevMDVR");
  EXPECT_EQ(mdvr.GetDevStr(device_text::kOwnInputName, 8), _T("ninth"));
  EXPECT_EQ(mdvr.GetDevStr(device_text::kOwnInputName, 12), _T("IO_ 13"));
  EXPECT_EQ(mdvr.GetDevStr(device_text::kOwnInputName, -2), _T("IO_ -1"));
  EXPECT_EQ(mdvr.GetDevStr(device_text::kSensorName, 2), _T("[39600]3"));
  EXPECT_EQ(static_cast<CDevMDVR*>(mdvr.GetData())->GetOtherStatusText(), _T("other"));
  EXPECT_EQ(static_cast<CDevMDVR*>(mdvr.GetData())->GetExtraStatusText(), _T("extra"));

  Device server{{.devType = 3}};
  Put(server.relation, 708, "twelfth");
  Put(server.relation, 772, "fourth");
  Put(server.relation, 788, "one");
  Put(server.relation, 804, "two");
  Put(server.relation, 821, "\xFF");
  const CDevFunc dvs = server.Make();
  EXPECT_EQ(dvs.GetDevStr(device_text::kOwnInputName, 11), _T("twelfth"));
  EXPECT_EQ(dvs.GetDevStr(device_text::kOwnInputName, 2), _T("IO_3"));
  EXPECT_EQ(dvs.GetDevStr(device_text::kSensorName, 3), _T("fourth"));
  EXPECT_EQ(dvs.GetDevStr(device_text::kSensorName, 4), _T("[39600]5"));
  EXPECT_EQ(dvs.GetData()->GetDvrStatusText1() + dvs.GetData()->GetDvrStatusText2(), _T("onetwo"));

  Device terminal;
  Put(terminal.relation, 276, "\2a");
  Put(terminal.relation, 296, "b");
  Put(terminal.relation, 376, "c");
  Put(terminal.relation, 632, "\1");
  const CDevFunc held = terminal.Make();
  const CDevMoblie& mobile = *held.GetData();
  EXPECT_EQ(mobile.GetMobileNetText() + mobile.GetMobileStatusText1() +
                mobile.GetMobileStatusText2() + mobile.GetMobileStatusText3() +
                mobile.GetMobileModeText(),
            _T("[20063]abc[20061]"));
}

TEST_F(DeviceTest, TextsWithoutTerminatorEndWithTheirField) {
  Device full;
  std::memset(&full.relation, '7', sizeof(full.relation));
  const CDevFunc device = full.Make();
  EXPECT_EQ(device.GetIDNOForChar(), std::string(32, '7'));
  EXPECT_EQ(device.GetSimForChar(), std::string(16, '7'));
  EXPECT_EQ(device.GetDevStr(device_text::kInfo).GetLength(), 53);
  EXPECT_EQ(device.GetDevStr(device_text::kExtStatus5).GetLength(), 18);
}

TEST_F(DeviceTest, KeepsTheFirstStateAndThenOnlyNewerOnes) {
  CDevFunc device = Device().Make();
  const _GPSVehicleState undated = State("D", {});
  const _GPSVehicleState december = State("D", GpsTime(2018, 12, 31, 23, 59, 59));
  const _GPSVehicleState january = State("D", GpsTime(2019, 1, 1));
  EXPECT_EQ(device.UpdateVehiRunning(nullptr, 0), 0);
  EXPECT_EQ(device.UpdateVehiRunning(&undated, 1), 1);
  EXPECT_EQ(device.UpdateVehiRunning(&january, 1), 1);
  device.SetUpdateVehiRunning(1);
  EXPECT_EQ(device.UpdateVehiRunning(&january, 1), 0);
  EXPECT_EQ(device.UpdateVehiRunning(&december, 1), 0);
  EXPECT_EQ(device.GetDevInt(device_int::kUpdated), 0);
  EXPECT_EQ(device.UpdateVehiRunning(&december, 0), 1);
  EXPECT_EQ(device.GetDevInt(device_int::kUpdated), 1);
  EXPECT_EQ(device.GetDevInt(device_int::kHasGpsTime), 1);

  const _GPSVehicleState timeOnly{.gps = {.time = january.gps.time}};
  device.UpdateVehiRunning(&timeOnly, 1);
  EXPECT_EQ(device.GetDevInt(device_int::kHasGpsTime), 0);
}

TEST_F(DeviceTest, IsLostOnceSilentForLongerThanTheLimit) {
  CDevFunc device = Device{.state = State("D", GpsTime(2019, 9, 19, 12))}.Make();
  _tagGPSTime time{};
  int seconds = 0;
  EXPECT_EQ(device.GetDevInt(device_int::kLongOffline), 0);
  EXPECT_EQ(device.GetLostInfo(time, seconds), 0);
  EXPECT_EQ(seconds, 72 * 3600);
  EXPECT_EQ(device.GetData()->IsOnlineToday(), 0);
  EXPECT_EQ(device.GetData()->IsOnlineThisMonth(), 1);

  test_clock::Advance(1s);
  EXPECT_EQ(device.GetDevInt(device_int::kLongOffline), 1);
  EXPECT_EQ(device.GetLostInfo(time, seconds), 1);
  EXPECT_EQ(time.day, 19u);
  EXPECT_EQ(device.GetLostInfoEx(time, seconds, 0), 0);

  device.SetOnline(1);
  EXPECT_EQ(device.GetDevInt(device_int::kLongOffline), 0);
  device.SetOnline(0);
  Set(setting::kDeviceLostHours, 0);
  EXPECT_EQ(device.GetDevInt(device_int::kLongOffline), 0);
}

TEST_F(DeviceTest, RefusesVideoOnAMeteredNetworkWithAFlowAlarm) {
  Device recorder{{.modules = device_module::kVideo}, State("D")};
  recorder.state->gps.status2 = 1 << 11;
  int reason = 0;
  EXPECT_EQ(recorder.Make().IsEnableOpenVedio(reason), 0);
  EXPECT_EQ(reason, 2);
  recorder.state->gps.networkType = 1;
  EXPECT_EQ(recorder.Make().IsEnableOpenVedio(reason), 1);
  EXPECT_EQ(Device().Make().IsEnableOpenVedio(reason), 0);
  EXPECT_EQ(reason, 1);
}

TEST_F(DeviceTest, KeepsTwoPtzMasks) {
  CDevFunc device = Device().Make();
  device.SetPTZStatus(14, 33);
  device.SetPTZStatus(16, 1);
  device.SetPTZStatus(16, 2);
  device.SetPTZStatus(17, 1);
  EXPECT_EQ((Ids{device.GetPTZStatus(0, 1), device.GetPTZStatus(0, 2), device.GetPTZStatus(1, 1),
                 device.GetPTZStatus(1, 2), device.GetPTZStatus(2, 1)}),
            (Ids{1, 0, 0, 1, 0}));
  device.SetPTZStatus(15, 1);
  EXPECT_EQ(device.GetPTZStatus(0, 1), 0);
}

TEST_F(DeviceTest, EveryHolderHasExactlyOneReference) {
  CDevFunc device = Device().Make();
  const CDevBase& object = *device.GetData();
  device = device.GetData();
  const CDevFunc& same = device;
  device = same;
  EXPECT_EQ(object.ReferenceCount(), 1);

  CVehicleFunc vehicle = fleet.AddVehicle(1, "BUS").Make();
  vehicle.AddDevice(device.GetData());
  vehicle.AddDevice(nullptr);
  device.SetDevVehicleHandle(vehicle.GetData());
  vehicle.GetData()->SetDevList(vehicle.GetData()->GetDevList());
  EXPECT_EQ(object.ReferenceCount(), 2);
  EXPECT_EQ(device.GetDevVehicleHandle(), vehicle.GetData());

  vehicle.ReleaseData();
  EXPECT_FALSE(vehicle.IsValid());
  EXPECT_EQ(object.ReferenceCount(), 1);
  EXPECT_EQ(device.GetDevVehicleHandle(), nullptr);
}

TEST_F(DeviceTest, AGroupsNameHasATailOnlyInUtf8) {
  _tagGPSDEVGroup& record = fleet.AddGroup(1, std::string(32, 'a'));
  FillField(record.nameTail, std::string(48, 'b'));
  record.level = -1;
  fleet.Load();
  const CDevGroup* group = registry.FindDvsGroupByID(1);
  char bytes[81];
  COMMONGROUP_GetUTFGroupName(group, bytes);
  EXPECT_EQ(bytes, std::string(32, 'a') + std::string(48, 'b'));
  EXPECT_EQ(Utf8(COMMONGROUP_GetGroupName(group)), bytes);
  EXPECT_EQ(COMMONGROUP_GetGroupLevel(group), -1);

  SetVariant(variant::kAnsiGroupNames);
  COMMONGROUP_GetUTFGroupName(group, bytes);
  EXPECT_EQ(bytes, std::string(31, 'a'));
  EXPECT_EQ(COMMONGROUP_GetGroupName(group).GetLength(), 32);
  EXPECT_EQ(COMMONGROUP_GetGroupImage(nullptr), 1);
}

}  // namespace
