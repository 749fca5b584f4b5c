// The drawing and image list calls that we use, on Linux. Include platform/gdi.h, not this.
//
// Everything is drawn in memory, into the bitmap that is selected in a device context. The screen
// has 96 dots per inch and shows nothing. An object is used by one thread at a time.
#pragma once

#include "platform/posix/types.h"

namespace platform {
struct Bitmap;
struct Brush;
struct Font;
struct Pen;
struct DeviceContext;
struct ImageList;
}  // namespace platform

using HGDIOBJ = void*;
using HBITMAP = platform::Bitmap*;
using HBRUSH = platform::Brush*;
using HFONT = platform::Font*;
using HPEN = platform::Pen*;
using HDC = platform::DeviceContext*;
using HIMAGELIST = platform::ImageList*;

// Colours

using COLORREF = DWORD;
using COLOR16 = uint16_t;
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr COLORREF RGB(int red, int green, int blue) {
  return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr BYTE GetRValue(COLORREF color) { return static_cast<BYTE>(color); }
constexpr BYTE GetGValue(COLORREF color) { return static_cast<BYTE>(color >> 8); }
constexpr BYTE GetBValue(COLORREF color) { return static_cast<BYTE>(color >> 16); }

// Objects

inline constexpr UINT OBJ_PEN = 1;
inline constexpr UINT OBJ_BRUSH = 2;
inline constexpr UINT OBJ_FONT = 6;
inline constexpr UINT OBJ_BITMAP = 7;

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr int LF_FACESIZE = 32;

struct LOGFONTW {
  LONG lfHeight, lfWidth, lfEscapement, lfOrientation, lfWeight;
  BYTE lfItalic, lfUnderline, lfStrikeOut, lfCharSet;
  BYTE lfOutPrecision, lfClipPrecision, lfQuality, lfPitchAndFamily;
  WCHAR lfFaceName[LF_FACESIZE];
};

inline constexpr UINT SPI_GETICONTITLELOGFONT = 0x1F;
inline constexpr UINT IMAGE_BITMAP = 0;
inline constexpr UINT LR_LOADFROMFILE = 0x10;

// Every pen is one pixel wide.
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HFONT CreateFontIndirectW(const LOGFONTW* description);
// Always in full colour, and black at first.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Loads only BMP files, at their own size.
HANDLE LoadImageW(std::nullptr_t module, LPCWSTR path, UINT type, int width, int height,
                  UINT flags);
// Describes only fonts.
int GetObjectW(HGDIOBJ object, int size, LPVOID description);
// Fails for an object that is still selected, so that the mistake shows as a leak.
BOOL DeleteObject(HGDIOBJ object);
// Knows only SPI_GETICONTITLELOGFONT.
BOOL SystemParametersInfoW(UINT action, UINT size, LPVOID result, UINT flags);

// Device contexts

inline constexpr int LOGPIXELSX = 88;
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Gives only the screen's.
HDC GetDC(std::nullptr_t window);
int ReleaseDC(std::nullptr_t window, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
int GetDeviceCaps(HDC dc, int index);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);

// Drawing

struct TRIVERTEX {
  LONG x, y;
  COLOR16 Red, Green, Blue, Alpha;
};
struct GRADIENT_RECT {
  DWORD UpperLeft, LowerRight;
};
inline constexpr DWORD GRADIENT_FILL_RECT_V = 1;

inline constexpr UINT DT_CENTER = 0x01;
inline constexpr UINT DT_RIGHT = 0x02;
inline constexpr UINT DT_VCENTER = 0x04;
inline constexpr UINT DT_SINGLELINE = 0x20;
inline constexpr UINT DT_NOPREFIX = 0x800;

COLORREF GetPixel(HDC dc, int x, int y);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
// The gaps of a broken line are left as they are.
BOOL LineTo(HDC dc, int x, int y);
// Knows only GRADIENT_FILL_RECT_V.
BOOL GradientFill(HDC dc, TRIVERTEX* vertices, DWORD vertexCount, void* mesh, DWORD meshCount,
                  DWORD mode);
// There are no glyphs: one line is drawn, as a bar in the text colour where the text would stand.
// Ampersands are prefixes unless DT_NOPREFIX is given; the underline is not drawn.
int DrawTextW(HDC dc, LPCWSTR text, int length, RECT* rect, UINT format);

// Image lists, always in full colour and with a mask

inline constexpr UINT ILC_MASK = 0x01;
inline constexpr UINT ILC_COLOR24 = 0x18;
inline constexpr UINT ILD_TRANSPARENT = 0x01;

HIMAGELIST ImageList_Create(int width, int height, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
// Adds as many images as fit side by side in the bitmap. The index of the first, or -1.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF mask);
BOOL ImageList_Remove(HIMAGELIST list, int index);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height);
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
