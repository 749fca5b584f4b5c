#include "common/thread_base.h"

#include "platform/clock.h"

namespace {

constexpr DWORD kEndedByForce = 0xFFFFFFFF;

}  // namespace

CThreadBase::CThreadBase() : stopEvent_(CreateEvent(nullptr, TRUE, FALSE, nullptr)) {}

CThreadBase::~CThreadBase() { CloseHandle(stopEvent_); }

bool CThreadBase::StartThread(ThreadFunction function, void* argument) {
  if (thread_ != nullptr) return false;
  function_ = function;
  argument_ = argument;
  stopping_ = false;
  ResetEvent(stopEvent_);
  thread_ = CreateThread(nullptr, 0, ThreadEntry, this, 0, nullptr);
  return thread_ != nullptr;
}

int CThreadBase::StopThread(DWORD timeoutMs) {
  if (thread_ == nullptr) return 0;
  SignalStop();
  if (!platform::WaitFor(thread_, timeoutMs)) TerminateThread(thread_, kEndedByForce);
  CloseHandle(thread_);
  thread_ = nullptr;
  function_ = nullptr;
  argument_ = nullptr;
  return 1;
}

void CThreadBase::AbandonThread() {
  SignalStop();
  if (thread_ != nullptr) CloseHandle(thread_);
  thread_ = nullptr;
}

void CThreadBase::SignalStop() {
  stopping_ = true;
  SetEvent(stopEvent_);
}

bool CThreadBase::WaitForStop(uint32_t milliseconds) const {
  return stopping_ || (milliseconds != 0 && platform::WaitFor(stopEvent_, milliseconds));
}

DWORD WINAPI CThreadBase::ThreadEntry(void* self) {
  return static_cast<CThreadBase*>(self)->Execute();
}

DWORD CThreadBase::Execute() { return function_ != nullptr ? function_(argument_) : ThreadRun(); }
