#include <malloc.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <unordered_map>

#include "bench/support/ratio.h"
#include "merova/settings/client_folders.h"
#include "merova/settings/language_manager.h"
#include "merova/settings/settings_store.h"
#include "tests/support/files.h"
#include "tests/support/fleet_builder.h"

namespace {

constexpr int kVehicles = 100'000;
constexpr int kVehiclesPerGroup = 50;

// What a host does before it loads a fleet. A reload compares display texts.
void StartClient() {
  const WString language = _T("Language\\english");
  test_files::Write(test_files::AppFolder() + language,
                    test_files::Read(test_files::BinFolder() + language));
  CMgrConfig::GetInstance()->Init(0);
  merova::Settings().Init();
  CLangMgr::GetInstance()->Init();
  test_fleet::SetServer();
  merova::Registry().FreeDevInfo();
}

test_fleet::HostList List(int vehicles) {
  StartClient();
  return test_fleet::UniformFleet(vehicles, vehicles / kVehiclesPerGroup).Make();
}

// Calls `push` with a state for each device in random order, round after round. The states of a
// round are newer than those of the last.
template <class Push>
void PushStates(benchmark::State& state, Push push) {
  std::vector<_GPSVehicleState> states;
  for (int id = 1; id <= kVehicles; ++id)
    states.push_back(test_fleet::State(test_fleet::DeviceIdno(id)));
  std::ranges::shuffle(states, std::mt19937(1));

  size_t pushed = 0;
  for (auto _ : state) {
    _GPSVehicleState& next = states[pushed % kVehicles];
    const auto round = static_cast<unsigned>(pushed++ / kVehicles);
    next.gps.time = test_fleet::GpsTime(2019, 9, 22, round / 3600, round / 60 % 60, round % 60);
    if (!push(next)) return state.SkipWithError("a device was not found");
  }
}

void UpdateThroughRegistry(benchmark::State& state) {
  List(kVehicles).Load();
  PushStates(state, [](const _GPSVehicleState& next) {
    return merova::Registry().FindVehicleFromDev(next.devIdno).UpdateVehiRunning(&next, 1) != 0;
  });
}

void UpdateLockedMap(benchmark::State& state) {
  std::unordered_map<std::string, _GPSVehicleState> kept;
  for (int id = 1; id <= kVehicles; ++id) kept[test_fleet::DeviceIdno(id)];
  std::mutex mutex;
  PushStates(state, [&](const _GPSVehicleState& next) {
    const std::lock_guard lock(mutex);
    const auto found = kept.find(next.devIdno);
    if (found == kept.end()) return false;
    benchmark::DoNotOptimize(found->second = next);
    return true;
  });
}

template <int kCount>
void MergeAndReload(benchmark::State& state) {
  const test_fleet::HostList list = List(kCount);
  for (auto _ : state) {
    list.Load();
    list.Load();
    state.PauseTiming();
    merova::Registry().FreeDevInfo();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

double HeapBytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void RegistryHeap(benchmark::State& state) {
  const test_fleet::HostList list = List(kVehicles);
  const double before = HeapBytes();
  for (auto _ : state) list.Load();
  state.counters["cost"] = (HeapBytes() - before) / kVehicles;
}

void RecordBytes(benchmark::State& state) {
  constexpr size_t kBytes = sizeof(_tagGPSDevInfo) + sizeof(_tagGPSVehiDevRelation) +
                            2 * sizeof(_GPSVehicleState) + sizeof(_tagGPSVehicleStateExDataAlarm);
  for (auto _ : state) benchmark::ClobberMemory();
  state.counters["cost"] = kBytes;
}

const bench::Ratio kStateUpdate("state-update", 3, UpdateThroughRegistry, UpdateLockedMap);
const bench::Ratio kMergeGrowth("merge-growth", 2, MergeAndReload<kVehicles>,
                                MergeAndReload<kVehicles / 10>);
const bench::Ratio kFleetMemory("fleet-memory", 2, RegistryHeap, RecordBytes);

}  // namespace
