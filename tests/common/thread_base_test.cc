#include "common/thread_base.h"

#include <gtest/gtest.h>

#include <atomic>

#include "common/mutex_lock.h"
#include "tests/support/test_clock.h"

namespace {

class Sleeper : public CThreadBase {
 public:
  std::atomic<int> begun = 0;
  std::atomic<int> ended = 0;

 private:
  DWORD ThreadRun() override {
    if (!IsStopping()) ++begun;
    WaitForStop(INFINITE);
    ++ended;
    return 0;
  }
};

TEST(ThreadBaseTest, RunsOnceAtATimeAndAgainAfterAStop) {
  Sleeper worker;
  EXPECT_EQ(worker.StopThread(), 0);
  for (int round = 1; round <= 2; ++round) {
    EXPECT_TRUE(worker.StartThread());
    EXPECT_FALSE(worker.StartThread());
    EXPECT_TRUE(WaitUntil([&] { return worker.begun == round; }));
    EXPECT_EQ(worker.StopThread(), 1);
    EXPECT_EQ(worker.ended, round);
  }
}

TEST(ThreadBaseTest, TheLockIsRecursiveAndKeepsThreadsApart) {
  static constexpr int kRounds = 20'000;
  struct Counter {
    static DWORD WINAPI Run(void* argument) {
      auto& self = *static_cast<Counter*>(argument);
      for (int round = 0; round < kRounds; ++round) {
        const CAutoLock outer(&self.lock);
        CAutoLock(&self.lock).Release();
        ++self.count;
      }
      return 0;
    }
    CMutexLock lock;
    int count = 0;
  } counter;

  CThreadBase workers[2];
  for (CThreadBase& worker : workers) worker.StartThread(Counter::Run, &counter);
  for (CThreadBase& worker : workers) worker.StopThread();
  EXPECT_EQ(counter.count, 2 * kRounds);
}

}  // namespace
