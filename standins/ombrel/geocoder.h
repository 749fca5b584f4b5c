// One geocoder: two queues, the thread that answers them, and what it has found. Safe from any
// thread; no lock is held during a callback.
#pragma once

#include <deque>
#include <map>

#include "common/mutex_lock.h"
#include "common/thread_base.h"
#include "outside/ombrel.h"
#include "standins/ombrel/places.h"

namespace ombrel {

class Geocoder {
 public:
  enum class Queue { kPlain, kTrack };

  explicit Geocoder(size_t capacity);
  // Waits for a running callback.
  ~Geocoder();

  void SetCallback(MAP_GeocoderCallback callback, void* user);
  void Request(Queue queue, Position position, intptr_t key);
  void ClearTrackPoints();
  // Null unless a request has found it.
  const Place* Recall(Position position);

 private:
  struct Question {
    Position position;
    intptr_t key;
  };

  static DWORD WINAPI Run(void* self);
  bool AnswerOne();
  void Remember(Position position, const Place* place);

  const size_t capacity_;
  CThreadBase thread_;

  CMutexLock lock_;  // guards all below
  MAP_GeocoderCallback callback_ = nullptr;
  void* user_ = nullptr;
  std::deque<Question> plain_;
  std::deque<Question> track_;
  std::map<Position, const Place*> known_;
  std::deque<Position> oldestFirst_;
};

}  // namespace ombrel
