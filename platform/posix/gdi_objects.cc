// Creating, selecting and deleting drawing objects and device contexts.

#include <atomic>
#include <utility>

#include "platform/file.h"
#include "platform/gdi.h"
#include "platform/posix/gdi_state.h"

using platform::GdiObject;
using platform::Pixels;

namespace {

constexpr int kScreenDpi = 96;
constexpr UINT kSelectableTypes[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP};

// Goes up in Create and down in Destroy, for drawing objects and device contexts alike. The stock
// objects are members of their context and are not counted. It is atomic because different threads
// may each create objects of their own.
std::atomic<int> liveObjects = 0;

template <class T, class... Args>
T* Create(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  ++liveObjects;
  return object;
}

template <class T>
BOOL Destroy(T* object) {
  delete object;
  --liveObjects;
  return TRUE;
}

// Puts the object in the slot and returns the one that was there. The caller must have checked
// that the object's type fits the slot, because the cast does not. Selecting the same object again
// leaves its count as it was.
template <class T>
HGDIOBJ Select(T*& slot, GdiObject* object) {
  --slot->selections;
  ++object->selections;
  return std::exchange(slot, static_cast<T*>(object));
}

// Counts a context's four current objects as used, or no longer used. A new context needs this for
// its stock objects, since Select takes one off the count of whatever it replaces.
void AddToSelections(HDC dc, int change) {
  for (UINT type : kSelectableTypes) {
    static_cast<GdiObject*>(GetCurrentObject(dc, type))->selections += change;
  }
}

}  // namespace

int platform::CountGdiObjects() { return liveObjects; }

HPEN CreatePen(int style, int /*width*/, COLORREF color) {
  return Create<platform::Pen>(style, color);
}

HBRUSH CreateSolidBrush(COLORREF color) { return Create<platform::Brush>(color); }

HFONT CreateFontIndirectW(const LOGFONTW* description) {
  return description ? Create<platform::Font>(*description) : nullptr;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  // The size is checked before any Pixels are made from it.
  if (dc == nullptr || !Pixels::IsValidSize(width, height)) return nullptr;
  return Create<platform::Bitmap>(Pixels(width, height));
}

HANDLE LoadImageW(std::nullptr_t, LPCWSTR path, UINT type, int, int, UINT flags) {
  if (type != IMAGE_BITMAP || (flags & LR_LOADFROMFILE) == 0) return nullptr;
  std::optional<Pixels> pixels = platform::DecodeBmp(platform::ReadWholeFile(path).value_or(""));
  return pixels ? Create<platform::Bitmap>(std::move(*pixels)) : nullptr;
}

int GetObjectW(HGDIOBJ handle, int size, LPVOID description) {
  const auto* object = static_cast<GdiObject*>(handle);
  // The whole LOGFONTW is copied, so any other size is refused before the buffer is written.
  if (object == nullptr || object->type != OBJ_FONT || size != sizeof(LOGFONTW)) return 0;
  *static_cast<LOGFONTW*>(description) = static_cast<const platform::Font*>(object)->description;
  return size;
}

BOOL DeleteObject(HGDIOBJ handle) {
  auto* object = static_cast<GdiObject*>(handle);
  // Destroy gets a GdiObject here; its virtual destructor frees the real kind.
  return object != nullptr && object->selections == 0 && Destroy(object);
}

BOOL SystemParametersInfoW(UINT action, UINT size, LPVOID result, UINT /*flags*/) {
  if (action != SPI_GETICONTITLELOGFONT || size != sizeof(LOGFONTW)) return FALSE;
  *static_cast<LOGFONTW*>(result) = {.lfHeight = -12, .lfWeight = FW_NORMAL, .lfFaceName = u"Sans"};
  return TRUE;
}

// Each call makes a new context, which ReleaseDC must delete; until then it is part of the count
// of live objects.
HDC GetDC(std::nullptr_t) { return CreateCompatibleDC(nullptr); }
int ReleaseDC(std::nullptr_t, HDC dc) { return DeleteDC(dc); }

// Takes nothing over from the context it is given: the new one starts with its stock objects and
// default colours.
HDC CreateCompatibleDC(HDC) {
  HDC dc = Create<platform::DeviceContext>();
  AddToSelections(dc, 1);
  return dc;
}

BOOL DeleteDC(HDC dc) {
  if (dc == nullptr) return FALSE;
  // Must come before the context is destroyed, as it reads the slots. A pen selected only here
  // drops from 1 to 0, and DeleteObject accepts it afterwards.
  AddToSelections(dc, -1);
  return Destroy(dc);
}

int GetDeviceCaps(HDC dc, int index) { return dc && index == LOGPIXELSX ? kScreenDpi : 0; }

HGDIOBJ SelectObject(HDC dc, HGDIOBJ handle) {
  auto* object = static_cast<GdiObject*>(handle);
  if (dc == nullptr || object == nullptr) return nullptr;
  // The type picks the slot and makes the cast in Select valid. After pen, brush and font, a
  // bitmap is the only kind left.
  if (object->type == OBJ_PEN) return Select(dc->pen, object);
  if (object->type == OBJ_BRUSH) return Select(dc->brush, object);
  if (object->type == OBJ_FONT) return Select(dc->font, object);
  return Select(dc->bitmap, object);
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  if (dc == nullptr) return nullptr;
  for (GdiObject* object :
       std::initializer_list<GdiObject*>{dc->pen, dc->brush, dc->font, dc->bitmap}) {
    if (object->type == type) return object;
  }
  return nullptr;
}

// Returns the previous mode, so that a caller can put it back; 0 means that there is no context.
int SetBkMode(HDC dc, int mode) { return dc ? std::exchange(dc->backgroundMode, mode) : 0; }
int GetBkMode(HDC dc) { return dc ? dc->backgroundMode : 0; }

COLORREF SetTextColor(HDC dc, COLORREF color) {
  return dc ? std::exchange(dc->textColor, color) : CLR_INVALID;
}
COLORREF GetTextColor(HDC dc) { return dc ? dc->textColor : CLR_INVALID; }
