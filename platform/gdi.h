// The drawing and image list calls: the system's own on Windows, ours on Linux.
#pragma once

#include "platform/win32.h"

#ifdef _WIN32
#include <commctrl.h>
#else
#include "platform/posix/gdi.h"
#endif

namespace platform {

// The pens, brushes, fonts, bitmaps and device contexts that exist now, for finding leaks. On Linux
// each library counts its own.
int CountGdiObjects();

}  // namespace platform
