#include "tolvane/subscribe/work_turns.h"

namespace tolvane {

int WorkTurns::Start(const std::function<int()>& start) {
  {
    const std::lock_guard guard(mutex_);
    if (turn_ != Turn::kIdle) return 1;
    turn_ = Turn::kStarting;
  }
  const int result = start();
  Become(result == 0 ? Turn::kWorking : Turn::kIdle);
  return result;
}

int WorkTurns::Stop(const std::function<int()>& stop) {
  {
    std::unique_lock guard(mutex_);
    changed_.wait(guard, [&] { return turn_ == Turn::kIdle || turn_ == Turn::kWorking; });
    if (turn_ == Turn::kIdle) return 1;
    turn_ = Turn::kStopping;
  }
  const int result = stop();
  Become(Turn::kIdle);
  return result;
}

// Notifies under the lock: a close that the new turn lets go on may free this object at once, so
// nothing here may touch it once the lock is given up.
void WorkTurns::Become(Turn turn) {
  const std::lock_guard guard(mutex_);
  turn_ = turn;
  changed_.notify_all();
}

}  // namespace tolvane
