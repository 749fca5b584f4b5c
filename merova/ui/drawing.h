// Fills, lines and frames in a given colour. Each leaves the device context as it found it, and
// draws nothing for a null device context or window.
#pragma once

#include "platform/gdi.h"

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color);
void FillClientRect(HDC dc, HWND window, COLORREF color);
// One pixel wide; `to` itself is left out.
void DrawLine(HDC dc, POINT from, POINT to, COLORREF color, int penStyle = PS_SOLID);
void DrawGradientRect(HDC dc, const RECT& rect, COLORREF top, COLORREF bottom);
// The outermost pixels of the client area.
void DrawFrameRect(HWND window, HDC dc, COLORREF color);

namespace merova {

// Empty for a null window.
RECT ClientRect(HWND window);

}  // namespace merova
