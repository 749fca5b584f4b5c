/*
 * Draws with GDI through brushes and pens that live only for one call. The functions that take a
 * window get their rectangle from merova::ClientRect.
 */
#include "merova/ui/drawing.h"

#include "platform/device_context.h"
#include "platform/mfc/gdi_objects.h"
#include "platform/window.h"

namespace {

bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

TRIVERTEX Vertex(LONG x, LONG y, COLORREF color) {
  // Moves the 8-bit channel into the high byte of a 16-bit one: 255 becomes 65280, 128 becomes
  // 32768.
  const auto widen = [](BYTE channel) { return static_cast<COLOR16>(channel << 8); };
  return {x, y, widen(GetRValue(color)), widen(GetGValue(color)), widen(GetBValue(color)), 0};
}

}  // namespace

RECT merova::ClientRect(HWND window) {
  RECT rect{};
  // Without a window the rectangle stays all zeros, which IsEmpty reports as empty.
  if (window != nullptr) GetClientRect(window, &rect);
  return rect;
}

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color) { FillRect(dc, &rect, CBrush(color)); }

void FillClientRect(HDC dc, HWND window, COLORREF color) {
  FillSolidRect(dc, merova::ClientRect(window), color);
}

void DrawLine(HDC dc, POINT from, POINT to, COLORREF color, int penStyle) {
  const CPen pen(penStyle, 1, color);
  // Declared after the pen and so destroyed before it, which ends the selection while the pen
  // still exists.
  const platform::ScopedSelection selection(dc, pen);
  POINT position{};
  // Saves the current position, which LineTo moves; the last call puts it back.
  MoveToEx(dc, from.x, from.y, &position);
  LineTo(dc, to.x, to.y);
  MoveToEx(dc, position.x, position.y, nullptr);
}

void DrawGradientRect(HDC dc, const RECT& rect, COLORREF top, COLORREF bottom) {
  if (dc == nullptr || IsEmpty(rect)) return;
  TRIVERTEX corners[] = {Vertex(rect.left, rect.top, top), Vertex(rect.right, rect.bottom, bottom)};
  // Indexes into corners: 0 is the upper left, 1 the lower right.
  GRADIENT_RECT mesh{0, 1};
  GradientFill(dc, corners, 2, &mesh, 1, GRADIENT_FILL_RECT_V);
}

void DrawFrameRect(HWND window, HDC dc, COLORREF color) {
  const RECT rect = merova::ClientRect(window);
  if (!IsEmpty(rect)) FrameRect(dc, &rect, CBrush(color));
}
