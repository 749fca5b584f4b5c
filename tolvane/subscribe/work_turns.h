// Starts and stops of one piece of work, from any thread, a start also from a callback of the work
// itself. No lock is held while the work starts or stops, because a stop may wait for a callback
// that needs one: the state says instead that a start or a stop is under way. It also counts the
// owner's other calls that may come from any thread, so that the owner goes only once all that it
// counts are done.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace tolvane {

class WorkTurns {
 public:
  WorkTurns() = default;
  // Waits until no thread is inside a start, a stop or a call: one that runs `start`, `stop` or
  // `work`, or a stop that waits behind one. A close that wakes with another thread's stop could
  // otherwise free what that stop still reads. A thread counts only once it holds the lock, so
  // whoever destroys the owner must know every other call to have returned, or to be a start, a
  // stop or a call under way, or a stop that waits behind one.
  ~WorkTurns();
  WorkTurns(const WorkTurns&) = delete;
  WorkTurns& operator=(const WorkTurns&) = delete;

  // 1 at once while the work runs or a start or a stop is under way; otherwise the result of
  // `start`, which is 0 when the work now runs, and which must not wait for a callback. A `start`
  // that throws must leave the work stopped: the turn is then as it was.
  int Start(const std::function<int()>& start);
  // 1 when the work does not run; otherwise the result of `stop`. It first waits for a start or a
  // stop under way, so that no callback follows its return. A `stop` that throws leaves the work
  // counted as running, so that a later stop tries again.
  int Stop(const std::function<int()>& stop);
  // Runs `work`, another call on the owner, as one that the destructor waits for.
  template <class Work>
  auto Call(Work work) {
    const Inside inside(*this);
    return work();
  }

 private:
  class Inside {
   public:
    explicit Inside(WorkTurns& turns);
    ~Inside();
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

   private:
    WorkTurns& turns_;
  };

  enum class Turn { kIdle, kStarting, kWorking, kStopping };

  // Runs `work` outside the lock in turn `during`, and takes the lock again. When `work` throws,
  // it leaves with turn `thrown` instead, and throws on.
  int Take(std::unique_lock<std::mutex>& guard, Turn during, Turn thrown,
           const std::function<int()>& work);
  // Under the lock, and notifies there: the last thing a caller does here is give the lock up.
  void Leave(std::unique_lock<std::mutex>& guard, Turn turn);

  std::mutex mutex_;  // guards turn_ and inside_
  std::condition_variable changed_;
  Turn turn_ = Turn::kIdle;
  int inside_ = 0;  // threads in Start, Stop or Call
};

}  // namespace tolvane
