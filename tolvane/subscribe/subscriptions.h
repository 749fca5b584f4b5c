// The thin layer between the subscription library and the host. Pushed records arrive on that
// library's thread and go to the host uncopied, with no lock held.
#pragma once

#include <map>

#include "outside/pelvarin.h"
#include "records/wire.h"
#include "tolvane/api/tolvane.h"
#include "tolvane/session/host_object.h"
#include "tolvane/wire/bytes.h"

namespace tolvane {

// One subscription at the server of the current login.
class CSubscribeBase {
 public:
  explicit CSubscribeBase(int type);
  virtual ~CSubscribeBase();
  CSubscribeBase(const CSubscribeBase&) = delete;
  CSubscribeBase& operator=(const CSubscribeBase&) = delete;

  // Both give the library's result.
  int StartWork() { return PELVARIN_StartWork(handle_); }
  int StopWork() { return PELVARIN_StopWork(handle_); }

 protected:
  virtual void OnData(const void* record, int length) = 0;
  void SetDevices(const std::vector<_tagSubsDevInfo>& devices);

 private:
  static void WINAPI DataFunction(int, const void* record, int length, int, void* self);

  PELVARIN_HANDLE handle_ = nullptr;
};

// Running states. Its thread hands the device list over once a second, if that has changed.
class CIVRVehiRun final : public Job, private CSubscribeBase {
 public:
  CIVRVehiRun() : CSubscribeBase(PELVARIN_RUNNING_STATUS) {}
  ~CIVRVehiRun() override { StopWork(); }

  // False when the id is already there, or not there. Safe from any thread.
  bool AddDevice(int id, const char* devIdno);
  bool DelDevice(int id);

  bool Start();
  bool Stop() override;

  Callback<TOLVANE_RunningCB> onState;
  Callback<TOLVANE_RecordCB> onStateEx;

 private:
  void Run() override;
  void OnData(const void* record, int length) override;

  CMutexLock lock_;
  std::map<int, _tagSubsDevInfo> devices_;
  bool changed_ = true;
};

class CIVAVehiAlarm final : public HostObject, public CSubscribeBase {
 public:
  CIVAVehiAlarm() : CSubscribeBase(PELVARIN_ALARMS) {}

  // Adds the server's event notices, unless the count is negative.
  void SetAlarmDevices(const void* devices, int count);
  bool Stop() override { return StopWork() == 0; }

  Callback<TOLVANE_AlarmCB> onAlarm;

 private:
  void OnData(const void* record, int length) override;
};

}  // namespace tolvane
