#include "tolvane/subscribe/work_turns.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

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

// A call under way on another thread keeps the owner until it returns, though it waits.
TEST(WorkTurnsTest, TheOwnerGoesOnlyOnceEveryCallHasReturned) {
  std::mutex noteLock;
  std::vector<std::string> notes;
  const auto note = [&](const char* what) {
    const std::lock_guard guard(noteLock);
    notes.emplace_back(what);
  };
  auto turns = std::make_unique<WorkTurns>();
  std::atomic<bool> called = false;
  std::atomic<bool> released = false;
  std::thread caller([&, &inner = *turns] {
    inner.Call([&] {
      called = true;
      while (!released) std::this_thread::yield();
      note("the call returns");
    });
  });
  while (!called) std::this_thread::yield();
  std::thread owner([&] {
    turns.reset();
    note("the owner goes");
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // so that the owner waits
  released = true;
  hang_limit::ReturnsOrEnd("the call and the owner", [&] {
    caller.join();
    owner.join();
    return true;
  });
  EXPECT_EQ(notes, (std::vector<std::string>{"the call returns", "the owner goes"}));
}

}  // namespace
}  // namespace tolvane
