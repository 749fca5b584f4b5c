// CComboBox: a list of texts, each with a value, of which one may be selected. Indexes count from
// 0; one that names no item gives CB_ERR.
#pragma once

#include "platform/mfc/string.h"
#include "platform/mfc/wnd.h"

class CComboBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(_T("ComboBox"), nullptr, style, rect, parent, id);
  }

  // Both return the new item's index. An index of -1 means the end.
  int AddString(LPCWSTR text) { return static_cast<int>(Send(CB_ADDSTRING, 0, text)); }
  int InsertString(int index, LPCWSTR text) {
    return static_cast<int>(Send(CB_INSERTSTRING, index, text));
  }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }

  int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
  int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
  int SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, index)); }

  DWORD_PTR GetItemData(int index) const { return SendMessage(CB_GETITEMDATA, index); }
  int SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(SendMessage(CB_SETITEMDATA, index, static_cast<LPARAM>(data)));
  }
  // Empty when there is no such item.
  void GetLBText(int index, CString& text) const {
    const LRESULT length = SendMessage(CB_GETLBTEXTLEN, index);
    WString buffer(length > 0 ? length : 0, 0);
    if (length > 0) Send(CB_GETLBTEXT, index, buffer.data());
    text = buffer.c_str();
  }
};
