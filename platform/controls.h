// The messages of the tree view and the list view. Apart from platform/window.h because the
// system's header is large.
#pragma once

#include "platform/window.h"

#ifdef _WIN32
#include <commctrl.h>
#else
#include "platform/posix/common_controls.h"
#endif
