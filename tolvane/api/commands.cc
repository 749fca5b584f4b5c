// The exports of the management commands.

#include "tolvane/api/handles.h"
#include "tolvane/command/device_commands.h"
#include "tolvane/command/mng_cmd_mgr.h"
#include "tolvane/command/user_commands.h"

using namespace tolvane;

namespace {

template <class Cmd, class... Args>
int Send(CommandCallback callback, TOLVANE_HANDLE* handle, Args... args) {
  return Guarded(
      [&] { return GetMngCmdMgr()->SendMngCmd(std::make_unique<Cmd>(args...), callback, handle); });
}

}  // namespace

TOLVANE_EXPORT TOLVANE_MCStartWork() {
  return Guarded([] { return GetMngCmdMgr()->StartWork(); });
}

TOLVANE_EXPORT TOLVANE_MCStopWork() {
  return Guarded([] { GetMngCmdMgr()->StopWork(); });
}

TOLVANE_EXPORT TOLVANE_MCRegMsgCB(void* user, TOLVANE_CommandCB callback) {
  return Guarded([&] { GetMngCmdMgr()->SetMsgCB({user, callback}); });
}

TOLVANE_EXPORT TOLVANE_MCReleaseMsg(_tagMngCmdMsg* message) {
  return Guarded([&] { GetMngCmdMgr()->ReleaseMsg(message); });
}

TOLVANE_EXPORT TOLVANE_MCReleaseHandle(TOLVANE_HANDLE handle) {
  return Guarded([&] { GetMngCmdMgr()->ReleaseHandle(handle); });
}

TOLVANE_EXPORT TOLVANE_MCSendSMS(const char* devIdno, int n, const char* number, const char* text) {
  return Send<CIMngCmdSMS>({}, nullptr, CIMngCmdSMS::kPlain, devIdno, n, number, text);
}

TOLVANE_EXPORT TOLVANE_MCSendSMSEx(const char* devIdno, int n, const char* number,
                                   const char* text) {
  return Send<CIMngCmdSMS>({}, nullptr, CIMngCmdSMS::kEx, devIdno, n, number, text);
}

TOLVANE_EXPORT TOLVANE_MCSendText(const char* devIdno, const char* text, void* user,
                                  TOLVANE_CommandCB callback) {
  return Send<CIMngCmdText>({user, callback}, nullptr, CIMngCmdText::kPlain, devIdno, text);
}

TOLVANE_EXPORT TOLVANE_MCSendTextEx(const char* devIdno, const char* text, void* user,
                                    TOLVANE_CommandCB callback) {
  return Send<CIMngCmdText>({user, callback}, nullptr, CIMngCmdText::kEx, devIdno, text);
}

TOLVANE_EXPORT TOLVANE_MCSendTextMoreEx(const char* devIdno, const char* text, void* user,
                                        TOLVANE_CommandCB callback) {
  return Send<CIMngCmdText>({user, callback}, nullptr, CIMngCmdText::kLong, devIdno, text);
}

TOLVANE_EXPORT TOLVANE_MCSendTextMoreEx2(const char* devIdno, const char* text, int word1,
                                         int word2, void* user, TOLVANE_CommandCB callback) {
  return Send<CIMngCmdText>({user, callback}, nullptr, CIMngCmdText::kLong, devIdno, text, word1,
                            word2);
}

TOLVANE_EXPORT TOLVANE_MCSendPtz(const char* devIdno, int a, int b, int c, int d, void* user,
                                 TOLVANE_CommandCB callback) {
  return Send<CIMngCmdPtz>({user, callback}, nullptr, devIdno, a, b, c, d);
}

TOLVANE_EXPORT TOLVANE_MCSendCtrl(const char* devIdno, int control, const char* parameter,
                                  const char* password) {
  return Send<CIMngCmdCtrl>({}, nullptr, devIdno, control, parameter, password);
}

TOLVANE_EXPORT TOLVANE_MCReadDevStatus(const char* devIdno, void* user,
                                       TOLVANE_CommandCB callback) {
  return Send<CIMngCmdReadStatus>({user, callback}, nullptr, devIdno);
}

TOLVANE_EXPORT TOLVANE_MCChangeUsrPwd(const char* oldPassword, const char* newPassword, void* user,
                                      TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdChangeUsrPwd>({user, callback}, handle, oldPassword, newPassword);
}

TOLVANE_EXPORT TOLVANE_MCSetGpsInterval(const char* devIdno, int a, int b, int c, int d) {
  return Send<CIMngCmdGpsInterval>({}, nullptr, devIdno, a, b, c, d);
}

TOLVANE_EXPORT TOLVANE_MCCheckCtrlUsr(const char* userName, const char* password) {
  return Send<CIMngCmdCheckCtrlUsr>({}, nullptr, userName, password);
}

TOLVANE_EXPORT TOLVANE_MCReadMotionParam(const char* devIdno, int n, void* user,
                                         TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdReadMotionParam>({user, callback}, handle, devIdno, n);
}

TOLVANE_EXPORT TOLVANE_MCSetMotionParam(const char* devIdno, int n, const void* block, void* user,
                                        TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdSetMotionParam>({user, callback}, handle, devIdno, n, block);
}

TOLVANE_EXPORT TOLVANE_MCReadNetFlowStatistics(const char* devIdno, void* user,
                                               TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdReadNetFlowStatistics>({user, callback}, handle, devIdno);
}

TOLVANE_EXPORT TOLVANE_MCSetNetFlowParam(const char* devIdno, const void* block, void* user,
                                         TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdSetNetFlowParam>({user, callback}, handle, devIdno, block);
}

TOLVANE_EXPORT TOLVANE_MCClearNetFlowStatistics(const char* devIdno, void* user,
                                                TOLVANE_CommandCB callback,
                                                TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdClearNetFlowStatistics>({user, callback}, handle, devIdno);
}

TOLVANE_EXPORT TOLVANE_MCAdjustNetFlowStatistics(const char* devIdno, int n, void* user,
                                                 TOLVANE_CommandCB callback,
                                                 TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdAdjustNetFlowStatistics>({user, callback}, handle, devIdno, n);
}

TOLVANE_EXPORT TOLVANE_MCSetUsrAlarmShield(const int32_t* types, int count, void* user,
                                           TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdSetUsrAlarmShield>({user, callback}, handle, types, count);
}

TOLVANE_EXPORT TOLVANE_MCAddMapMarker(const void* marker, void* user, TOLVANE_CommandCB callback,
                                      TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdAddMapMarker>({user, callback}, handle, marker);
}

TOLVANE_EXPORT TOLVANE_MCDelMapMarker(int id, void* user, TOLVANE_CommandCB callback,
                                      TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdDelMapMarker>({user, callback}, handle, id);
}

TOLVANE_EXPORT TOLVANE_MCSendDispatchCommand(const char* devIdno, const void* block, void* user,
                                             TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdSendDispatchCommand>({user, callback}, handle, devIdno, block);
}

TOLVANE_EXPORT TOLVANE_MCAddMapMarkerInfo(const void* block, void* user, TOLVANE_CommandCB callback,
                                          TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdAddMapMarkerInfo>({user, callback}, handle, block);
}

TOLVANE_EXPORT TOLVANE_MCSetUsrMapConfig(const void* config, void* user, TOLVANE_CommandCB callback,
                                         TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdSetUsrMapConfig>({user, callback}, handle, config);
}

TOLVANE_EXPORT TOLVANE_MCTransparentPortData(const char* devIdno, int n, const void* data,
                                             int length, void* user, TOLVANE_CommandCB callback,
                                             TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdTransparentData>({user, callback}, handle, devIdno, n, data, length);
}

TOLVANE_EXPORT TOLVANE_MCTransparentConfig(const char* devIdno, int n, const void* block,
                                           void* user, TOLVANE_CommandCB callback,
                                           TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdTransparentConfig>({user, callback}, handle, devIdno, n, block);
}

TOLVANE_EXPORT TOLVANE_MCTransparentConfigEx(const char* devIdno, int n, const void* block,
                                             void* user, TOLVANE_CommandCB callback,
                                             TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdTransparentConfigEx>({user, callback}, handle, devIdno, n, block);
}

TOLVANE_EXPORT TOLVANE_MCFreePresetGet(const char* devIdno, int n, void* user,
                                       TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdFreePresetGet>({user, callback}, handle, devIdno, n);
}

TOLVANE_EXPORT TOLVANE_MCSetVideoColor(const char* devIdno, int n, const void* block, void* user,
                                       TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdSetVideoColor>({user, callback}, handle, devIdno, n, block);
}

TOLVANE_EXPORT TOLVANE_MCGetVideoColor(const char* devIdno, int n, void* user,
                                       TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdGetVideoColor>({user, callback}, handle, devIdno, n);
}

TOLVANE_EXPORT TOLVANE_MCGetLastestSnapshot(const char* devIdno, int n, void* user,
                                            TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdGetLastestSnapshot>({user, callback}, handle, devIdno, n);
}

TOLVANE_EXPORT TOLVANE_MCSetDevFixGPS(const void* block, void* user, TOLVANE_CommandCB callback,
                                      TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdSetDevFixGPS>({user, callback}, handle, block);
}

TOLVANE_EXPORT TOLVANE_MCSetDevHandleAlarm(const void* block, void* user,
                                           TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdDevHandleAlarm>({user, callback}, handle, block);
}

TOLVANE_EXPORT TOLVANE_MCAck809Platform(const void* block, void* user, TOLVANE_CommandCB callback,
                                        TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdAck809Platform>({user, callback}, handle, block);
}

TOLVANE_EXPORT TOLVANE_MCJT809Business(const void* block, void* user, TOLVANE_CommandCB callback,
                                       TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdJT809Business>({user, callback}, handle, block);
}

TOLVANE_EXPORT TOLVANE_MCSendUserText(int n, const char* text, int word1, int word2, void* user,
                                      TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdUserText>({user, callback}, handle, n, text, word1, word2);
}

TOLVANE_EXPORT TOLVANE_MCSendFtpTaskCtrl(const char* devIdno, int /*unused*/, const void* block,
                                         void* user, TOLVANE_CommandCB callback,
                                         TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdSendFtpTaskCtrl>({user, callback}, handle, devIdno, block);
}

TOLVANE_EXPORT TOLVANE_MCCreateClientAlarm(const _GPSVehicleAlarm* alarm, const void* block,
                                           void* user, TOLVANE_CommandCB callback,
                                           TOLVANE_HANDLE* handle) {
  return Send<CIMngCmdCreateAlarm>({user, callback}, handle, alarm, block);
}
