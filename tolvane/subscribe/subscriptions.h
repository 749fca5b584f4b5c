// The thin layer between the subscription library and the host. Pushed records arrive on that
// library's thread and go to the host uncopied, with no lock held.
#pragma once

#include <map>

#include "outside/pelvarin.h"
#include "records/wire.h"
#include "tolvane/api/tolvane.h"
#include "tolvane/session/host_object.h"
#include "tolvane/subscribe/work_turns.h"
#include "tolvane/wire/bytes.h"

namespace tolvane {

// One subscription at the server of the current login.
class CSubscribeBase {
 public:
  explicit CSubscribeBase(int type);
  virtual ~CSubscribeBase();
  CSubscribeBase(const CSubscribeBase&) = delete;
  CSubscribeBase& operator=(const CSubscribeBase&) = delete;

  // Both give the library's result. Each start of the work must be ended by one stop, before the
  // destructor closes the subscription.
  int StartWork() { return PELVARIN_StartWork(handle_); }
  int StopWork() { return PELVARIN_StopWork(handle_); }

 protected:
  virtual void OnData(const void* record, int length) = 0;
  // False when the library gave no array for the list.
  bool SetDevices(const std::vector<_tagSubsDevInfo>& devices);

 private:
  static void WINAPI DataFunction(int, const void* record, int length, int, void* self);

  PELVARIN_HANDLE handle_ = nullptr;
};

// Running states. Its thread hands the device list over once a second, if that has changed. The
// library's work runs while the thread does. Starts and stops are safe from several threads, a
// start also from its own callback. A close waits for a start or a stop under way, a stop that
// waits behind one, and a device change under way; the host closes only once every other call has
// returned, or is known to be a start or a stop under way or to wait behind one.
class CIVRVehiRun final : public Job, private CSubscribeBase {
 public:
  CIVRVehiRun() : CSubscribeBase(PELVARIN_RUNNING_STATUS) {}

  // False when the id is already there, or not there. Safe from any thread.
  bool AddDevice(int id, const char* devIdno);
  bool DelDevice(int id);

  // False while it runs, or while a start or a stop is under way.
  bool Start();
  bool Stop() override;

  Callback<TOLVANE_RunningCB> onState;
  Callback<TOLVANE_RecordCB> onStateEx;

 private:
  void Run() override;
  void OnData(const void* record, int length) override;

  CMutexLock lock_;
  std::map<int, _tagSubsDevInfo> devices_;
  bool changed_ = true;  // until the library has taken the list
  WorkTurns turns_;      // last, so that it goes first, once every call it counts has returned
};

// Alarms. Starts and stops are safe from several threads, a start also from its own callback. A
// close waits for a start or a stop under way, and a stop that waits behind one; the host closes
// only once every other call has returned, or is known to be a start or a stop under way or to
// wait behind one.
class CIVAVehiAlarm final : public HostObject, private CSubscribeBase {
 public:
  CIVAVehiAlarm() : CSubscribeBase(PELVARIN_ALARMS) {}

  // Adds the server's event notices, unless the count is negative.
  void SetAlarmDevices(const void* devices, int count);
  // The library's result. A start while the work runs or a start or a stop is under way, and a
  // stop while it does not run, give 1 without asking the library.
  int StartWorking() {
    return turns_.Start([this] { return StartWork(); });
  }
  int StopWorking() {
    return turns_.Stop([this] { return StopWork(); });
  }
  bool Stop() override { return StopWorking() == 0; }

  Callback<TOLVANE_AlarmCB> onAlarm;

 private:
  void OnData(const void* record, int length) override;

  WorkTurns turns_;  // last, so that it goes first, once every start and stop it counts has left
};

}  // namespace tolvane
