// The Win32 kernel, shell and run-time calls: the system's own on Windows, ours on Linux.
//
// Names without A or W mean the wide call, unless FLEET_NARROW_TEXT selects the 8-bit build.
#pragma once

#if !defined(FLEET_NARROW_TEXT) && !defined(UNICODE)
#define UNICODE
#define _UNICODE
#endif

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <tchar.h>
#include <windows.h>

#include <cstdio>
#include <ctime>

// These would rename members of our own classes.
#undef GetProfileString
#undef WriteProfileString
#undef GetUserName
#undef GetCurrentTime
#else
#include "platform/posix/kernel.h"
#include "platform/posix/registry.h"
#endif
