// The shell's folder calls. Apart from platform/win32.h because the system's header is large.
#pragma once

#include "platform/win32.h"

#ifdef _WIN32
#include <shlobj.h>
#include <shlwapi.h>
#else
#include "platform/posix/shell.h"
#endif
