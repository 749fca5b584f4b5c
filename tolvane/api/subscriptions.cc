// The exports of the subscriptions and the status poll.

#include "tolvane/subscribe/subscriptions.h"
#include "tolvane/api/handles.h"
#include "tolvane/subscribe/status_poll.h"

using namespace tolvane;

TOLVANE_EXPORT TOLVANE_VROpenVehiRun(TOLVANE_HANDLE* handle) { return Open<CIVRVehiRun>(handle); }

TOLVANE_EXPORT TOLVANE_VRSetRunningCB(TOLVANE_HANDLE handle, void* user,
                                      TOLVANE_RunningCB callback) {
  return SetCallback(handle, &CIVRVehiRun::onState, user, callback);
}

TOLVANE_EXPORT TOLVANE_VRSetStateExDataCB(TOLVANE_HANDLE handle, void* user,
                                          TOLVANE_RecordCB callback) {
  return SetCallback(handle, &CIVRVehiRun::onStateEx, user, callback);
}

TOLVANE_EXPORT TOLVANE_VRAddDevice(TOLVANE_HANDLE handle, int deviceId, const char* devIdno) {
  return With<CIVRVehiRun>(handle, [&](auto& run) { return run.AddDevice(deviceId, devIdno); });
}

TOLVANE_EXPORT TOLVANE_VRDelDevice(TOLVANE_HANDLE handle, int deviceId) {
  return With<CIVRVehiRun>(handle, [&](auto& run) { return run.DelDevice(deviceId); });
}

TOLVANE_EXPORT TOLVANE_VRStartVRChan(TOLVANE_HANDLE handle) {
  return With<CIVRVehiRun>(handle, [&](auto& run) { return run.Start(); });
}

TOLVANE_EXPORT TOLVANE_VRStopVRChan(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_VRCloseVehiRun(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_VAOpenVehiAlarm(TOLVANE_HANDLE* handle) {
  return Open<CIVAVehiAlarm>(handle);
}

TOLVANE_EXPORT TOLVANE_VASetAlarmDevice(TOLVANE_HANDLE handle, const void* devices, int count) {
  return With<CIVAVehiAlarm>(handle, [&](auto& alarms) { alarms.SetAlarmDevices(devices, count); });
}

TOLVANE_EXPORT TOLVANE_VASetAlarmInfoCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_AlarmCB callback) {
  return SetCallback(handle, &CIVAVehiAlarm::onAlarm, user, callback);
}

TOLVANE_EXPORT TOLVANE_VAStartVAChan(TOLVANE_HANDLE handle) {
  return With<CIVAVehiAlarm>(handle, [&](auto& alarms) { return alarms.StartWorking(); });
}

TOLVANE_EXPORT TOLVANE_VAStopVAChan(TOLVANE_HANDLE handle) {
  return With<CIVAVehiAlarm>(handle, [&](auto& alarms) { return alarms.StopWorking(); });
}

TOLVANE_EXPORT TOLVANE_VACloseVehiAlarm(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_VSOpenVehiStatus(TOLVANE_HANDLE* handle) {
  return Open<CIVSVehiStatus>(handle);
}

TOLVANE_EXPORT TOLVANE_VSSetStatusCB(TOLVANE_HANDLE handle, void* user, TOLVANE_StatusCB callback) {
  return SetCallback(handle, &CIVSVehiStatus::onStatus, user, callback);
}

TOLVANE_EXPORT TOLVANE_VSSetStatusDevice(TOLVANE_HANDLE handle, const void* devices, int count) {
  return With<CIVSVehiStatus>(handle, [&](auto& poll) { poll.SetDevices(Idnos(devices, count)); });
}

TOLVANE_EXPORT TOLVANE_VSStartVSChan(TOLVANE_HANDLE handle) {
  return With<CIVSVehiStatus>(handle, [&](auto& poll) { return poll.Start(); });
}

TOLVANE_EXPORT TOLVANE_VSStopVSChan(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_VSCloseVehiStatus(TOLVANE_HANDLE handle) { return Close(handle); }
