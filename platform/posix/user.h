// The window calls on Linux. Include platform/window.h, not this.
//
// A window has a size and answers messages, but is never shown and has no frame. It belongs to the
// thread that made it: a message is a plain call. Its handle is valid in every library of the
// process, until the window is destroyed.
#pragma once

#include "platform/posix/types.h"

using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

namespace platform {
struct Menu;
}  // namespace platform
using HMENU = platform::Menu*;  // only ever the id of a child window

inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;

inline constexpr UINT WM_NOTIFY = 0x004E;
struct NMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};

// Knows the classes "Static", "ComboBox", WC_TREEVIEWW and WC_LISTVIEWW; null for any other.
HWND CreateWindowExW(DWORD extendedStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU id, HINSTANCE module,
                     std::nullptr_t parameter);
// Destroys its children too.
BOOL DestroyWindow(HWND window);
BOOL GetClientRect(HWND window, RECT* rect);
// 0 for a null window, and for a message that the window does not know.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
#define SendMessage SendMessageW

inline constexpr int GWLP_WNDPROC = -4;  // takes the place of the class's own procedure
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWLP_USERDATA = -21;
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrW(HWND window, int index);
inline LRESULT DefWindowProcW(HWND, UINT, WPARAM, LPARAM) { return 0; }

// The combo box. It never sorts.

inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
inline constexpr int CB_ERR = -1;

inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
