// Drawing into the bitmap of a device context.

#include <cmath>
#include <span>

#include "platform/posix/gdi_state.h"
#include "platform/text.h"

namespace {

// Whether a pen leaves a mark at the given step of its line.
bool Marks(int style, int step) {
  // With dashes, steps 0 to 17 leave a mark and steps 18 to 23 a gap, then the pattern repeats.
  if (style == PS_DASH) return step % 24 < 18;
  if (style == PS_DOT) return step % 6 < 3;
  // A style that is not handled here draws as a solid line.
  return style != PS_NULL;
}

// Paints one row at a time, each in a single colour mixed from the two corners. The corners may
// come in either order, both across and down.
void FillDownward(platform::Pixels& pixels, TRIVERTEX top, TRIVERTEX bottom) {
  if (top.y > bottom.y) std::swap(top, bottom);
  const auto [left, right] = std::minmax(top.x, bottom.x);
  const int64_t height = int64_t{bottom.y} - top.y;
  // Rows outside the bitmap are skipped, but `done` still counts from the real top, so a gradient
  // that is cut off keeps its shades. With a height of zero the loop does not run, which also
  // keeps `mix` from dividing by zero.
  for (int y = std::max(top.y, 0); y < std::min(bottom.y, pixels.height()); ++y) {
    const int64_t done = int64_t{y} - top.y;
    // Channels have 16 bits and a COLORREF keeps the upper 8. For red from 0 to 0xFF00 over 4
    // rows, row 1 gives 65280 * 1 / 4 = 16320, and shifted by 8 that is 63. The bottom colour
    // itself is never reached, as `done` stays below `height`.
    const auto mix = [&](COLOR16 TRIVERTEX::*channel) {
      return static_cast<int>((top.*channel * (height - done) + bottom.*channel * done) / height) >>
             8;
    };
    pixels.Fill({left, y, right, y + 1},
                RGB(mix(&TRIVERTEX::Red), mix(&TRIVERTEX::Green), mix(&TRIVERTEX::Blue)));
  }
}

// Rectangles that do not meet give an inverted result, with the right edge before the left or the
// bottom above the top.
RECT Intersection(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// The characters that appear. Unless told otherwise, an ampersand only underlines the character
// after it, and two of them stand for one.
size_t ShownLength(WStringView text, UINT format) {
  if (format & DT_NOPREFIX) return text.size();
  size_t shown = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Skips the ampersand and counts what follows it: "a&b" gives 2, "&&" gives 1, and an
    // ampersand at the very end adds nothing.
    if (text[i] == '&') ++i;
    if (i < text.size()) ++shown;
  }
  return shown;
}

}  // namespace

COLORREF GetPixel(HDC dc, int x, int y) { return dc ? dc->bitmap->pixels.At(x, y) : CLR_INVALID; }

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (dc == nullptr || brush == nullptr) return FALSE;
  dc->bitmap->pixels.Fill(*rect, brush->color);
  return TRUE;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  const auto [left, top, right, bottom] = *rect;
  if (right <= left || bottom <= top) return FALSE;
  // The right and bottom edges lie outside the rectangle, so {0, 0, 10, 5} gets rows 0 and 4 and
  // columns 0 and 9.
  const RECT sides[] = {{left, top, right, top + 1},
                        {left, bottom - 1, right, bottom},
                        {left, top, left + 1, bottom},
                        {right - 1, top, right, bottom}};
  // FillRect checks the context and the brush, so a null one ends this at the first side.
  return std::ranges::all_of(sides, [&](const RECT& side) { return FillRect(dc, &side, brush); });
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  if (dc == nullptr) return FALSE;
  if (previous) *previous = dc->position;
  dc->position = {x, y};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  POINT from;
  // Moving first yields the starting point and also leaves the position at the end, where the next
  // line begins.
  if (!MoveToEx(dc, x, y, &from)) return FALSE;
  // One step for each pixel of the longer axis, so the line has no holes. From (0, 0) to (4, 2) it
  // marks (0, 0), (1, 1), (2, 1) and (3, 2); the end point is left out. A line without length
  // takes no steps and so never divides by zero.
  const int steps = std::max(std::abs(x - from.x), std::abs(y - from.y));
  for (int step = 0; step < steps; ++step) {
    const auto along = [&](int start, int end) {
      return static_cast<int>(std::lround(std::lerp(start, end, 1.0 * step / steps)));
    };
    if (Marks(dc->pen->style, step)) {
      dc->bitmap->pixels.Set(along(from.x, x), along(from.y, y), dc->pen->color);
    }
  }
  return TRUE;
}

BOOL GradientFill(HDC dc, TRIVERTEX* vertices, DWORD vertexCount, void* mesh, DWORD meshCount,
                  DWORD mode) {
  if (dc == nullptr || mode != GRADIENT_FILL_RECT_V) return FALSE;
  for (const GRADIENT_RECT& rect : std::span(static_cast<GRADIENT_RECT*>(mesh), meshCount)) {
    // The mesh holds indices into `vertices`. A bad one stops the call, but the rectangles before
    // it are already painted.
    if (rect.UpperLeft >= vertexCount || rect.LowerRight >= vertexCount) return FALSE;
    FillDownward(dc->bitmap->pixels, vertices[rect.UpperLeft], vertices[rect.LowerRight]);
  }
  return TRUE;
}

int DrawTextW(HDC dc, LPCWSTR text, int length, RECT* rect, UINT format) {
  if (dc == nullptr) return 0;
  // The sign of the height is ignored. Each character counts as half as wide as the font is high,
  // so "a&b" at height 16 is 2 * 16 / 2 = 16 pixels wide.
  const int height = std::abs(dc->font->description.lfHeight);
  const int width =
      static_cast<int>(ShownLength(platform::ViewOf(text, length), format)) * height / 2;

  int left = rect->left;
  if (format & DT_CENTER) left = (rect->left + rect->right - width) / 2;
  // Comes after the centring, so DT_RIGHT wins when both flags are given.
  if (format & DT_RIGHT) left = rect->right - width;
  const int top = format & DT_VCENTER ? (rect->top + rect->bottom - height) / 2 : rect->top;

  platform::Pixels& pixels = dc->bitmap->pixels;
  // A device context keeps no background colour, so an opaque background is white.
  if (dc->backgroundMode == OPAQUE) {
    pixels.Fill(Intersection({left, top, left + width, top + height}, *rect), RGB(255, 255, 255));
  }
  // Leaves out a quarter of the height above and below: at height 16 the bar covers rows 4 to 11
  // of the line.
  const RECT bar{left, top + height / 4, left + width, top + height - height / 4};
  pixels.Fill(Intersection(bar, *rect), dc->textColor);
  return height;
}
