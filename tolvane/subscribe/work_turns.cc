#include "tolvane/subscribe/work_turns.h"

namespace tolvane {

WorkTurns::~WorkTurns() {
  std::unique_lock guard(mutex_);
  changed_.wait(guard, [&] { return inside_ == 0; });
}

int WorkTurns::Start(const std::function<int()>& start) {
  std::unique_lock guard(mutex_);
  if (turn_ != Turn::kIdle) return 1;
  ++inside_;
  const int result = Take(guard, Turn::kStarting, Turn::kIdle, start);
  Leave(guard, result == 0 ? Turn::kWorking : Turn::kIdle);
  return result;
}

int WorkTurns::Stop(const std::function<int()>& stop) {
  std::unique_lock guard(mutex_);
  ++inside_;
  changed_.wait(guard, [&] { return turn_ == Turn::kIdle || turn_ == Turn::kWorking; });
  const int result = turn_ == Turn::kIdle ? 1 : Take(guard, Turn::kStopping, Turn::kWorking, stop);
  Leave(guard, Turn::kIdle);
  return result;
}

int WorkTurns::Take(std::unique_lock<std::mutex>& guard, Turn during, Turn thrown,
                    const std::function<int()>& work) {
  turn_ = during;
  guard.unlock();
  int result = 1;
  try {
    result = work();
  } catch (...) {
    guard.lock();
    Leave(guard, thrown);
    throw;
  }
  guard.lock();
  return result;
}

WorkTurns::Inside::Inside(WorkTurns& turns) : turns_(turns) {
  const std::lock_guard guard(turns_.mutex_);
  ++turns_.inside_;
}

WorkTurns::Inside::~Inside() {
  const std::lock_guard guard(turns_.mutex_);
  --turns_.inside_;
  turns_.changed_.notify_all();
}

// A close that the new turn lets go on may free this object as soon as the lock is given up, so
// nothing here may touch it after that.
void WorkTurns::Leave(std::unique_lock<std::mutex>& guard, Turn turn) {
  turn_ = turn;
  --inside_;
  changed_.notify_all();
  guard.unlock();
}

}  // namespace tolvane
