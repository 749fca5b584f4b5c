// The one kind of lock that the libraries use, and its guard.
#pragma once

#include <utility>

#include "platform/win32.h"

// Recursive: the thread that holds it may lock it again; every Lock needs its Unlock.
class CMutexLock {
 public:
  CMutexLock() { InitializeCriticalSection(&section_); }
  virtual ~CMutexLock() { DeleteCriticalSection(&section_); }
  CMutexLock(const CMutexLock&) = delete;
  CMutexLock& operator=(const CMutexLock&) = delete;

  void Lock() { EnterCriticalSection(&section_); }
  void Unlock() { LeaveCriticalSection(&section_); }

 private:
  CRITICAL_SECTION section_;
};

// Holds a lock until the end of the scope. With a null lock it does nothing.
class CAutoLock {
 public:
  explicit CAutoLock(CMutexLock* lock) : lock_(lock) {
    if (lock_ != nullptr) lock_->Lock();
  }
  virtual ~CAutoLock() { Release(); }
  CAutoLock(const CAutoLock&) = delete;
  CAutoLock& operator=(const CAutoLock&) = delete;

  // Unlocks before the scope ends.
  void Release() {
    if (lock_ != nullptr) std::exchange(lock_, nullptr)->Unlock();
  }

 private:
  CMutexLock* lock_;
};
