// Windows and their messages: the system's own on Windows, in memory on Linux.
#pragma once

#include "platform/win32.h"

#ifndef _WIN32
#include "platform/posix/user.h"
#endif
