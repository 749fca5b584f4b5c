// The cost of a record is the processor time of the one thread that takes it, so the records a
// second for one core are 1 over "ours" of --verbose.

#include <algorithm>
#include <ctime>
#include <future>
#include <random>

#include "bench/support/ratio.h"
#include "merova/status/gps_status_parse.h"
#include "standins/server/server.h"
#include "tests/support/english_host.h"
#include "tests/support/fleet_builder.h"
#include "tolvane/api/tolvane.h"

namespace {

constexpr int kVehicles = 100'000;
constexpr auto kStates = standin::Server::Subscription::kStates;

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// One report of each vehicle, in random order.
const std::vector<std::string>& Reports() {
  static const std::vector<std::string> reports = [] {
    test_host::StartInEnglish();
    test_fleet::SetServer();
    test_fleet::UniformFleet(kVehicles, 2000).Load();
    std::vector<std::string> records;
    for (int id = 1; id <= kVehicles; ++id) {
      _GPSVehicleState state = standin::StateOf(id, 0, standin::Now());
      FillField(state.devIdno, test_fleet::DeviceIdno(id));
      records.push_back(standin::BytesOf(state));
    }
    std::ranges::shuffle(records, std::mt19937());
    return records;
  }();
  return reports;
}

// The work of state-update and of status-text, for a whole round.
struct Round {
  void Take(const _GPSVehicleState& state) {
    if (taken == 0) start = ThreadSeconds();
    CVehicleFunc vehicle = CVehicleBaseMgr::GetInstance()->FindVehicleFromDev(state.devIdno);
    vehicle.UpdateVehiRunning(&state, 0);
    CString status, alarm, extra;
    CGPSStatusParse(state.gps).FormatStatus2String(vehicle.GetData()->GetMainDev(), status, alarm,
                                                   extra, 1, 0);
    benchmark::DoNotOptimize(status);
    if (++taken == kVehicles) cost.set_value((ThreadSeconds() - start) / kVehicles);
  }

  int taken = 0;
  double start = 0;
  std::promise<double> cost;
};

void Pushed(benchmark::State& state) {
  const std::vector<std::string>& reports = Reports();
  standin::Server server;
  std::promise<void> loggedIn;
  TOLVANE_RegLoginMsg(&loggedIn,
                      [](int, void* user) { static_cast<std::promise<void>*>(user)->set_value(); });
  TOLVANE_LoginDirSvr("127.0.0.1", server.port(), "", "dispatcher", "", 0);
  loggedIn.get_future().wait();

  Round round;
  TOLVANE_HANDLE handle = nullptr;
  TOLVANE_VROpenVehiRun(&handle);
  TOLVANE_VRSetRunningCB(handle, &round, [](const _GPSVehicleState* record, void* user) {
    static_cast<Round*>(user)->Take(*record);
  });
  for (int id = 1; id <= kVehicles; ++id)
    TOLVANE_VRAddDevice(handle, id, test_fleet::DeviceIdno(id).c_str());
  TOLVANE_VRStartVRChan(handle);
  while (server.Subscribed(kStates).value_or(std::vector<std::string>()).empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (auto _ : state) {
    round = {};
    auto cost = round.cost.get_future();
    server.PushAll(kStates, reports);
    state.counters["cost"] = cost.get();
  }
  TOLVANE_VRCloseVehiRun(handle);
  TOLVANE_UnInitialize();
}

void Direct(benchmark::State& state) {
  std::vector<_GPSVehicleState> records;
  for (const std::string& report : Reports())
    records.push_back(standin::RecordAt<_GPSVehicleState>(report));
  for (auto _ : state) {
    Round round;
    for (const _GPSVehicleState& record : records) round.Take(record);
    state.counters["cost"] = round.cost.get_future().get();
  }
}

const bench::Ratio kRow("end-to-end", 1.5, Pushed, Direct);

}  // namespace
