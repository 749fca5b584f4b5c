#include "platform/debug_output.h"

// A viewer may listen without being a debugger.
bool platform::IsDebugOutputShown() { return true; }
