// The exports of the HTTP command.

#include "tolvane/api/handles.h"
#include "tolvane/request/http_cmd.h"

using namespace tolvane;

TOLVANE_EXPORT TOLVANE_MNOpenNormalCmd(TOLVANE_HANDLE* handle, const char* /*unusedName*/,
                                       const char* query, const char* body) {
  return Open<CIHttpCmd>(handle, query, body);
}

TOLVANE_EXPORT TOLVANE_MNSetNormalCmdCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_HttpCB callback) {
  return SetCallback(handle, &CIHttpCmd::onResult, user, callback);
}

TOLVANE_EXPORT TOLVANE_MNStartNormalCmd(TOLVANE_HANDLE handle) {
  return With<CIHttpCmd>(handle, [&](auto& command) { return command.Start(); });
}

TOLVANE_EXPORT TOLVANE_MNStopNormalCmd(TOLVANE_HANDLE handle) {
  return With<CIHttpCmd>(handle, [&](auto& command) { command.Stop(); });
}

TOLVANE_EXPORT TOLVANE_MNCloseNormalCmd(TOLVANE_HANDLE handle) { return Close(handle); }
