// CTreeCtrl: a tree view. The control owns its items; a handle is valid until its item is deleted.
#pragma once

#include "platform/controls.h"
#include "platform/mfc/string.h"
#include "platform/mfc/wnd.h"

class CTreeCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // Null when the control refuses.
  HTREEITEM InsertItem(LPCWSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(LPCWSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  // With all below it.
  BOOL DeleteItem(HTREEITEM item) { return Send(TVM_DELETEITEM, 0, item) != 0; }
  BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
  UINT GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }

  // Null when there is none.
  HTREEITEM GetNextItem(HTREEITEM item, UINT relation) const {
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
  }
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
  HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
  HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }

  // As much as the control shows: 259 characters.
  CString GetItemText(HTREEITEM item) const;
  BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
  DWORD_PTR GetItemData(HTREEITEM item) const;
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  UINT GetItemState(HTREEITEM item, UINT mask) const;
  BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);

  BOOL Expand(HTREEITEM item, UINT action) { return Send(TVM_EXPAND, action, item) != 0; }
  BOOL SelectItem(HTREEITEM item) { return Send(TVM_SELECTITEM, TVGN_CARET, item) != 0; }
  // The direct children only.
  BOOL SortChildrenCB(TVSORTCB* sort) { return Send(TVM_SORTCHILDRENCB, 0, sort) != 0; }

 private:
  HTREEITEM Insert(const TVITEMW& item, HTREEITEM parent, HTREEITEM after);
  bool Get(TVITEMW& item) const { return Send(TVM_GETITEMW, 0, &item) != 0; }
  bool Set(TVITEMW item) { return Send(TVM_SETITEMW, 0, &item) != 0; }
};
