// The basic Win32 types on Linux, with the widths that they have on Windows.
#pragma once

#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK
#define TRUE 1
#define FALSE 0
#define MAX_PATH 260

using BOOL = int;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = unsigned;
using LONG = int32_t;
using LONGLONG = int64_t;
using UINT_PTR = uintptr_t;
using LONG_PTR = intptr_t;
using DWORD_PTR = uintptr_t;
using LPVOID = void*;

using WCHAR = char16_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;

// PLATFORM_TEXT_CALL picks the A or the W form of a call, as the build asks.
#ifdef UNICODE
using TCHAR = WCHAR;
#define PLATFORM_TEXT(literal) u##literal
#define PLATFORM_TEXT_CALL(name) name##W
#else
using TCHAR = char;
#define PLATFORM_TEXT(literal) literal
#define PLATFORM_TEXT_CALL(name) name##A
#endif
#define _T(literal) PLATFORM_TEXT(literal)
using LPTSTR = TCHAR*;
using LPCTSTR = const TCHAR*;

namespace platform {
struct Module;
class Window;
}  // namespace platform

using HANDLE = void*;
using HMODULE = platform::Module*;
using HINSTANCE = HMODULE;
using HWND = platform::Window*;

struct POINT {
  LONG x, y;
};
struct RECT {
  LONG left, top, right, bottom;
};
