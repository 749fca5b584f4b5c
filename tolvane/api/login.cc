// The exports of the login.

#include "outside/drassel.h"
#include "records/field_text.h"
#include "tolvane/api/handles.h"
#include "tolvane/session/checks.h"
#include "tolvane/session/dir_login.h"
#include "tolvane/wire/md5.h"
#include "tolvane/wire/server_addresses.h"

using namespace tolvane;

namespace {

constexpr size_t kLongestDigest = 127;

std::string Copy(const char* text) { return std::string(platform::ViewOf(text)); }
LoginState State() { return GetDirLogin()->State(); }

}  // namespace

TOLVANE_EXPORT TOLVANE_RegLoginMsg(void* user, TOLVANE_LoginCB callback) {
  return Guarded([&] { GetDirLogin()->SetMsgCB({user, callback}); });
}

TOLVANE_EXPORT TOLVANE_DEVDeviceChangeCB(void* user, TOLVANE_LoginCB callback) {
  return Guarded([&] { GetDirDev()->Set({user, callback}); });
}

TOLVANE_EXPORT TOLVANE_LoginDirSvr(const char* host, uint16_t port, const char* loginText,
                                   const char* userName, const char* password, int loginType) {
  return Guarded([&] {
    return TOLVANE_LoginDirSvrMD5(host, port, loginText, userName,
                                  PasswordDigest(Copy(password)).c_str(), loginType);
  });
}

TOLVANE_EXPORT TOLVANE_LoginDirSvrMD5(const char* host, uint16_t port, const char* loginText,
                                      const char* userName, const char* passwordDigest,
                                      int loginType) {
  return Guarded([&] {
    DRASSEL_SetDirSvr(Copy(host).c_str(), port);
    return GetDirLogin()->LoginDirSvr({Copy(host), port},
                                      {Copy(loginText), Copy(userName),
                                       Copy(passwordDigest).substr(0, kLongestDigest), loginType});
  });
}

TOLVANE_EXPORT TOLVANE_LogoutDirSvr() {
  return Guarded([] { GetDirLogin()->LogoutDirSvr(); });
}

TOLVANE_EXPORT TOLVANE_SetUserSvrInfo(const char* host, uint16_t port) {
  return Guarded([&] { GetDirLogin()->SetUserSvrInfo({Copy(host), port}); });
}

TOLVANE_EXPORT TOLVANE_GetSession(char* session, int size) {
  if (session == nullptr) return kRefused;
  return Guarded([&] { FillField(TextBuffer(session, size), State().session); });
}

TOLVANE_EXPORT TOLVANE_GetDirSvr(char* host, int hostSize, uint16_t* port, char* session,
                                 int sessionSize) {
  return Guarded([&] {
    const LoginState state = State();
    if (host == nullptr || port == nullptr || session == nullptr || !state.loggedIn) return false;
    FillField(TextBuffer(host, hostSize), state.server.host);
    FillField(TextBuffer(session, sessionSize), state.session);
    *port = state.server.port;
    return true;
  });
}

TOLVANE_EXPORT TOLVANE_GetGWaySvrAddr(char* host, int size, uint16_t* port) {
  if (host == nullptr || port == nullptr) return kRefused;
  return Guarded([&] {
    const LoginState state = State();
    SetFieldText(TextBuffer(host, size),
                 BuildServerAddrList(state.gateway, state.directory.host).front());
    *port = state.gateway.gatewayPort;
  });
}

TOLVANE_EXPORT TOLVANE_GetSvrVersion() {
  return Guarded([] { return State().serverVersion; });
}

TOLVANE_EXPORT TOLVANE_GetSvrWorkMode() {
  return Guarded([] { return State().workMode; });
}

TOLVANE_EXPORT TOLVANE_IsDispatch() { return CIDirLogin::IsDispatch(); }

TOLVANE_EXPORT TOLVANE_IsModifyPwd() {
  return Guarded([] { return State().mayModifyPassword ? 1 : 0; });
}

TOLVANE_EXPORT TOLVANE_CheckLogin(const char* userName, const char* password, const char* host,
                                  uint16_t port) {
  return Guarded([&] { return CheckLogin(userName, password, {Copy(host), port}); });
}

TOLVANE_EXPORT TOLVANE_CheckOnline(const char* name, const char* host, uint16_t port) {
  return Guarded([&] { return CheckOnline(name, {Copy(host), port}); });
}

TOLVANE_EXPORT TOLVANE_FreePresetGet(const char* devIdno, int value, const char* host,
                                     uint16_t port, int* answer) {
  if (answer == nullptr) return kRefused;
  return Guarded([&] { return FreePresetGet(devIdno, value, {Copy(host), port}, *answer); });
}
