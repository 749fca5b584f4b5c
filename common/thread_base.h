// One worker thread with a stop event.
//
// Only the owner starts and stops it, never the worker itself: a stop waits for that very thread.
// The destructor does not stop it; the owner does so first.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/win32.h"

class CThreadBase {
 public:
  using ThreadFunction = DWORD(WINAPI*)(void* argument);

  CThreadBase();
  virtual ~CThreadBase();
  CThreadBase(const CThreadBase&) = delete;
  CThreadBase& operator=(const CThreadBase&) = delete;

  // Runs `function`, or ThreadRun when it is null. False while an earlier thread has not been
  // stopped, even one that has returned, and when no thread can be made.
  bool StartThread(ThreadFunction function = nullptr, void* argument = nullptr);
  // Signals the stop event and waits for the thread: 1, or 0 when there was none. A thread that
  // outlasts the time-out is ended by force on Windows, and waited for on Linux.
  int StopThread(DWORD timeoutMs = INFINITE);
  // Signals the stop event and lets the thread go without waiting. The object must outlive it.
  void AbandonThread();
  // From a successful start to the end of the stop. For the owner.
  bool HasThread() const { return thread_ != nullptr; }

  // The rest is safe from any thread. The stop event stays signalled until the next start.
  void SignalStop();
  // The worker's pause: true as soon as a stop is asked for, false after the time.
  bool WaitForStop(uint32_t milliseconds) const;
  bool IsStopping() const { return stopping_; }

 protected:
  virtual DWORD ThreadRun() { return 0; }

 private:
  static DWORD WINAPI ThreadEntry(void* self);
  DWORD Execute();

  HANDLE thread_ = nullptr;
  HANDLE stopEvent_;
  std::atomic<bool> stopping_ = false;  // the event's state, without a system call
  ThreadFunction function_ = nullptr;
  void* argument_ = nullptr;
};
