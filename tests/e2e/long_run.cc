// usage: long_run SECONDS
//
// The monitor with 100,000 vehicles, through pushes, alarms, new lists, searches and server
// restarts. Fails when it stalls, or when heap, threads or descriptors grow after the warm-up.
// Linux only; scripts/soak runs it.

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <future>

#include "examples/monitor/monitor.h"
#include "merova/model/registry.h"
#include "merova/settings/exported_array.h"
#include "standins/server/server.h"
#include "tests/support/files.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kVehicles = 100'000;
// The positions repeat, so that the stand-in map engine's memory of them has an end.
constexpr int kSteps = 4;

std::atomic<int> states, lists, logins;

// On the monitor's thread, where no merge can come between.
void OnLine(const std::string& line) {
  if (line.starts_with("Watching")) ++lists;
  if (line.starts_with("Logged in")) ++logins;
  if (line.find("km/h") == line.npos || ++states % 50'000 != 0) return;
  CVehicleBase** found = nullptr;
  int count = 0;
  CVehicleBaseMgr::GetInstance()->SearchDevice(_T("ck-77"), &found, count);
  LIBCOMMON_Release(found);
}

void Await(const char* what, const std::function<bool()>& done) {
  for (const auto end = Clock::now() + 2min; !done(); std::this_thread::sleep_for(20ms)) {
    if (Clock::now() < end) continue;
    std::fprintf(stderr, "stalled: %s\n", what);
    std::_Exit(1);
  }
}

struct Usage {
  size_t heapMiB = (mallinfo2().uordblks + mallinfo2().hblkhd) >> 20;
  size_t threads = test_files::List(_T("\\proc\\self\\task\\")).size();
  size_t descriptors = test_files::List(_T("\\proc\\self\\fd\\")).size();
};

}  // namespace

int main(int argc, char** argv) {
  const auto end = Clock::now() + std::chrono::seconds(argc > 1 ? platform::ToInt(argv[1]) : 0);
  standin::Options options{.fleetSize = kVehicles};
  std::optional<standin::Server> server(options);
  options.port = server->port();
  std::atomic<bool> running = true;
  auto monitor = std::async(std::launch::async, [&] {
    RunMonitor({.port = options.port}, OnLine, [&] { return running.load(); });
  });

  const auto pushRounds = [&](int size) {
    Await("the subscription", [&] {
      const auto list = server->Subscribed(standin::Server::Subscription::kStates);
      return list && std::ssize(*list) == size;
    });
    // A list that was handed over just before may still be on its way.
    std::this_thread::sleep_for(3s);
    for (int step = 0; step < kSteps; ++step) {
      const int expected = states + size;
      server->PushRound(step);
      Await("a round of states", [&] { return states >= expected; });
    }
  };

  std::vector<Usage> usages;
  do {
    pushRounds(kVehicles);
    server->ChangeFleet(standin::Fleet(kVehicles - 1000));
    pushRounds(kVehicles - 1000);
    const int before = lists;
    server.reset();
    server.emplace(options);
    Await("the new login", [&] { return lists > before; });

    std::this_thread::sleep_for(3s);
    const Usage& usage = usages.emplace_back();
    std::printf("%d states, %d lists, %d logins: heap %zu MiB, %zu threads, %zu descriptors\n",
                states.load(), lists.load(), logins.load(), usage.heapMiB, usage.threads,
                usage.descriptors);
    std::fflush(stdout);
  } while (Clock::now() < end);
  running = false;
  monitor.get();

  // Work that is still under way raises single samples, so the lowest of each half count.
  const auto middle = usages.begin() + std::ssize(usages) / 2;
  const auto lowest = [](auto first, auto last) {
    return *std::ranges::min_element(first, last, {}, &Usage::heapMiB);
  };
  const Usage early = lowest(usages.begin(), middle + 1);
  const Usage late = lowest(middle, usages.end());
  const bool flat = late.heapMiB <= early.heapMiB * 51 / 50 && late.threads <= early.threads &&
                    late.descriptors <= early.descriptors;
  return flat ? 0 : 1;
}
