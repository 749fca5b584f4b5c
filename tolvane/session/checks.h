// Questions to a server that need no login. They block the caller, and give the server's result, or
// 1 when the exchange fails.
#pragma once

#include "tolvane/net/sock.h"

namespace tolvane {

int CheckLogin(const char* user, const char* password, const HostAndPort& server);
int CheckOnline(const char* name, const HostAndPort& server);
// Leaves `answer` as it is unless the server gives one.
int FreePresetGet(const char* devIdno, int value, const HostAndPort& server, int& answer);

}  // namespace tolvane
