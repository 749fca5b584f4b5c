// Answering a virtual list view that asks for the text of a cell.
#pragma once

#include "platform/controls.h"
#include "platform/text.h"

namespace merova {

inline bool WantsText(const LVITEMW& cell) { return (cell.mask & LVIF_TEXT) != 0; }

// Cut to the cell's buffer.
inline void SetCellText(LVITEMW& cell, WStringView text) {
  if (cell.cchTextMax > 0) platform::CopyText(text, cell.pszText, cell.cchTextMax);
}

}  // namespace merova
