// Every singleton of the library. They are built from top to bottom when it loads and destroyed
// from bottom to top, so each may use those above it.

#include "common/log_file.h"
#include "merova/settings/static_object.h"

// The logger comes first, so that it is the last to go.
[[maybe_unused]] static const CLogFile& kLog = GetGlobalLog();
