// How a name crosses the border of a shared library. Valid C and C++.
#pragma once

#ifdef _WIN32
#define PLATFORM_EXPORT __declspec(dllexport)
#define PLATFORM_IMPORT __declspec(dllimport)
#define PLATFORM_STDCALL __stdcall
#define PLATFORM_LIBRARY_SUFFIX ".dll"
#else
#define PLATFORM_EXPORT __attribute__((visibility("default")))
#define PLATFORM_IMPORT __attribute__((visibility("default")))
#define PLATFORM_STDCALL
#define PLATFORM_LIBRARY_SUFFIX ".so"
#endif
