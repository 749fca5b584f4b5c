// CListCtrl: a virtual list view (LVS_OWNERDATA). It knows only how many rows it has, and asks its
// parent for each cell with LVN_GETDISPINFOW.
#pragma once

#include "platform/controls.h"
#include "platform/mfc/string.h"
#include "platform/mfc/wnd.h"

class CListCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    InitCommonControls();
    return CWnd::Create(WC_LISTVIEWW, nullptr, style, rect, parent, id);
  }

  void SetItemCount(int rows) { SendMessage(LVM_SETITEMCOUNT, rows); }
  int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }

  // As much as the control shows: 259 characters.
  CString GetItemText(int row, int column) const {
    WCHAR buffer[MAX_PATH] = {};
    LVITEMW cell{.iSubItem = column, .pszText = buffer, .cchTextMax = MAX_PATH};
    Send(LVM_GETITEMTEXTW, row, &cell);
    return cell.pszText;
  }
};
