// A global object that is made on first use and lives until it is freed by hand.
#pragma once

#include <atomic>
#include <memory>

// Declare it constinit: it is then ready before any static object is built.
template <class T>
class Lazy {
 public:
  // Safe from any thread.
  T* Get() {
    T* object = object_;
    if (object != nullptr) return object;
    auto fresh = std::make_unique<T>();
    return object_.compare_exchange_strong(object, fresh.get()) ? fresh.release() : object;
  }
  // Null when there is none.
  T* Peek() const { return object_; }
  // No other thread may be using it. The next use makes a new one.
  void Free() { delete object_.exchange(nullptr); }

 private:
  std::atomic<T*> object_ = nullptr;
};
