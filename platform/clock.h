// Every clock and timed wait of the libraries. Safe from any thread.
//
// A test program can take the place of the system's clocks by exporting the function named
// kClockSourceExport. Each library looks for it once, so the libraries export nothing for tests.
#pragma once

#include <cstdint>

#include "platform/win32.h"

namespace platform {

// The end of the year 3000; calendar times run from 1970 to here.
inline constexpr int64_t kLastUnixTime = 32535215999;

// Milliseconds from an arbitrary start; never goes back.
int64_t SteadyMs();
// The same in 32 bits, wrapping after 49.7 days like GetTickCount.
inline uint32_t TickCount() { return static_cast<uint32_t>(SteadyMs()); }
// Seconds since 1970, UTC.
int64_t UnixTime();
SYSTEMTIME LocalTime();
// Seconds since 1970 as local time; all zero when they cannot be converted.
SYSTEMTIME ToLocalTime(int64_t unixTime);

// The end of a timed wait that is made of several blocking calls:
//
//   for (const Deadline deadline(timeoutMs); !deadline.Passed();) {
//     if (Poll(deadline.NextWaitMs())) return true;
//   }
class Deadline {
 public:
  // INFINITE never passes.
  explicit Deadline(uint32_t milliseconds);

  bool Passed() const;
  // How long the next call may block: what is left, but only a moment under a test clock, so that
  // a jump is noticed.
  uint32_t NextWaitMs() const;

 private:
  int64_t end_;
};

// Waits for an event or a thread. True when it is signalled, false after the time-out.
bool WaitFor(HANDLE object, uint32_t milliseconds);

struct ClockSource {
  int64_t (*steadyMs)();
  int64_t (*unixMs)();
};
// extern "C" const ClockSource* PlatformClockSource();
inline constexpr char kClockSourceExport[] = "PlatformClockSource";

}  // namespace platform
