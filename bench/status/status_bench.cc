#include <algorithm>
#include <cstdio>
#include <random>
#include <thread>

#include "bench/support/ratio.h"
#include "merova/status/gps_status_parse.h"
#include "merova/storage/address_lookup.h"
#include "standins/ombrel/control.h"
#include "tests/support/english_host.h"
#include "tests/support/fleet_builder.h"

namespace {

constexpr int kVehicles = 10'000;
constexpr int kGroups = 200;

// Of ten vehicles six move, three are parked, and one moves with three alarms.
_GPSVehicleState StateOf(int id) {
  constexpr uint32_t kGoodDiskAndSignal = 1u << 8 | 4u << 10;
  constexpr uint32_t kFourChannelsRecording = 0xFu << 8;
  constexpr uint32_t kOverspeedAndFatigue = 1u << 4 | 1u << 5;

  _GPSVehicleState state = test_fleet::State(test_fleet::DeviceIdno(id));
  _tagGPSVehicleGps& gps = state.gps;
  gps.longitude += id * 8;
  gps.mileage = 1'000'000 + id * 997;
  gps.satellites = 5 + id % 8;
  gps.status1 |= kGoodDiskAndSignal;
  gps.status2 = gps_status2::kRecordingExpected;
  gps.status3 = kFourChannelsRecording;
  if (id % 10 < 3) {
    gps.status1 |= gps_status1::kStopped;
    gps.multiUse.stoppedSeconds = id;
    return state;
  }
  gps.status1 |= gps_status1::kAccOn;
  gps.speed = 100 + id % 900;
  gps.direction = id % 360;
  if (id % 10 == 9) {
    gps.alarmWord = kOverspeedAndFatigue;
    gps.status2 |= gps_status2::kVideoLost;
    gps.extensionType = gps_extension::kVideo;
    gps.extension.video.lostChannels = 0b101;
  }
  return state;
}

// In random order.
std::vector<CDevBase*> LoadDevices() {
  test_host::StartInEnglish();
  test_fleet::SetServer();
  test_fleet::Fleet fleet = test_fleet::UniformFleet(kVehicles, kGroups);
  for (test_fleet::Vehicle& vehicle : fleet.vehicles) {
    _tagGPSVehiDevRelation& relation = vehicle.devices[0].relation;
    relation.diskType = 1;
    FillField(relation.sim, "13800138000");
    vehicle.info.details.mdvr.inputCount = 4;
  }
  fleet.Load();

  std::vector<CDevBase*> devices;
  for (int id = 1; id <= kVehicles; ++id) {
    CVehicleFunc vehicle = CVehicleBaseMgr::GetInstance()->FindVechicleFromDevID(id);
    const _GPSVehicleState state = StateOf(id);
    vehicle.UpdateVehiRunning(&state, 0);
    vehicle.SetDriverNameEx(_T("Li Ming"));
    devices.push_back(vehicle.GetData()->GetMainDev());
  }
  std::ranges::shuffle(devices, std::mt19937());
  return devices;
}

const std::vector<CDevBase*>& Devices() {
  static const std::vector<CDevBase*> devices = LoadDevices();
  return devices;
}

CString StatusOf(CDevBase* device) {
  CString status, alarm, extra;
  CGPSStatusParse(device->GetVehiGps()).FormatStatus2String(device, status, alarm, extra, 1, 0);
  return status;
}

CString TooltipOf(CDevBase* device) {
  return CGPSStatusParse(device->GetVehiGps()).GetVehicleRunningStaus(device, 0, 0, 0, {});
}

// Only when the text holds `expected`, so that no empty work is measured.
void Measure(benchmark::State& state, CString (*textOf)(CDevBase*), TextArg expected) {
  const std::vector<CDevBase*>& devices = Devices();
  if (textOf(devices.back()).Find(expected) < 0) return state.SkipWithError("a text is wrong");
  size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(textOf(devices[next++ % kVehicles]));
}

void StatusText(benchmark::State& state) { Measure(state, StatusOf, _T("ACC o")); }

void Tooltip(benchmark::State& state) {
  const std::vector<CDevBase*>& devices = Devices();
  CGPSAddreeParseManager& lookup = *CGPSAddreeParseManager::GetInstance();
  lookup.Init();
  for (CDevBase* device : devices) device->GetGPSAddress();
  while (OMBREL_UnansweredCount() > 0) std::this_thread::yield();
  Measure(state, TooltipOf, _T("Shenzhen"));
  lookup.Free();
}

void OneSnprintf(benchmark::State& state) {
  const char* label = "Satellites";
  benchmark::DoNotOptimize(label);
  char text[64];
  int number = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(text, sizeof(text), "%s:%d", label, number++ % 16));
  }
}

const bench::Ratio kStatusRow("status-text", 50, StatusText, OneSnprintf);
const bench::Ratio kTooltipRow("tooltip", 250, Tooltip, OneSnprintf);

}  // namespace
