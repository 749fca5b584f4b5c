#include <cstdio>
#include <vector>

#include "bench/support/ratio.h"
#include "merova/settings/setting_ids.h"
#include "tests/support/alarm_plugin.h"
#include "tests/support/english_host.h"
#include "tests/support/fleet_builder.h"

namespace {

constexpr int kVehicles = 10'000;
constexpr size_t kCatalogueTypes = 423;

// An alarm of every start and end type, with values that give each family something to say.
std::vector<GPSVehicleAlarmBody> EveryAlarm(const AlarmPlugin& plugin) {
  GPSVehicleAlarmBody alarm{.gps = {.speed = 955},
                            .time = test_fleet::GpsTime(2019, 9, 23, 13),
                            .info = 1,
                            .param1 = 3,
                            .param2 = 80,
                            .param3 = 1,
                            .param4 = 2,
                            .text1 = "SBAC=0138;one;two;three",
                            .startTime = test_fleet::GpsTime(2019, 9, 22, 12),
                            .text2 = "picture.jpg"};
  std::vector<GPSVehicleAlarmBody> alarms;
  for (alarm.type = -1000; alarm.type < 1000; ++alarm.type) {
    if (plugin.IsShowAlarm(&alarm)) alarms.push_back(alarm);
  }
  return alarms;
}

void AlarmText(benchmark::State& state) {
  test_host::StartInEnglish();
  merova::Settings().UpdateIniInt(setting::kBrindlow, 1);
  merova::Settings().UpdateIniInt(setting::kSubiaoDsmStatus, 1);
  test_fleet::SetServer();
  test_fleet::UniformFleet(kVehicles, 100).Load();
  const AlarmPlugin plugin;
  plugin.Start();
  const std::vector<GPSVehicleAlarmBody> alarms = EveryAlarm(plugin);
  if (alarms.size() != kCatalogueTypes) return state.SkipWithError("the catalogue is not whole");

  AlarmTypeText name{};
  WCHAR description[512];
  int device = 0;
  const auto formatAll = [&] {
    for (const GPSVehicleAlarmBody& alarm : alarms) {
      device = device % kVehicles + 1;
      plugin.FormatAlarmString(&alarm, device, &name, description, std::size(description));
    }
  };
  formatAll();  // reads the words from the language files
  for (auto _ : state) formatAll();
  state.SetItemsProcessed(state.iterations() * alarms.size());
}

void OneSnprintf(benchmark::State& state) {
  char text[512];
  const char* label = "Speed limit";
  int value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(label);
    std::snprintf(text, sizeof(text), "%s:%d", label, ++value & 127);
    benchmark::DoNotOptimize(text);
  }
}

const bench::Ratio kRow("alarm-text", 30, AlarmText, OneSnprintf);

}  // namespace
