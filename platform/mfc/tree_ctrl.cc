/*
 * Turns calls on tree items into the control's messages. Each reader or writer fills a TVITEMW
 * whose mask names the fields that count, and sends it through Get, Set or Insert. Nothing is
 * cached here, so every answer comes from the control, and a failed read gives an empty text, 0 or
 * FALSE.
 */
#include "platform/mfc/tree_ctrl.h"

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  InitCommonControls();
  // A tree view that is born with check boxes makes them when it is first painted, and then puts an
  // empty box on every item, whatever state image that was given.
  const DWORD checkBoxes = style & TVS_CHECKBOXES;
  if (!CWnd::Create(WC_TREEVIEWW, nullptr, style & ~checkBoxes, rect, parent, id)) return FALSE;
  // Added to the style as it is now, which keeps the other bits; without check boxes this writes
  // the same style back.
  SetWindowLongPtrW(m_hWnd, GWL_STYLE, GetWindowLongPtrW(m_hWnd, GWL_STYLE) | checkBoxes);
  return TRUE;
}

HTREEITEM CTreeCtrl::InsertItem(LPCWSTR text, HTREEITEM parent, HTREEITEM after) {
  // The cast is needed because the same structure also serves for reading; an insertion does not
  // write to the text.
  return Insert({.mask = TVIF_TEXT, .pszText = const_cast<LPWSTR>(text)}, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCWSTR text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM after) {
  return Insert({.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE,
                 .pszText = const_cast<LPWSTR>(text),
                 .iImage = image,
                 .iSelectedImage = selectedImage},
                parent, after);
}

HTREEITEM CTreeCtrl::Insert(const TVITEMW& item, HTREEITEM parent, HTREEITEM after) {
  TVINSERTSTRUCTW request{};
  request.hParent = parent;
  request.hInsertAfter = after;
  request.item = item;
  return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, &request));
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  WCHAR buffer[MAX_PATH] = {};
  TVITEMW found{.mask = TVIF_TEXT, .hItem = item, .pszText = buffer, .cchTextMax = MAX_PATH};
  // Reads through found.pszText and not buffer, as the control may point it at a text of its own.
  return Get(found) ? found.pszText : CString();
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  TVITEMW found{.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE, .hItem = item};
  // On failure the caller's two variables keep their values.
  if (!Get(found)) return FALSE;
  image = found.iImage;
  selectedImage = found.iSelectedImage;
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  TVITEMW found{.mask = TVIF_PARAM, .hItem = item};
  // A stored 0 and a failed read look the same to the caller.
  return Get(found) ? found.lParam : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  return Set({.mask = TVIF_PARAM, .hItem = item, .lParam = static_cast<LPARAM>(data)});
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
  TVITEMW found{.mask = TVIF_STATE, .hItem = item, .stateMask = mask};
  // Masked again, so that other bits the control may report stay out: 0x2002 with the mask 0xF000
  // gives 0x2000.
  return Get(found) ? found.state & mask : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  // Bits outside the mask stay as they are; a state of 0 clears those inside it.
  return Set({.mask = TVIF_STATE, .hItem = item, .state = state, .stateMask = mask});
}
