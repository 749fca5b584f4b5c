/*
 * Checks what a vehicle shows from the states of its devices: position, online and alarm texts,
 * address, and the end of its service. A test edits the fixture's bus record, makes a handle from
 * it, then pushes states or moves the frozen clock and reads the texts and numbers back. Time
 * limits are tried on both sides of their edge, which works only because the clock stands still in
 * between.
 */
#include "merova/storage/address_lookup.h"
#include "merova/storage/gps_convert.h"
#include "platform/clock.h"
#include "standins/ombrel/control.h"
#include "tests/model/model_test.h"

namespace {

using namespace std::chrono_literals;
using test_fleet::GpsTime;
using test_fleet::SetServer;
using test_fleet::State;

class VehicleStateTest : public ModelTest {
 protected:
  VehicleStateTest() { bus.AddDevice(10, "Video"); }
  void AddTracker() { bus.AddDevice(11, "Tracker").relation.modules = 0; }
  void ParkInBeijing() {
    _tagGPSVehicleGps& gps = bus.devices[0].state.emplace(State("Video")).gps;
    gps.longitude = 116'404'000;
    gps.latitude = 39'915'000;
  }

  test_fleet::Vehicle& bus = fleet.AddVehicle(1, "BUS");
};

TEST_F(VehicleStateTest, AStateGoesToTheVehicleAndToItsSender) {
  CVehicleFunc vehicle = bus.Make();
  const _GPSVehicleState own = State("VIDEO", GpsTime(2019, 9, 1));
  const _GPSVehicleState foreign = State("other", GpsTime(2019, 9, 2));
  EXPECT_EQ(vehicle.UpdateVehiRunning(&own, 1), 1);
  EXPECT_EQ(vehicle.UpdateVehiRunning(&own, 1), 1);
  // A sender that is not among the devices gives 0, yet the vehicle still takes the state, as its
  // time of 2 September shows. Updates match the sender in any case, while GetDevice needs the
  // exact id.
  EXPECT_EQ(vehicle.UpdateVehiRunning(&foreign, 1), 0);
  EXPECT_EQ(vehicle.UpdateVehiRunning(nullptr, 1), 0);
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kGpsTime), _T("2019-09-02 00:00:00"));
  EXPECT_EQ(vehicle.GetDevice("Video").GetVehiGps().time.day, 1u);
  EXPECT_FALSE(vehicle.GetDevice("VIDEO").IsValid());
}

TEST_F(VehicleStateTest, ShowsTheBetterOfTwoDevices) {
  struct Report {
    bool online, positioned;
    unsigned day;
  };
  // A position counts for more than being online, and being online for more than a later time. On
  // a full tie the second device is shown. With one device online and neither positioned, the
  // vehicle's own last state is shown.
  const struct {
    Report video, tracker;
    std::string shown;
  } cases[] = {
      {{true, true, 1}, {false, true, 2}, "Video"},
      {{false, true, 2}, {true, true, 1}, "Tracker"},
      {{true, false, 2}, {false, true, 1}, "Tracker"},
      {{false, true, 1}, {true, false, 2}, "Video"},
      {{true, false, 1}, {false, false, 2}, "own"},
      {{false, false, 2}, {false, true, 1}, "Tracker"},
      {{true, true, 2}, {true, true, 1}, "Video"},
      {{true, true, 1}, {true, true, 1}, "Tracker"},
      {{false, false, 2}, {false, false, 1}, "Video"},
  };
  AddTracker();
  const auto fill = [](test_fleet::Device& device, const Report& report) {
    device.relation.online = report.online;
    device.state = State(device.relation.devIdno, GpsTime(2019, 9, report.day));
    // A latitude of 0 is enough to count as having no position.
    if (!report.positioned) device.state->gps.latitude = 0;
  };
  const _GPSVehicleState own = State("own");
  for (const auto& row : cases) {
    fill(bus.devices[0], row.video);
    fill(bus.devices[1], row.tracker);
    CVehicleFunc vehicle = bus.Make();
    // Sent under an id that no device has, so it reaches the vehicle and neither device.
    vehicle.UpdateVehiRunning(&own, 1);
    EXPECT_EQ(vehicle.GetVehiRunning()->devIdno, row.shown) << &row - cases;
  }
}

TEST_F(VehicleStateTest, OnlineAndStateTextsNameTwoDevicesThatDiffer) {
  AddTracker();
  CVehicleFunc vehicle = bus.Make();
  const auto texts = [&] {
    return Utf8(vehicle.GetDevStr(vehicle_text::kOnline) + _T(" ") +
                vehicle.GetDevStr(vehicle_text::kState));
  };
  vehicle.GetDevice("Tracker").SetOnline(1);
  // The online device comes first, although it was added second.
  EXPECT_EQ(texts(), "[20012](Tracker),[19994](Video) [20012](Tracker),[19994](Video)");
  _GPSVehicleState inAlarm = State("Tracker");
  inAlarm.gps.status1 |= gps_status1::kUnroutedAlarm;
  vehicle.UpdateVehiRunning(&inAlarm, 1);
  EXPECT_EQ(texts(), "[20012](Tracker),[19994](Video) [19993](Tracker),[19994](Video)");
  vehicle.SetOnline(1);
  // With the vehicle itself online the names go, and the one alarm speaks for the whole vehicle.
  EXPECT_EQ(texts(), "[20012] [19993]");
}

TEST_F(VehicleStateTest, AVehicleWithThreeDevicesIsCalledOnlineWhenOneIs) {
  AddTracker();
  bus.AddDevice(12, "Radio");
  const CVehicleFunc vehicle = bus.Make();
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kOnline), _T("[19994]"));
  vehicle.GetDevice("Radio").SetOnline(1);
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kOnline), _T("[20012]"));
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kState), _T("[20012]"));
}

TEST_F(VehicleStateTest, AMissingDiskCountsOnlyAfterEnoughTimeAndStates) {
  AddTracker();
  CVehicleFunc vehicle = bus.Make();
  const auto push = [&](const char* idno, int times, uint32_t flags = 0) {
    _GPSVehicleState state = State(idno);
    state.gps.status1 |= flags;
    while (times-- > 0) vehicle.UpdateVehiRunning(&state, 0);
    return vehicle.GetData()->CheckStatusTimeout();
  };
  // The tracker has no modules, so its states do not start the wait.
  EXPECT_EQ(push("Tracker", 1), 1);
  EXPECT_EQ(push("Video", 3), 0);
  test_clock::Advance(180s);
  // 180 seconds have passed, but only three states from Video. Its fourth ends the wait.
  EXPECT_EQ(push("Tracker", 1), 0);
  EXPECT_EQ(push("Video", 1), 1);

  // A state with this bit set starts the wait over. Five states follow without it, but at 179.999
  // seconds the time is still short.
  EXPECT_EQ(push("Video", 1, 1 << 8), 1);
  EXPECT_EQ(push("Video", 4), 0);
  test_clock::Advance(179'999ms);
  EXPECT_EQ(push("Video", 1), 0);
}

TEST_F(VehicleStateTest, OnlyTheCopyForTheMapHasItsCoordinates) {
  ParkInBeijing();
  const CVehicleFunc vehicle = bus.Make();
  Set(setting::kMapType, map_type::kBd09);
  _GPSVehicleState onMap{};
  EXPECT_EQ(vehicle.GetVehiMapRunning(&onMap), 1);
  EXPECT_STREQ(onMap.devIdno, "Video");
  // Moved by 12,627 millionths of a degree for the map, while the vehicle's own position stays as
  // it was.
  EXPECT_EQ(onMap.gps.longitude, 116'416'627);
  EXPECT_EQ(vehicle.GetVehiGps().longitude, 116'404'000);
}

TEST_F(VehicleStateTest, ShowsTheCoordinatesUntilTheAddressIsFound) {
  constexpr WCHAR kStreet[] = _T("Wangfujing Street, Dongcheng, Beijing");
  ParkInBeijing();
  CVehicleFunc vehicle = bus.Make();
  Set(setting::kAddressCache, 0);
  CGPSAddreeParseManager& lookup = *CGPSAddreeParseManager::GetInstance();
  ASSERT_EQ(lookup.Init(), 1);
  // Asking for the address is what starts the lookup, so this must come before the wait below.
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kAddress), _T("39.915000,116.404000"));
  EXPECT_TRUE(WaitUntil([] { return OMBREL_UnansweredCount() == 0; }));
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kCity), _T("Beijing"));
  EXPECT_EQ(vehicle.GetDevice("Video").GetDevStr(device_text::kAddress), kStreet);

  // The found city replaces this one again, and the answers stay after the lookup is freed.
  vehicle.SetGPSCity(_T("where it was before"));
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kAddress), kStreet);
  lookup.Free();
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kAddress), kStreet);
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kCity), _T("Beijing"));
}

TEST_F(VehicleStateTest, AnAddressOutlivesFailingLookupsForAMinute) {
  bus.devices[0].state = State("Video");
  CVehicleFunc vehicle = bus.Make();
  vehicle.SetGPSAddress(_T("street"));
  vehicle.SetGPSCity(_T("city"));
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kAddress), _T("street"));
  test_clock::Advance(59'999ms);
  // Reading the address does not renew it, or it would still be there a millisecond later.
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kAddress), _T("street"));
  test_clock::Advance(1ms);
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kAddress), _T("22.543210,113.943210"));
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kCity), _T("[20085]"));

  vehicle.SetGPSAddress(_T("street"));
  // The success in the middle starts the count again, so only two failures in a row stand here.
  // The third drops the address.
  for (const int succeeded : {0, 0, 1, 0, 0}) vehicle.SetParseAddressSuc(succeeded);
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kAddress), _T("street"));
  EXPECT_EQ(vehicle.GetDevInt(vehicle_int::kAddressParsed), 0);
  vehicle.SetParseAddressSuc(0);
  EXPECT_EQ(vehicle.GetDevStr(vehicle_text::kAddress), _T("22.543210,113.943210"));
}

TEST_F(VehicleStateTest, ReportsALostPositionOnlyPastTheLimit) {
  bus.devices[0].state = State("Video", GpsTime(2019, 9, 19, 12));
  const CVehicleFunc vehicle = bus.Make();
  _tagGPSTime time{};
  int seconds = -1;
  // Exactly 72 hours is not past the limit, and the outputs are left alone.
  EXPECT_EQ(vehicle.GetLostInfo(time, seconds), 0);
  EXPECT_EQ(seconds, -1);
  test_clock::Advance(1s);
  EXPECT_EQ(vehicle.GetLostInfo(time, seconds), 1);
  EXPECT_EQ(seconds, 72 * 3600 + 1);
  EXPECT_EQ(time.day, 19u);
}

TEST_F(VehicleStateTest, WorksOutTheEndOfServiceForOlderServers) {
  SetServer({.v7 = false});
  constexpr int kDay = 86'400;
  // The count is the whole days plus one, away from zero: 7 days give 8, a second less gives 7, an
  // hour ago gives -1. Extra time moves the end first: four months and two days from an hour ago
  // is 123 days and 23 hours ahead, so 124. Negative months are ignored but negative days are not,
  // hence -3 in the last row.
  const struct {
    int offset;
    int8_t months, days;
    int validity, daysLeft;
    std::string text;
  } cases[] = {
      {7 * kDay, 0, 0, 1, 8, "x"},
      {7 * kDay - 1, 0, 0, 16, 7, "x,[10085]7[68029]"},
      {0, 0, 0, 16, 0, "x,[10085]0[68029]"},
      {-3600, 0, 0, 256, -1, "x,[10082]1[68029]"},
      {-3600, 4, 2, 1, 124, "x"},
      {-3600, -4, -2, 256, -3, "x,[10082]3[68029]"},
  };
  CVehicleFunc vehicle = bus.Make();
  for (const auto& row : cases) {
    bus.info.term = {1, 0, row.months, row.days,
                     static_cast<uint32_t>(platform::UnixTime() + row.offset)};
    // One vehicle serves all rows, so each term must fully replace the one before.
    vehicle.SetDevInfo(&bus.info);
    int state = 0;
    int days = 0;
    vehicle.GetConstsStatus(state, days);
    CString text = _T("x");
    vehicle.FormatCostsStatus(text);
    EXPECT_EQ(std::tuple(state, days, Utf8(text)),
              std::tuple(row.validity, row.daysLeft, row.text));
    EXPECT_EQ(vehicle.GetDevice("Video").GetConstsStatus(), row.validity);
  }

  // 395 days back is 23 August 2018, and 13 calendar months from there end on 23 September 2019, a
  // day ahead of the clock. The 26 hours below go past that.
  bus.info.term = {0, 13, 0, 0, static_cast<uint32_t>(platform::UnixTime() - 395 * kDay)};
  vehicle.SetDevInfo(&bus.info);
  EXPECT_EQ(vehicle.GetDevInt(vehicle_int::kValidity), 1);
  EXPECT_EQ(vehicle.GetDevInt(vehicle_int::kPeriodExpired), 0);
  test_clock::Advance(26h);
  EXPECT_EQ(vehicle.GetDevInt(vehicle_int::kPeriodExpired), 1);
}

TEST_F(VehicleStateTest, TakesTheServiceStateFromV7Servers) {
  const struct {
    int8_t state;
    std::string costs;
    int filterFlag;
  } cases[] = {{0, "x", 0x1},
               {1, "[20040]", 0x200},
               {2, "[10082]", 0x400},
               {3, "[10096]", 0x800},
               {5, "[33114]:5", 0}};
  for (const auto& [state, costs, filterFlag] : cases) {
    bus.info.serviceState = state;
    const CVehicleFunc vehicle = bus.Make();
    CString text = _T("x");
    // State 0 keeps the text that is passed in, and the others replace it. A state without a text
    // of its own, such as 5, is shown with its number.
    vehicle.FormatCostsStatus(text);
    EXPECT_EQ(Utf8(text), costs);
    EXPECT_EQ(vehicle.GetData()->IsMatchFilter(0x10, 0, filterFlag), filterFlag != 0);
    // All the other flags together must not match. For state 5 that means every flag there is.
    EXPECT_EQ(vehicle.GetData()->IsMatchFilter(0x10, 0, ~filterFlag), 0);
    EXPECT_EQ(vehicle.GetData()->IsMatchFilter(0x1, 0, filterFlag), 0);
  }
  // The bus still has service state 5 from the last row, so the device's flag takes precedence
  // over it.
  bus.devices[0].relation.costFlag = 1;
  CString text;
  bus.Make().FormatCostsStatus(text);
  EXPECT_EQ(text, _T("[16167]"));
}

}  // namespace
