// Locks, events and threads.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/posix/kernel_object.h"

namespace {

using platform::KernelObject;
using platform::ObjectOf;

class Event final : public KernelObject {
 public:
  Event(bool manualReset, bool signalled) : manualReset_(manualReset), signalled_(signalled) {}

  void Set(bool signalled) {
    // Notifies under the lock, because a waiter may close the event as soon as it wakes.
    const std::lock_guard lock(mutex_);
    signalled_ = signalled;
    if (signalled) changed_.notify_all();
  }

  DWORD Wait(DWORD milliseconds) override {
    std::unique_lock lock(mutex_);
    // Checked again after each wake-up, since a condition variable may wake without cause and
    // another waiter may have been quicker.
    const auto isSignalled = [this] { return signalled_; };
    if (milliseconds == INFINITE) {
      changed_.wait(lock, isSignalled);
    } else if (milliseconds != 0) {
      changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), isSignalled);
    }
    if (!signalled_) return WAIT_TIMEOUT;
    // A manual event stays set. An automatic one is cleared by the waiter that gets the lock
    // first; the others woken with it find it cleared and wait on.
    signalled_ = manualReset_;
    return WAIT_OBJECT_0;
  }

 private:
  const bool manualReset_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool signalled_;
};

class Thread final : public KernelObject {
 public:
  ~Thread() override {
    // A thread that nobody joined runs on, and the system frees its resources when it ends.
    if (joinable_) pthread_detach(thread_);
  }

  bool Start(LPTHREAD_START_ROUTINE routine, void* argument) {
    auto job = std::make_unique<Job>(Job{routine, argument, returned_});
    joinable_ = pthread_create(&thread_, nullptr, Run, job.get()) == 0;
    // From here the new thread owns the job and Run deletes it. If the start failed, the job is
    // still owned here and goes with this frame.
    if (joinable_) static_cast<void>(job.release());
    return joinable_;
  }

  DWORD Wait(DWORD milliseconds) override {
    // The event carries the time limit, which pthread_join does not have. Once it is set, the join
    // has only the thread's last steps to wait for.
    if (returned_->Wait(milliseconds) != WAIT_OBJECT_0) return WAIT_TIMEOUT;
    // Only a joined thread has left our code for certain, so that the library may be unloaded.
    const std::lock_guard lock(joinMutex_);
    if (joinable_) pthread_join(thread_, nullptr);
    // A thread may be joined only once: later waits skip the join, and the destructor has nothing
    // left to detach.
    joinable_ = false;
    return WAIT_OBJECT_0;
  }

 private:
  struct Job {
    LPTHREAD_START_ROUTINE routine;
    void* argument;
    std::shared_ptr<Event> returned;  // the handle may be closed first
  };

  // Also when the routine ends the thread itself, which leaves these frames by unwinding them.
  static void* Run(void* raw) {
    const std::unique_ptr<Job> job(static_cast<Job*>(raw));
    // Declared after `job` and so destroyed before it: the event is set while the job still keeps
    // it alive.
    const struct Returned {
      ~Returned() { event.Set(true); }
      Event& event;
    } returned{*job->returned};
    job->routine(job->argument);
    return nullptr;
  }

  // Manual, so that once the routine has ended every later wait succeeds too.
  const std::shared_ptr<Event> returned_ = std::make_shared<Event>(true, false);
  std::mutex joinMutex_;
  pthread_t thread_{};
  bool joinable_ = false;
};

BOOL SetEventState(HANDLE handle, bool signalled) {
  auto* event = ObjectOf<Event>(handle);
  if (event != nullptr) event->Set(signalled);
  return event != nullptr;
}

}  // namespace

void InitializeCriticalSection(CRITICAL_SECTION* section) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  // The owner of a critical section may enter it again, which would block a plain mutex for good.
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(section, &attributes);
  pthread_mutexattr_destroy(&attributes);
}

HANDLE CreateEventW(std::nullptr_t, BOOL manualReset, BOOL signalled, std::nullptr_t) {
  // The handle now stands for the ownership, until CloseHandle deletes the object.
  return (new Event(manualReset != FALSE, signalled != FALSE))->handle();
}

BOOL SetEvent(HANDLE event) { return SetEventState(event, true); }
BOOL ResetEvent(HANDLE event) { return SetEventState(event, false); }

HANDLE CreateThread(std::nullptr_t, size_t, LPTHREAD_START_ROUTINE routine, LPVOID argument, DWORD,
                    std::nullptr_t) {
  auto thread = std::make_unique<Thread>();
  return thread->Start(routine, argument) ? thread.release()->handle() : nullptr;
}

BOOL TerminateThread(HANDLE thread, DWORD) {
  // Stops nothing by force: it waits, without a limit, until the thread ends by itself.
  return WaitForSingleObject(thread, INFINITE) == WAIT_OBJECT_0;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
  auto* waitable = ObjectOf<KernelObject>(object);
  return waitable != nullptr ? waitable->Wait(milliseconds) : WAIT_FAILED;
}

BOOL CloseHandle(HANDLE object) {
  // The temporary pointer deletes the object. Closing the handle of a running thread detaches the
  // thread and does not stop it.
  return std::unique_ptr<KernelObject>(ObjectOf<KernelObject>(object)) != nullptr;
}
