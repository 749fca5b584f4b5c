// Adding a text and its value to a combo box in one step. Wide build only.
#pragma once

#include "platform/mfc/combo_box.h"

// Nothing happens for an index beyond the end.
inline void InsertComboItem(CComboBox& box, int index, LPCWSTR text, LONG_PTR data) {
  const int inserted = box.InsertString(index, text);
  if (inserted >= 0) box.SetItemData(inserted, data);
}

// At the end, even in a box that sorts.
inline void AddComboItem(CComboBox& box, LPCWSTR text, LONG_PTR data) {
  InsertComboItem(box, box.GetCount(), text, data);
}
