// Whether anybody can be reading OutputDebugStringA.
#pragma once

namespace platform {

// On Linux only with the environment variable FLEET_DEBUG_OUTPUT, which sends it to standard error.
bool IsDebugOutputShown();

}  // namespace platform
