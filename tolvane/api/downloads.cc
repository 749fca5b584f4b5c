// The exports of the one-shot requests that the host starts itself.

#include "tolvane/request/downloads.h"
#include "tolvane/api/handles.h"
#include "tolvane/request/vehicle_list.h"
#include "tolvane/session/dir_login.h"
#include "tolvane/wire/device_status.h"

using namespace tolvane;

namespace {

int Start(TOLVANE_HANDLE handle) {
  return With<CIDownConfig>(handle, [](auto& request) { return request.StartRequest(); });
}

bool IsVersion2() { return TOLVANE_GetSvrVersion() == LoginState::kVersion2; }

}  // namespace

TOLVANE_EXPORT TOLVANE_DEVOpenDevDownEx(TOLVANE_HANDLE* handle) {
  return IsVersion2() ? Open<CIDownConfigDevJT808>(handle) : Open<CIDownConfigDevEx>(handle);
}

TOLVANE_EXPORT TOLVANE_DEVSetCharEx(TOLVANE_HANDLE handle, int value) {
  if (!IsVersion2())
    With<CIDownConfigDevEx>(handle, [&](auto& list) { list.SetCharEx(value != 0); });
  return kSuccess;
}

TOLVANE_EXPORT TOLVANE_DEVRegDevDownCBEx(TOLVANE_HANDLE handle, void* user,
                                         TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_DEVRegDevDownDataCBEx(TOLVANE_HANDLE handle, void* user,
                                             TOLVANE_SizedNoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onSizedNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_DEVStartDevDownEx(TOLVANE_HANDLE handle, int /*unused1*/, int /*unused2*/) {
  return Start(handle);
}

TOLVANE_EXPORT TOLVANE_DEVStopDevDownEx(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_DEVCloseDevDownEx(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_DEVOpenPttDev(TOLVANE_HANDLE* handle) {
  return Open<CIDownConfigDevPtt>(handle);
}

TOLVANE_EXPORT TOLVANE_DEVRegPttDownDataCB(TOLVANE_HANDLE handle, void* user,
                                           TOLVANE_SizedNoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onSizedNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_DEVStartPttDown(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_DEVStopPttDown(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_DEVClosePttDown(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_DOWNOpenAppInfo(TOLVANE_HANDLE* handle) {
  return Open<CIDownAppInfo>(handle);
}

TOLVANE_EXPORT TOLVANE_DOWNRegAppInfoCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_DOWNStartAppInfo(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_DOWNStopAppInfo(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_DOWNCloseAppInfo(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_DEVOpenArmShieldDown(TOLVANE_HANDLE* handle) {
  return Open<CIDownConfigArmShield>(handle);
}

TOLVANE_EXPORT TOLVANE_DEVRegArmShieldDownCB(TOLVANE_HANDLE handle, void* user,
                                             TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_DEVStartArmShieldDown(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_DEVStopArmShieldDown(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_DEVCloseArmShieldDown(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_DEVOpenMapTabDown(TOLVANE_HANDLE* handle) {
  return Open<CIDownConfigMapTab>(handle);
}

TOLVANE_EXPORT TOLVANE_DEVSetMapFormat(TOLVANE_HANDLE handle, int format) {
  return With<CIDownConfigMapTab>(handle,
                                  [&](auto& request) { request.SetMapFormat(format != 0); });
}

TOLVANE_EXPORT TOLVANE_DEVRegMapTabDownCB(TOLVANE_HANDLE handle, void* user,
                                          TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_DEVStartMapTabDown(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_DEVStopMapTabDown(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_DEVCloseMapTabDown(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_DEVOpenUserInfoDown(TOLVANE_HANDLE* handle) {
  return Open<CIDownConfigUserConfig>(handle);
}

TOLVANE_EXPORT TOLVANE_DEVSetUserInfoConfigDown(TOLVANE_HANDLE handle, int items) {
  return With<CIDownConfig>(handle, [&](auto& request) { request.SetRequest(BytesOf(items)); });
}

TOLVANE_EXPORT TOLVANE_DEVRegUserInfoDownCB(TOLVANE_HANDLE handle, void* user,
                                            TOLVANE_TypedNoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onTypedNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_DEVStartUserInfoDown(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_DEVStopUserInfoDown(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_DEVCloseUserInfoDown(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_DEVOpenDevStatusDown(TOLVANE_HANDLE* handle) {
  return Open<CIDownConfigDevStatus>(handle);
}

TOLVANE_EXPORT TOLVANE_DEVSetStatusDevice(TOLVANE_HANDLE handle, const void* devices,
                                          int deviceCount) {
  return With<CIDownConfig>(handle, [&](auto& request) {
    request.SetRequest(DeviceListPayload(Idnos(devices, deviceCount)));
  });
}

TOLVANE_EXPORT TOLVANE_DEVRegDevStatusCB(TOLVANE_HANDLE handle, void* user,
                                         TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_DEVRegDevStatusCBEx(TOLVANE_HANDLE handle, void* user,
                                           TOLVANE_SizedNoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onSizedNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_DEVStartDevStatusDown(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_DEVStopDevStatusDown(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_DEVCloseDevStatusDown(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_DEVOpenGetDevIP(TOLVANE_HANDLE* handle) { return Open<CIDownDevIP>(handle); }

TOLVANE_EXPORT TOLVANE_DEVSetGetDevIPCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_DEVStartGetDevIP(TOLVANE_HANDLE handle, const void* devices,
                                        int deviceCount) {
  return With<CIDownConfig>(handle, [&](auto& request) {
    request.SetRequest(DeviceListPayload(Idnos(devices, deviceCount)));
    return request.StartRequest();
  });
}

TOLVANE_EXPORT TOLVANE_DEVStopGetDevIPt(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_DEVCloseGetDevIP(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_USROpenDownUsrList(TOLVANE_HANDLE* handle, int value, int /*unused*/) {
  return Open<CIDownSubUserInfo>(handle, BytesOf(value));
}

TOLVANE_EXPORT TOLVANE_USROpenDownUsrListEx(TOLVANE_HANDLE* handle, int value, int /*unused*/) {
  return Open<CIDownUserInfoEx>(handle, BytesOf(value));
}

TOLVANE_EXPORT TOLVANE_USRSetDownUsrListCB(TOLVANE_HANDLE handle, void* user,
                                           TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_USRStartDownUsrList(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_USRStopDownUsrList(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_USRCloseDownUsrList(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_USROpenDevOliResistance(TOLVANE_HANDLE* handle) {
  return Open<CIDownDevOliResistance>(handle);
}

TOLVANE_EXPORT TOLVANE_USRSetDevOliResistanceCB(TOLVANE_HANDLE handle, void* user,
                                                TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_USRStartDevOliResistance(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_USRStopDevOliResistance(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_USRCloseDevOliResistance(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_USROpenDevSnapshotPlan(TOLVANE_HANDLE* handle) {
  return Open<CIDownDevSnapshotPlan>(handle);
}

TOLVANE_EXPORT TOLVANE_USRSetDevSnapshotPlanCB(TOLVANE_HANDLE handle, void* user,
                                               TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_USRStartDevSnapshotPlan(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_USRStopDevSnapshotPlan(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_USRCloseDevSnapshotPlan(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_USROpenDevFence(TOLVANE_HANDLE* handle) {
  return Open<CIDownDevFence>(handle);
}

TOLVANE_EXPORT TOLVANE_USRSetDevFence(TOLVANE_HANDLE handle, void* user,
                                      TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_USRStartDevFence(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_USRStopDevFence(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_USRCloseDevFence(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_USROpenVehiDirveStatus(TOLVANE_HANDLE* handle) {
  return Open<CIDownVehiDriveStatus>(handle);
}

TOLVANE_EXPORT TOLVANE_USRSetVehiDirveStatus(TOLVANE_HANDLE handle, void* user,
                                             TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_USRStartVehiDirveStatus(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_USRStopVehiDirveStatus(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_USRCloseVehiDirveStatus(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_OpenUserTransparent(TOLVANE_HANDLE* handle) {
  return Open<CIDownConfigDataTransparent>(handle);
}

TOLVANE_EXPORT TOLVANE_SetUserTransData(TOLVANE_HANDLE handle, const void* data, int length) {
  return With<CIDownConfig>(handle, [&](auto& request) {
    request.SetRequest(RecordList::FromHost(data, length, 1).bytes);
  });
}

TOLVANE_EXPORT TOLVANE_RegUserTransparentCB(TOLVANE_HANDLE handle, void* user,
                                            TOLVANE_SizedNoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onSizedNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_StartUserTransparent(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_StopUserTransparent(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_CloseUserTransparent(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_OFLOpenGetFileInfo(TOLVANE_HANDLE* handle) {
  return Open<CIDownOflFileInfo>(handle);
}

TOLVANE_EXPORT TOLVANE_OFLSetGetFileInfo(TOLVANE_HANDLE handle, int a, int b, int c, int d, int e) {
  return With<CIDownOflFileInfo>(handle, [&](auto& request) {
    request.SetValues({a, b, c, d, e});
  });
}

TOLVANE_EXPORT TOLVANE_OFLSetQueryInfo(TOLVANE_HANDLE handle, const char* text, const void* begin,
                                       const void* end) {
  return With<CIDownOflFileInfo>(
      handle, [&](auto& request) { request.SetQueryInfo(text, Period(begin, end)); });
}

TOLVANE_EXPORT TOLVANE_OFLSetGetFileInfoCB(TOLVANE_HANDLE handle, void* user,
                                           TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_OFLStartGetOflFileInfo(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_OFLStopGetFileInfo(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_OFLCloseGetFileInfo(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_OFLOpenGetDevOflTask(TOLVANE_HANDLE* handle) {
  return Open<CIDownDevOflTask>(handle);
}

TOLVANE_EXPORT TOLVANE_OFLSetGetDevTaskInfo(TOLVANE_HANDLE handle, const char* text, int value) {
  return With<CIDownDevOflTask>(handle, [&](auto& request) { request.SetTaskInfo(text, value); });
}

TOLVANE_EXPORT TOLVANE_OFLSetGetDevTaskCB(TOLVANE_HANDLE handle, void* user,
                                          TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_OFLStartGetDevTask(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_OFLStopGetDevTask(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_OFLCloseGetDevTask(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_RMOpenRemindInfo(TOLVANE_HANDLE* handle, int kind, const void* time) {
  return Open<CIDownRemaindInfo>(handle, kind, HostRecord<QueryTime>(time));
}

// Hosts have always had 1 from this.
TOLVANE_EXPORT TOLVANE_RMSetRemindIDs(TOLVANE_HANDLE handle, const int32_t* ids, int idCount) {
  return With<CIDownRemaindInfo>(handle, [&](auto& request) {
    request.SetRemindIds(Ids(ids, idCount));
    return 1;
  });
}

TOLVANE_EXPORT TOLVANE_RMSetRemindInfoCB(TOLVANE_HANDLE handle, void* user,
                                         TOLVANE_TypedNoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onTypedNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_RMStartRemindInfo(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_RMStopRemindInfo(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_RMCloseRemindInfo(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_CUOpenOnlineStatusQuery(TOLVANE_HANDLE* handle, const char* text,
                                               int value) {
  return Open<CIDownUserOnline>(handle, text, value);
}

TOLVANE_EXPORT TOLVANE_CUSetOnlineStatusQueryDataCB(TOLVANE_HANDLE handle, void* user,
                                                    TOLVANE_NoticeCB callback) {
  return SetCallback(handle, &CIDownConfig::onNotice, user, callback);
}

TOLVANE_EXPORT TOLVANE_CUStartOnlineStatusQuery(TOLVANE_HANDLE handle) { return Start(handle); }

TOLVANE_EXPORT TOLVANE_CUStopOnlineStatusQuery(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_CUCloseOnlineStatusQuery(TOLVANE_HANDLE handle) { return Close(handle); }
