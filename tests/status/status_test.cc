/*
 * Implements the shared fixture. The constructor prepares the server, the host callback and the
 * fleet, but leaves the registry empty until a test calls Load, so vehicle() and device() must not
 * be used before that. Shields and vehicles live in singletons that outlast a test, which is why
 * the destructor clears both.
 */
#include "tests/status/status_test.h"

#include "merova/model/alarm_shield.h"
#include "merova/settings/host_callbacks.h"

namespace {

CString PLATFORM_STDCALL AlarmName(int /*deviceId*/, int type, int /*reserved*/) {
  return Formatted(_T("T%d"), type);
}

}  // namespace

StatusTest::StatusTest() : gps_(test_fleet::State("D100").gps) {
  gps_.status1 = Bits({0, 31});
  test_fleet::SetServer();
  SetFormatAlarmString(AlarmName);
  fleet_.AddGroup(1, "Depot");
  fleet_.AddVehicle(10, "BUS-10", 1).AddDevice(100, "D100");
}

StatusTest::~StatusTest() {
  Shield({});
  CVehicleBaseMgr::GetInstance()->FreeDevInfo();
}

void StatusTest::Shield(std::initializer_list<int> types) {
  CVMgrDeviceUserAlarmShield::GetInstance()->SetListAlarmShield(types.begin(),
                                                                static_cast<int>(types.size()));
}

void StatusTest::Load() {
  // Empties the registry first, so a second Load shows the changed records. Pointers from before
  // should be fetched again.
  CVehicleBaseMgr::GetInstance()->FreeDevInfo();
  fleet_.Load();
}

CVehicleBase* StatusTest::vehicle() {
  return CVehicleBaseMgr::GetInstance()->FindVechicleFromDevID(100).GetData();
}

CDevBase* StatusTest::device(int id) { return vehicle()->FindDevByID(id); }

// Replaces the position data of a default state, so the id always matches the device.
void StatusTest::Report(const char* idno, const _tagGPSVehicleGps& gps) {
  _GPSVehicleState state = test_fleet::State(idno);
  state.gps = gps;
  vehicle()->UpdateVehiRunning(&state, /*checkTime=*/0);
}

std::string StatusTest::Taken() {
  CString all = std::exchange(status_, {}) + _T('|') + std::exchange(alarm_, {}) + _T('|') +
                std::exchange(extra_, {});
  return Utf8(all.TrimRight(_T('|')));
}

std::string StatusTest::Composed(CDevBase* device, int stop) {
  parser_.FormatStatus2String(device, status_, alarm_, extra_, /*showTemperature=*/1, stop);
  return Taken();
}
