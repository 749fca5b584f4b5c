// How a name crosses the border of a shared library. Valid C and C++.
#pragma once

#include <stddef.h>
#include <uchar.h>

#ifdef _WIN32
#define PLATFORM_EXPORT __declspec(dllexport)
#define PLATFORM_IMPORT __declspec(dllimport)
#define PLATFORM_STDCALL __stdcall
#define PLATFORM_LIBRARY_SUFFIX ".dll"
#define PLATFORM_LISTED_EXPORT /* the list alone decides the name */
#define PLATFORM_WCHAR wchar_t
#else
#define PLATFORM_EXPORT __attribute__((visibility("default")))
#define PLATFORM_IMPORT __attribute__((visibility("default")))
#define PLATFORM_STDCALL
#define PLATFORM_LIBRARY_SUFFIX ".so"
#define PLATFORM_LISTED_EXPORT PLATFORM_EXPORT
#define PLATFORM_WCHAR char16_t
#endif
