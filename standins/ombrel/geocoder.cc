#include "standins/ombrel/geocoder.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "standins/ombrel/control.h"

namespace ombrel {
namespace {

// In real time: the engine lies outside the system, so a test's clock does not stop it.
constexpr std::chrono::milliseconds kIdlePause(5);

std::atomic<bool> held = false;
std::atomic<int> unanswered = 0;
std::atomic<intptr_t> lastKey = 0;

}  // namespace

Geocoder::Geocoder(size_t capacity) : capacity_(capacity) { thread_.StartThread(Run, this); }

Geocoder::~Geocoder() {
  thread_.StopThread();
  unanswered -= static_cast<int>(plain_.size() + track_.size());
}

void Geocoder::SetCallback(MAP_GeocoderCallback callback, void* user) {
  CAutoLock guard(&lock_);
  callback_ = callback;
  user_ = user;
}

void Geocoder::Request(Queue queue, Position position, intptr_t key) {
  CAutoLock guard(&lock_);
  (queue == Queue::kTrack ? track_ : plain_).push_back({position, key});
  ++unanswered;
  lastKey = key;
}

void Geocoder::ClearTrackPoints() {
  CAutoLock guard(&lock_);
  unanswered -= static_cast<int>(track_.size());
  track_.clear();
}

const Place* Geocoder::Recall(Position position) {
  CAutoLock guard(&lock_);
  const auto found = known_.find(position);
  return found == known_.end() ? nullptr : found->second;
}

DWORD Geocoder::Run(void* self) {
  Geocoder& geocoder = *static_cast<Geocoder*>(self);
  while (!geocoder.thread_.IsStopping()) {
    if (!geocoder.AnswerOne()) std::this_thread::sleep_for(kIdlePause);
  }
  return 0;
}

bool Geocoder::AnswerOne() {
  CAutoLock guard(&lock_);
  std::deque<Question>& queue = plain_.empty() ? track_ : plain_;
  if (held || queue.empty()) return false;
  const Question question = queue.front();
  queue.pop_front();
  const Place* place = NearestPlace(question.position);
  if (place != nullptr) Remember(question.position, place);
  const MAP_GeocoderCallback callback = callback_;
  void* const user = user_;
  guard.Release();

  if (callback != nullptr) {
    callback(place != nullptr, place ? place->address : _T(""), place ? place->city : _T(""),
             question.key, 0, user);
  }
  --unanswered;
  return true;
}

void Geocoder::Remember(Position position, const Place* place) {
  if (!known_.emplace(position, place).second) return;
  oldestFirst_.push_back(position);
  if (known_.size() > capacity_) {
    known_.erase(oldestFirst_.front());
    oldestFirst_.pop_front();
  }
}

}  // namespace ombrel

int PLATFORM_STDCALL OMBREL_Hold(bool hold) {
  ombrel::held = hold;
  return 0;
}

int PLATFORM_STDCALL OMBREL_UnansweredCount() { return ombrel::unanswered; }

int PLATFORM_STDCALL OMBREL_GetLastKey(intptr_t* key) {
  *key = ombrel::lastKey;
  return 0;
}
