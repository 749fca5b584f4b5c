// CPen, CBrush, CFont and CBitmap: each owns one drawing object and deletes it with itself. The
// object must not be selected in a device context by then.
#pragma once

#include <utility>

#include "platform/gdi.h"
#include "platform/mfc/object.h"

class CGdiObject : public CObject {
 public:
  ~CGdiObject() override { DeleteObject(); }

  // Takes the object over, in place of the one that it had. False for null.
  BOOL Attach(HGDIOBJ object) {
    DeleteObject();
    m_hObject = object;
    return object != nullptr;
  }
  BOOL DeleteObject() { return m_hObject && ::DeleteObject(std::exchange(m_hObject, nullptr)); }

  HGDIOBJ m_hObject = nullptr;
};

class CPen : public CGdiObject {
 public:
  CPen(int style, int width, COLORREF color) { Attach(CreatePen(style, width, color)); }
  operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};

class CBrush : public CGdiObject {
 public:
  explicit CBrush(COLORREF color) { Attach(CreateSolidBrush(color)); }
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirectW(const LOGFONTW* description) {
    return Attach(::CreateFontIndirectW(description));
  }
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};

class CBitmap : public CGdiObject {
 public:
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};
