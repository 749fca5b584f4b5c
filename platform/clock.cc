/*
 * Takes the time from the system's clocks, or from the test program's when it exports a source.
 * Deadline counts on the steady clock, so setting the system's date neither shortens nor stretches
 * a wait. WaitFor repeats short or full waits until the object is signalled or its Deadline has
 * passed.
 */
#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "platform/library.h"

namespace platform {
namespace {

constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
constexpr int64_t kWaitSliceUnderTestMs = 2;

// Null outside test programs.
const ClockSource* TestClock() {
  static const ClockSource* const source = [] {
    const auto get =
        FindExport<const ClockSource*()>(GetModuleHandleW(nullptr), kClockSourceExport);
    return get != nullptr ? get() : nullptr;
  }();
  return source;
}

template <class Clock>
int64_t NowMs() {
  return std::chrono::floor<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

int64_t UnixMs() {
  return TestClock() != nullptr ? TestClock()->unixMs() : NowMs<std::chrono::system_clock>();
}

}  // namespace

int64_t SteadyMs() {
  return TestClock() != nullptr ? TestClock()->steadyMs() : NowMs<std::chrono::steady_clock>();
}

int64_t UnixTime() { return UnixMs() / 1000; }

SYSTEMTIME LocalTime() {
  // One reading serves both parts, so they cannot straddle a second: 1999 gives second 1 and 999
  // milliseconds.
  const int64_t now = UnixMs();
  SYSTEMTIME time = ToLocalTime(now / 1000);
  time.wMilliseconds = static_cast<WORD>(now % 1000);
  return time;
}

SYSTEMTIME ToLocalTime(int64_t unixTime) {
  const __time64_t seconds = unixTime;
  std::tm local{};
  // The run-time libraries disagree on what lies outside these years.
  if (seconds < 0 || seconds > kLastUnixTime || _localtime64_s(&local, &seconds) != 0) return {};
  const auto word = [](int value) { return static_cast<WORD>(value); };
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {
      word(local.tm_year + 1900), word(local.tm_mon + 1), word(local.tm_wday), word(local.tm_mday),
      word(local.tm_hour),        word(local.tm_min),     word(local.tm_sec),  0};
}

Deadline::Deadline(uint32_t milliseconds)
    : end_(milliseconds == INFINITE ? kNever : SteadyMs() + milliseconds) {}

bool Deadline::Passed() const { return end_ != kNever && SteadyMs() >= end_; }

uint32_t Deadline::NextWaitMs() const {
  if (end_ == kNever) return INFINITE;
  // Without the floor of 0, a deadline that has just passed would turn into a huge unsigned wait.
  const int64_t left = std::max<int64_t>(end_ - SteadyMs(), 0);
  return static_cast<uint32_t>(TestClock() ? std::min(left, kWaitSliceUnderTestMs) : left);
}

bool WaitFor(HANDLE object, uint32_t milliseconds) {
  const Deadline deadline(milliseconds);
  DWORD result = WAIT_TIMEOUT;
  // The wait comes before the test, so even a time-out of 0 looks at the object once. A failed
  // wait ends the loop at once and gives false.
  do {
    result = WaitForSingleObject(object, deadline.NextWaitMs());
  } while (result == WAIT_TIMEOUT && !deadline.Passed());
  return result == WAIT_OBJECT_0;
}

}  // namespace platform
