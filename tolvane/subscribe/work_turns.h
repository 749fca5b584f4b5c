// Starts and stops of one piece of work, from any thread, a start also from a callback of the work
// itself. No lock is held while the work starts or stops, because a stop may wait for a callback
// that needs one: the state says instead that a start or a stop is under way.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace tolvane {

class WorkTurns {
 public:
  // 1 at once while the work runs or a start or a stop is under way; otherwise the result of
  // `start`, which is 0 when the work now runs, and which must not wait for a callback.
  int Start(const std::function<int()>& start);
  // 1 when the work does not run; otherwise the result of `stop`. It first waits for a start or a
  // stop under way, so that no callback follows its return.
  int Stop(const std::function<int()>& stop);

 private:
  enum class Turn { kIdle, kStarting, kWorking, kStopping };

  void Become(Turn turn);

  std::mutex mutex_;  // guards turn_
  std::condition_variable changed_;
  Turn turn_ = Turn::kIdle;
};

}  // namespace tolvane
