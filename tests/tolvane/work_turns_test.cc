#include "tolvane/subscribe/work_turns.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "tests/support/hang_limit.h"

namespace tolvane {
namespace {

// A start or a stop that throws leaves a turn from which the next start and stop go on: none of
// them waits for good.
TEST(WorkTurnsTest, AStartOrStopThatThrowsLeavesTheTurnAsItWas) {
  std::string calls;
  const auto start = [&] { return calls += 's', 0; };
  const auto stop = [&] { return calls += 't', 0; };
  const auto throwing = [&]() -> int {
    calls += 'x';
    throw std::bad_alloc();
  };

  hang_limit::ReturnsOrEnd("a start or a stop", [&] {
    WorkTurns turns;
    EXPECT_THROW(turns.Start(throwing), std::bad_alloc);
    EXPECT_EQ(turns.Stop(stop), 1);  // nothing runs
    EXPECT_EQ(turns.Start(start), 0);
    EXPECT_THROW(turns.Stop(throwing), std::bad_alloc);
    EXPECT_EQ(turns.Start(start), 1);  // it still runs
    EXPECT_EQ(turns.Stop(stop), 0);
    EXPECT_EQ(turns.Stop(stop), 1);
    return true;
  });
  EXPECT_EQ(calls, "xsxt");
}

}  // namespace
}  // namespace tolvane
