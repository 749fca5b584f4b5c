// Whether the client works with push-to-talk groups in place of the fleet. Safe from any thread.
#pragma once

#include "merova/settings/server_version.h"
#include "tolvane/api/tolvane.h"

namespace merova {

// It takes both: a server for people alone, and a login that the server marked as a dispatch one.
inline bool IsDispatchClient() { return IsOnlySupportSvrPeople() && TOLVANE_IsDispatch(); }

}  // namespace merova
