/*
 * Ties a CWnd to at most one window: m_hWnd is set in Attach and cleared in Detach, and creation
 * and destruction go through these two.
 */
#include "platform/mfc/wnd.h"

#include <utility>

BOOL CWnd::Create(LPCWSTR className, LPCWSTR title, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id) {
  // Checked before creating, since Attach would refuse the new window and leave it without an
  // owner.
  if (m_hWnd != nullptr) return FALSE;
  // The system reads this parameter as an id for a child window, but as a menu handle for others.
  const auto childId = reinterpret_cast<HMENU>(UINT_PTR{(style & WS_CHILD) != 0 ? id : 0});
  return Attach(CreateWindowExW(0, className != nullptr ? className : _T("Static"), title, style,
                                rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                parent != nullptr ? parent->m_hWnd : nullptr, childId, nullptr,
                                nullptr));
}

BOOL CWnd::DestroyWindow() { return m_hWnd != nullptr && ::DestroyWindow(Detach()); }

BOOL CWnd::Attach(HWND window) {
  if (m_hWnd != nullptr || window == nullptr) return FALSE;
  m_hWnd = window;
  return TRUE;
}

HWND CWnd::Detach() { return std::exchange(m_hWnd, nullptr); }
