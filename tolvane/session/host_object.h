// What stands behind a handle, and how it calls the host back.
#pragma once

#include "common/mutex_lock.h"
#include "common/thread_base.h"

namespace tolvane {

// A function of the host with the value that it gets back as its last argument.
template <class Function>
struct Callback {
  explicit operator bool() const { return function != nullptr; }
  // Some callbacks count only with a user value.
  bool HasUser() const { return function != nullptr && user != nullptr; }

  template <class... Args>
  void operator()(Args... args) const {
    if (function != nullptr) function(args..., user);
  }

  void* user = nullptr;
  Function function = nullptr;
};

// A callback that runs under a lock, so that it may be replaced at any time: once Set returns, the
// old one is not running on another thread.
template <class Function>
class LockedCallback {
 public:
  void Set(Callback<Function> callback) {
    const CAutoLock guard(&lock_);
    callback_ = callback;
  }

  // False when none is set.
  template <class... Args>
  bool operator()(Args... args) {
    const CAutoLock guard(&lock_);
    const Callback<Function> callback = callback_;
    callback(args...);
    return static_cast<bool>(callback);
  }

 private:
  CMutexLock lock_;
  Callback<Function> callback_;
};

class HostObject {
 public:
  HostObject() = default;
  virtual ~HostObject() = default;
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;

  // Ends all calls to the host; false when nothing ran. It must come before the destructor, which
  // would take the derived parts away from under a running thread.
  virtual bool Stop() = 0;
};

// An object whose work runs on a thread of its own.
class Job : public HostObject {
 public:
  // From a start to the next stop, even when the work has ended by itself.
  bool IsStarted() const { return worker_.HasThread(); }
  bool Stop() override { return worker_.StopThread() != 0; }

 protected:
  bool Start() { return worker_.StartThread(Entry, this); }
  virtual void Run() = 0;

  CThreadBase worker_;

 private:
  static DWORD WINAPI Entry(void* self) {
    static_cast<Job*>(self)->Run();
    return 0;
  }
};

}  // namespace tolvane
