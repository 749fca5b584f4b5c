// The clock of a test program and of every library in it: ticks, calendar time and timed waits.
// It runs with real time until a test moves or freezes it. Safe from any thread.
#pragma once

#include <chrono>
#include <functional>

#include "platform/win32.h"

namespace test_clock {

void Advance(std::chrono::milliseconds span);
// Sets the calendar; the ticks stay.
void SetLocalTime(const SYSTEMTIME& time);

// Advances by `step` about every two real milliseconds until `done` holds, which a worker needs
// that may not have begun its wait yet. False when it still does not hold after a real minute.
bool AdvanceUntil(std::chrono::milliseconds step, const std::function<bool()>& done);

// While one lives, only Advance moves the clock, so a slow machine cannot make a timer expire.
class Frozen {
 public:
  Frozen();
  ~Frozen();
  Frozen(const Frozen&) = delete;
  Frozen& operator=(const Frozen&) = delete;
};

}  // namespace test_clock

// Polls in real time. False when `done` still does not hold after a minute.
bool WaitUntil(const std::function<bool()>& done);
