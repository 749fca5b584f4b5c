// The library as a whole. Everything is built when it loads (singletons.cc). The host then
//
//   1. installs its callbacks (merova/settings/host_callbacks.h),
//   2. calls CMgrConfig::Init(0), CConfigHaldenINI::Init and CLangMgr::Init,
//   3. logs in, tells CMgrAppInfo and CSvrVer about it, and calls CMgrConfig::Init(1).
#pragma once

#include "merova/settings/api.h"
#include "merova/settings/exported_array.h"

// Has nothing to do.
MEROVA_API void LIBCOMMON_Initialize();
// Releases the language texts; no other thread may be using the library. It stops no worker.
MEROVA_API void LIBCOMMON_UnInitialize();
