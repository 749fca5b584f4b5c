// CWnd: the owner of one window, for the thread that made it.
//
// Without a window every operation does nothing and gives 0. A child's object must go before its
// parent's, because the parent's window takes the child's with it.
#pragma once

#include "platform/mfc/object.h"
#include "platform/window.h"

class CWnd : public CObject {
 public:
  CWnd() = default;
  // Destroys the window, unless that was detached.
  ~CWnd() override { DestroyWindow(); }

  // A null class makes a plain window. Only a WS_CHILD has an id. Fails when there is one already.
  BOOL Create(LPCWSTR className, LPCWSTR title, DWORD style, const RECT& rect, CWnd* parent,
              UINT id);
  BOOL DestroyWindow();
  // Takes over a window that was made elsewhere, and gives it up again.
  BOOL Attach(HWND window);
  HWND Detach();

  HWND GetSafeHwnd() const { return m_hWnd; }
  void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
  }

  HWND m_hWnd = nullptr;

 protected:
  // For the messages that carry a pointer or a handle.
  LRESULT Send(UINT message, WPARAM wParam, const void* pointer) const {
    return SendMessage(message, wParam, reinterpret_cast<LPARAM>(pointer));
  }
};
