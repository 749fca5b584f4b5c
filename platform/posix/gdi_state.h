// What the handles of platform/posix/gdi.h point to.
#pragma once

#include "platform/posix/pixels.h"

namespace platform {

// Handles arrive as void pointers, and `type` tells which derived struct one may be cast to.
struct GdiObject {
  explicit GdiObject(UINT objectType) : type(objectType) {}
  virtual ~GdiObject() = default;

  const UINT type;
  int selections = 0;  // the device contexts that use it
};

// Pens, brushes and fonts cannot change once made, so several contexts can share one.
struct Pen : GdiObject {
  Pen(int penStyle, COLORREF penColor) : GdiObject(OBJ_PEN), style(penStyle), color(penColor) {}
  const int style;
  const COLORREF color;
};

struct Brush : GdiObject {
  explicit Brush(COLORREF brushColor) : GdiObject(OBJ_BRUSH), color(brushColor) {}
  const COLORREF color;
};

struct Font : GdiObject {
  explicit Font(const LOGFONTW& font) : GdiObject(OBJ_FONT), description(font) {}
  const LOGFONTW description;
};

// Unlike the others this one changes: drawing writes into its pixels.
struct Bitmap : GdiObject {
  explicit Bitmap(Pixels content) : GdiObject(OBJ_BITMAP), pixels(std::move(content)) {}
  Pixels pixels;
};

// The four current pointers start at the context's own stock objects and SelectObject refuses
// null, so the drawing calls use them unchecked. A copy of a context would still point to the
// stock objects of the first.
struct DeviceContext {
  // What is selected at first.
  Pen stockPen{PS_SOLID, RGB(0, 0, 0)};
  Brush stockBrush{RGB(255, 255, 255)};
  Font stockFont{{.lfHeight = 16, .lfWeight = FW_BOLD, .lfFaceName = u"System"}};
  Bitmap stockBitmap{{}};

  Pen* pen = &stockPen;
  Brush* brush = &stockBrush;
  Font* font = &stockFont;
  Bitmap* bitmap = &stockBitmap;

  POINT position{};
  int backgroundMode = OPAQUE;
  COLORREF textColor = RGB(0, 0, 0);
};

}  // namespace platform
