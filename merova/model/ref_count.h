// The reference count of devices, vehicles and groups. Safe from any thread.
//
// CFactory makes an object with one reference, which is the caller's. Every further holder takes
// its own, and the last release destroys the object.
#pragma once

#include <atomic>
#include <cstdint>

#include "merova/settings/api.h"

class MEROVA_API CRefCount {
 public:
  int ReferenceCount() const { return count_; }

  // Both accept null.
  template <class T>
  static T* Retain(T* object) {
    if (object != nullptr) object->count_.fetch_add(1, std::memory_order_relaxed);
    return object;
  }
  // Leaves the pointer null.
  template <class T>
  static void Release(T*& object) {
    T* const released = object;
    object = nullptr;
    if (released != nullptr && released->count_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      delete released;
    }
  }

 protected:
  CRefCount() = default;
  ~CRefCount() = default;

 private:
  std::atomic<int32_t> count_ = 0;
};
