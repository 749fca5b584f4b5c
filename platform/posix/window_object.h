// What an HWND points to. It is owned by its handle, and goes with its parent.
#pragma once

#include <memory>
#include <vector>

#include "platform/window.h"

namespace platform {

class Window {
 public:
  struct Settings {
    LONG width, height;
    Window* parent;
    UINT_PTR id;
  };

  explicit Window(const Settings& settings);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // What the window's class does with a message.
  virtual LRESULT Handle(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }

  const Settings& settings() const { return settings_; }
  bool HasStyle(DWORD style) const { return (style_ & style) != 0; }
  // The value behind an index of GetWindowLongPtrW; null for an unknown one.
  LONG_PTR* Slot(int index);

 private:
  const Settings settings_;
  std::vector<Window*> children_;
  LONG_PTR procedure_;
  LONG_PTR style_ = 0;
  LONG_PTR userData_ = 0;
};

std::unique_ptr<Window> MakeComboBox(const Window::Settings& settings);
std::unique_ptr<Window> MakeListView(const Window::Settings& settings);
std::unique_ptr<Window> MakeTreeView(const Window::Settings& settings);

}  // namespace platform
