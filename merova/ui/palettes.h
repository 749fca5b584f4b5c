// The two built-in palettes, and the key of each colour in a theme's colour file.
#pragma once

#include <optional>
#include <span>

#include "platform/gdi.h"

namespace merova {

struct PaletteEntry {
  int id;
  LPCTSTR key;
  std::optional<COLORREF> grey;  // nothing for a colour that is saved but never loaded
  std::optional<COLORREF> blue = grey;
};

// In the order in which a colour file is written.
std::span<const PaletteEntry> PaletteEntries();

}  // namespace merova
