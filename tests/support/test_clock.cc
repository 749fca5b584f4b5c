#include "tests/support/test_clock.h"

#include <atomic>
#include <thread>

#include "platform/clock.h"
#include "platform/export.h"

// The libraries read this clock while they load, before the program's own static objects are
// built. It takes no lock and orders nothing, so that it hides no race from the thread sanitizer.

namespace {

namespace chrono = std::chrono;

constexpr auto kRelaxed = std::memory_order_relaxed;

template <class Clock>
int64_t RealMs() {
  return chrono::floor<chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

struct Ticks {
  int64_t frozen : 8;  // the number of Frozen objects
  int64_t value : 56;  // the time itself while frozen, else how far it is ahead of real time

  int64_t At(int64_t real) const { return frozen != 0 ? value : value + real; }
};

constinit std::atomic<Ticks> ticks{};
// Calendar time minus ticks; 0 until it is first needed.
constinit std::atomic<int64_t> calendarOffset{};

int64_t SteadyMs() {
  const int64_t real = RealMs<chrono::steady_clock>();
  return ticks.load(kRelaxed).At(real);
}

int64_t UnixMs() {
  if (int64_t unset = 0; calendarOffset.load(kRelaxed) == 0) {
    calendarOffset.compare_exchange_strong(
        unset, RealMs<chrono::system_clock>() - RealMs<chrono::steady_clock>(), kRelaxed);
  }
  return SteadyMs() + calendarOffset.load(kRelaxed);
}

void Change(int64_t advanceMs, int freezes) {
  Ticks before = ticks.load(kRelaxed);
  Ticks after{};
  do {
    const int64_t real = RealMs<chrono::steady_clock>();
    after.frozen = before.frozen + freezes;
    after.value = before.At(real) + advanceMs - (after.frozen != 0 ? 0 : real);
  } while (!ticks.compare_exchange_weak(before, after, kRelaxed));
}

bool Poll(const std::function<bool()>& done, chrono::milliseconds step) {
  const auto end = chrono::steady_clock::now() + chrono::minutes(1);
  while (!done()) {
    if (chrono::steady_clock::now() > end) return false;
    test_clock::Advance(step);
    std::this_thread::sleep_for(chrono::milliseconds(2));
  }
  return true;
}

}  // namespace

extern "C" PLATFORM_EXPORT const platform::ClockSource* PlatformClockSource() {
  static constexpr platform::ClockSource kSource{SteadyMs, UnixMs};
  return &kSource;
}

namespace test_clock {

void Advance(chrono::milliseconds span) { Change(span.count(), 0); }

void SetLocalTime(const SYSTEMTIME& time) {
  std::tm local{time.wSecond, time.wMinute,    time.wHour,
                time.wDay,    time.wMonth - 1, time.wYear - 1900};
  local.tm_isdst = -1;
  calendarOffset.store(_mktime64(&local) * 1000 + time.wMilliseconds - SteadyMs(), kRelaxed);
}

bool AdvanceUntil(chrono::milliseconds step, const std::function<bool()>& done) {
  return Poll(done, step);
}

Frozen::Frozen() { Change(0, 1); }
Frozen::~Frozen() { Change(0, -1); }

}  // namespace test_clock

bool WaitUntil(const std::function<bool()>& done) { return Poll(done, {}); }
