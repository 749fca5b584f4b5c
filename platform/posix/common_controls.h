// The tree view and the list view on Linux. Include platform/controls.h, not this.
#pragma once

#include "platform/posix/user.h"

inline void InitCommonControls() {}

// The tree view. An item's handle is valid until the item is deleted. It sends no notifications.

inline constexpr WCHAR WC_TREEVIEWW[] = u"SysTreeView32";

namespace platform {
struct TreeItem;
}  // namespace platform
using HTREEITEM = platform::TreeItem*;

#define TVI_ROOT (reinterpret_cast<HTREEITEM>(-0x10000))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(-0xFFFF))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(-0xFFFE))

// Every new item gets the first state image, an empty box.
inline constexpr DWORD TVS_CHECKBOXES = 0x0100;

inline constexpr UINT TVIF_TEXT = 0x01;
inline constexpr UINT TVIF_IMAGE = 0x02;
inline constexpr UINT TVIF_PARAM = 0x04;
inline constexpr UINT TVIF_STATE = 0x08;
inline constexpr UINT TVIF_SELECTEDIMAGE = 0x20;

inline constexpr UINT TVIS_EXPANDED = 0x0020;
inline constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index) { return index << 12; }

inline constexpr UINT TVE_COLLAPSE = 1;
inline constexpr UINT TVE_EXPAND = 2;

inline constexpr UINT TVGN_ROOT = 0;
inline constexpr UINT TVGN_NEXT = 1;
inline constexpr UINT TVGN_PARENT = 3;
inline constexpr UINT TVGN_CHILD = 4;
inline constexpr UINT TVGN_CARET = 9;

inline constexpr UINT TVM_DELETEITEM = 0x1101;
inline constexpr UINT TVM_EXPAND = 0x1102;
inline constexpr UINT TVM_GETCOUNT = 0x1105;
inline constexpr UINT TVM_GETNEXTITEM = 0x110A;
inline constexpr UINT TVM_SELECTITEM = 0x110B;
inline constexpr UINT TVM_SORTCHILDRENCB = 0x1115;
inline constexpr UINT TVM_INSERTITEMW = 0x1132;
inline constexpr UINT TVM_GETITEMW = 0x113E;
inline constexpr UINT TVM_SETITEMW = 0x113F;

struct TVITEMW {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  LPARAM lParam;
};
struct TVINSERTSTRUCTW {
  HTREEITEM hParent;
  HTREEITEM hInsertAfter;
  TVITEMW item;
};
using PFNTVCOMPARE = int (*)(LPARAM first, LPARAM second, LPARAM parameter);
struct TVSORTCB {
  HTREEITEM hParent;
  PFNTVCOMPARE lpfnCompare;
  LPARAM lParam;
};

// The list view, always a virtual one: it asks its parent for the text of each cell.

inline constexpr WCHAR WC_LISTVIEWW[] = u"SysListView32";

inline constexpr DWORD LVS_REPORT = 0x0001;
inline constexpr DWORD LVS_OWNERDATA = 0x1000;

inline constexpr UINT LVIF_TEXT = 0x01;
inline constexpr UINT LVIF_IMAGE = 0x02;

inline constexpr UINT LVM_GETITEMCOUNT = 0x1004;
inline constexpr UINT LVM_SETITEMCOUNT = 0x102F;
inline constexpr UINT LVM_GETITEMTEXTW = 0x1073;
inline constexpr UINT LVN_GETDISPINFOW = 0u - 177;

struct LVITEMW {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  UINT stateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};
struct NMLVDISPINFOW {
  NMHDR hdr;
  LVITEMW item;
};
