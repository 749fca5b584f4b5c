// The exports of the queries.

#include "tolvane/query/queries.h"
#include "tolvane/api/handles.h"

using namespace tolvane;

TOLVANE_EXPORT TOLVANE_OpenAlarmQuery(TOLVANE_HANDLE* handle, int p1, int p2) {
  return Open<CIDirAlarmQuery>(handle, QueryOptions{p1, p2});
}

TOLVANE_EXPORT TOLVANE_SetAlarmQueryMsgCB(TOLVANE_HANDLE handle, void* user,
                                          TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDirRecv::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_SetAlarmQueryDataCB(TOLVANE_HANDLE handle, void* user,
                                           TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_SetAlarmQueryCountCB(TOLVANE_HANDLE handle, void* user,
                                            TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onCountRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_StartAlarmQuery(TOLVANE_HANDLE handle, const void* devices, int deviceCount,
                                       const void* types, int typeCount, const void* begin,
                                       const void* end) {
  return With<CIDirAlarmQuery>(handle, [&](auto& query) {
    return query.Start(CIDirAlarmQuery::kPlain, Idnos(devices, deviceCount), types, typeCount,
                       Period(begin, end));
  });
}

TOLVANE_EXPORT TOLVANE_StartAlarmQueryEx(TOLVANE_HANDLE handle, const void* devices,
                                         int deviceCount, const void* types, int typeCount,
                                         const void* begin, const void* end) {
  return With<CIDirAlarmQuery>(handle, [&](auto& query) {
    return query.Start(CIDirAlarmQuery::kEx, Idnos(devices, deviceCount), types, typeCount,
                       Period(begin, end));
  });
}

TOLVANE_EXPORT TOLVANE_StartAlarmQueryMore(TOLVANE_HANDLE handle, const void* devices,
                                           int deviceCount, const void* types, int typeCount,
                                           const void* begin, const void* end) {
  return With<CIDirAlarmQuery>(handle, [&](auto& query) {
    return query.Start(CIDirAlarmQuery::kMore, Idnos(devices, deviceCount), types, typeCount,
                       Period(begin, end));
  });
}

TOLVANE_EXPORT TOLVANE_StopAlarmQuery(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_CloseAlarmQuery(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_OpenUsrLogQuery(TOLVANE_HANDLE* handle) {
  return Open<CIDirUsrLog>(handle, QueryOptions{});
}

TOLVANE_EXPORT TOLVANE_OpenUsrLogQueryEx(TOLVANE_HANDLE* handle, int p1, int p2) {
  return Open<CIDirUsrLog>(handle, QueryOptions{p1, p2});
}

TOLVANE_EXPORT TOLVANE_SetUsrLogMsgCB(TOLVANE_HANDLE handle, void* user,
                                      TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDirRecv::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_SetUsrLogDataCB(TOLVANE_HANDLE handle, void* user,
                                       TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_SetUsrLogCountCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onCountRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_StartUsrLogQuery(TOLVANE_HANDLE handle, const int32_t* types, int typeCount,
                                        const void* begin, const void* end) {
  return With<CIDirUsrLog>(
      handle, [&](auto& query) { return query.Start(Ids(types, typeCount), Period(begin, end)); });
}

TOLVANE_EXPORT TOLVANE_StopUsrLogQuery(TOLVANE_HANDLE handle) { return StopInverted(handle); }

TOLVANE_EXPORT TOLVANE_CloseUsrLogQuery(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_OpenQueryCustom(TOLVANE_HANDLE* handle) {
  return Open<CIDirCustomQuery>(handle);
}

TOLVANE_EXPORT TOLVANE_SetCustomMsgCB(TOLVANE_HANDLE handle, void* user,
                                      TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDirRecv::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_SetCustomDataCB(TOLVANE_HANDLE handle, void* user,
                                       TOLVANE_SizedRecordCB callback) {
  return SetCallback(handle, &CIDirCustomQuery::onSizedRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_SetCustomCountCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_CountCB callback) {
  return SetCallback(handle, &RecordQuery::onCount, user, callback);
}

TOLVANE_EXPORT TOLVANE_StartCustomQuery(TOLVANE_HANDLE handle, const uint32_t* ids, int idCount,
                                        int value, const char* text, const char* code) {
  return With<CIDirCustomQuery>(
      handle, [&](auto& query) { return query.Start(Ids(ids, idCount), value, text, code); });
}

TOLVANE_EXPORT TOLVANE_StopCustomQuery(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_CloseCustomQuery(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_CPOpenCheckPostQuery(TOLVANE_HANDLE* handle, int p1, int p2) {
  return Open<CDirCheckPostQuery>(handle, QueryOptions{p1, p2});
}

TOLVANE_EXPORT TOLVANE_CPSetCheckPostQueryMsgCB(TOLVANE_HANDLE handle, void* user,
                                                TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDirRecv::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_CPSetCheckPostQueryDataCB(TOLVANE_HANDLE handle, void* user,
                                                 TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_CPSetCheckPostQueryCountCB(TOLVANE_HANDLE handle, void* user,
                                                  TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onCountRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_CPStartCheckPostQuery(TOLVANE_HANDLE handle, int value, const void* begin,
                                             const void* end) {
  return With<CDirCheckPostQuery>(
      handle, [&](auto& query) { return query.Start(value, Period(begin, end)); });
}

TOLVANE_EXPORT TOLVANE_CPStopCheckPostQuery(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_CPCloseCheckPostQuery(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_OpenDloadTaskQuery(TOLVANE_HANDLE* handle, int p1, int p2) {
  return Open<CDirDloadTaskQuery>(handle, QueryOptions{p1, p2});
}

TOLVANE_EXPORT TOLVANE_SetDloadTaskQueryMsgCB(TOLVANE_HANDLE handle, void* user,
                                              TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDirRecv::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_SetDloadTaskQueryDataCB(TOLVANE_HANDLE handle, void* user,
                                               TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_SetDloadTaskQueryCountCB(TOLVANE_HANDLE handle, void* user,
                                                TOLVANE_CountCB callback) {
  return SetCallback(handle, &RecordQuery::onCount, user, callback);
}

TOLVANE_EXPORT TOLVANE_StartDloadTaskQuery(TOLVANE_HANDLE handle, const void* devices,
                                           int deviceCount, int value, const char* text,
                                           const void* begin, const void* end) {
  return With<CDirDloadTaskQuery>(handle, [&](auto& query) {
    return query.Start(Idnos(devices, deviceCount), value, text, Period(begin, end));
  });
}

TOLVANE_EXPORT TOLVANE_StopDloadTaskQuery(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_CloseDloadTaskQuery(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_FTPOpenFtpTaskQuery(TOLVANE_HANDLE* handle, int p1, int p2) {
  return Open<CIDirFtpTaskQuery>(handle, QueryOptions{p1, p2});
}

TOLVANE_EXPORT TOLVANE_FTPSetFtpTaskQueryMsgCB(TOLVANE_HANDLE handle, void* user,
                                               TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDirRecv::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_FTPSetFtpTaskQueryDataCB(TOLVANE_HANDLE handle, void* user,
                                                TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_FTPSetFtpTaskQueryCountCB(TOLVANE_HANDLE handle, void* user,
                                                 TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onCountRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_FTPStartFtpTaskQuery(TOLVANE_HANDLE handle, int value, const void* devices,
                                            int deviceCount, const void* begin, const void* end) {
  return With<CIDirFtpTaskQuery>(handle, [&](auto& query) {
    return query.Start(value, Idnos(devices, deviceCount), Period(begin, end));
  });
}

TOLVANE_EXPORT TOLVANE_FTPStopFtpTaskQuery(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_FTPCloseFtpTaskQuery(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_TPOpenTransPortData(TOLVANE_HANDLE* handle, int p1, int p2) {
  return Open<CTransPortDataQuery>(handle, QueryOptions{p1, p2});
}

TOLVANE_EXPORT TOLVANE_TPSetTransPortMsgCB(TOLVANE_HANDLE handle, void* user,
                                           TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDirRecv::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_TPSetTransPortDataCB(TOLVANE_HANDLE handle, void* user,
                                            TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_TPSetTransPortDataCountCB(TOLVANE_HANDLE handle, void* user,
                                                 TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onCountRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_TPStartTransPort(TOLVANE_HANDLE handle, const void* devices, int deviceCount,
                                        int value, const void* begin, const void* end) {
  return With<CTransPortDataQuery>(handle, [&](auto& query) {
    return query.Start(Idnos(devices, deviceCount), value, Period(begin, end));
  });
}

TOLVANE_EXPORT TOLVANE_TPStopTransPort(TOLVANE_HANDLE handle) { return Stop(handle); }

TOLVANE_EXPORT TOLVANE_TPCloseTransPort(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_VTOpenVehiTrack(TOLVANE_HANDLE* handle) { return Open<CIVehiTrack>(handle); }

TOLVANE_EXPORT TOLVANE_VTSetVTrackMsgCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDirRecv::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_VTSetVTrackDataCB(TOLVANE_HANDLE handle, void* user,
                                         TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_VTSetVTrackCountCB(TOLVANE_HANDLE handle, void* user,
                                          TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onCountRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_VTSetVTrackDevCountCB(TOLVANE_HANDLE handle, void* user,
                                             TOLVANE_RecordCB callback) {
  return SetCallback(handle, &CIVehiTrack::onDeviceCount, user, callback);
}

TOLVANE_EXPORT TOLVANE_VTStartVehiTrack(TOLVANE_HANDLE handle, const char* devIdno,
                                        const void* begin, const void* end, int a, int b, int c) {
  return With<CIVehiTrack>(handle, [&](auto& query) {
    return query.Start(devIdno, Period(begin, end), {a, b, c});
  });
}

TOLVANE_EXPORT TOLVANE_VTStopVehiTrack(TOLVANE_HANDLE handle) { return StopInverted(handle); }

TOLVANE_EXPORT TOLVANE_VTCloseVehiTrack(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_VTOpenVehiTrackInFence(TOLVANE_HANDLE* handle) {
  return Open<CIVehiTrackInFence>(handle);
}

TOLVANE_EXPORT TOLVANE_VTSetVTrackInFenceMsgCB(TOLVANE_HANDLE handle, void* user,
                                               TOLVANE_MessageCB callback) {
  return SetCallback(handle, &CIDirRecv::onMessage, user, callback);
}

TOLVANE_EXPORT TOLVANE_VTSetVTrackInFenceDataCB(TOLVANE_HANDLE handle, void* user,
                                                TOLVANE_RecordCB callback) {
  return SetCallback(handle, &RecordQuery::onRecord, user, callback);
}

TOLVANE_EXPORT TOLVANE_VTStartVehiTrackInFence(TOLVANE_HANDLE handle, const int32_t* ids,
                                               int idCount, const void* begin, const void* end,
                                               int a, int b, const char* firstText,
                                               const char* secondText, int c) {
  return With<CIVehiTrackInFence>(handle, [&](auto& query) {
    return query.Start(Ids(ids, idCount), Period(begin, end), {a, b, c}, firstText, secondText);
  });
}

TOLVANE_EXPORT TOLVANE_VTStopVehiTrackInFence(TOLVANE_HANDLE handle) {
  return StopInverted(handle);
}

TOLVANE_EXPORT TOLVANE_VTCloseVehiTrackInFence(TOLVANE_HANDLE handle) { return Close(handle); }
