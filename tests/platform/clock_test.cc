/*
 * Checks that ticks, calendar and timed waits all follow one test clock, which moves when a test
 * advances it.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/support/test_clock.h"

namespace {

using namespace std::chrono_literals;

TEST(ClockTest, TicksAndCalendarFollowTheTestClock) {
  const test_clock::Frozen frozen;
  // 45.25 seconds later it is 00:00:15.250 on 1 January 2020. The weekday given here is 0, yet 3,
  // Wednesday, must come out, so it is worked out from the date.
  test_clock::SetLocalTime({2019, 12, 0, 31, 23, 59, 30, 0});
  const int64_t start = platform::SteadyMs();
  test_clock::Advance(45'250ms);

  EXPECT_EQ(platform::SteadyMs() - start, 45'250);
  const SYSTEMTIME now = platform::LocalTime();
  EXPECT_EQ(std::tuple(now.wYear, now.wMonth, now.wDayOfWeek, now.wDay, now.wHour, now.wSecond,
                       now.wMilliseconds),
            std::tuple(2020, 1, 3, 1, 0, 15, 250));
}

TEST(ClockTest, AWaitEndsWithItsTimeOrItsEvent) {
  const test_clock::Frozen frozen;
  const HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
  const int64_t start = platform::SteadyMs();
  std::atomic<int64_t> gaveUpAt = 0;
  std::jthread waiter([&] {
    EXPECT_FALSE(platform::WaitFor(event, 120'000));
    gaveUpAt = platform::SteadyMs();
    EXPECT_TRUE(platform::WaitFor(event, INFINITE));
  });
  EXPECT_TRUE(test_clock::AdvanceUntil(10s, [&] { return gaveUpAt != 0; }));
  EXPECT_GE(gaveUpAt - start, 120'000);

  SetEvent(event);
  // Joined before the last poll, which could otherwise take the event's single signal and leave
  // the waiter blocked.
  waiter.join();
  EXPECT_FALSE(platform::WaitFor(event, 0)) << "the wait has reset it";
  CloseHandle(event);
}

}  // namespace
