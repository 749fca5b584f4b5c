// A host's plug-in that logs out of the network library in its static destructor, which runs while
// the loader holds its lock.

#include "platform/export.h"
#include "tolvane/api/tolvane.h"

namespace {

void (*beforeLogout)() = nullptr;

const struct LogoutAtUnload {
  ~LogoutAtUnload() {
    if (beforeLogout != nullptr) beforeLogout();
    TOLVANE_LogoutDirSvr();
    TOLVANE_UnInitialize();
  }
} kLogoutAtUnload;

}  // namespace

// Logs in at the stand-in server on this port of the loopback address. `atUnload`, if not null,
// runs in the destructor before the logout.
extern "C" PLATFORM_EXPORT void LogIn(uint16_t port, TOLVANE_LoginCB onMessage,
                                      void (*atUnload)()) {
  beforeLogout = atUnload;
  TOLVANE_Initialize(0);
  TOLVANE_RegLoginMsg(nullptr, onMessage);
  TOLVANE_LoginDirSvr("127.0.0.1", port, "", "dispatcher", "", 0);
}
