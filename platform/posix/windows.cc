#include <algorithm>
#include <utility>

#include "platform/controls.h"
#include "platform/posix/window_object.h"
#include "platform/text.h"

namespace platform {
namespace {

LRESULT ClassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return window->Handle(message, wParam, lParam);
}

std::unique_ptr<Window> MakeStatic(const Window::Settings& settings) {
  return std::make_unique<Window>(settings);
}

constexpr struct {
  WStringView name;
  decltype(&MakeStatic) make;
} kWindowClasses[] = {
    {u"Static", MakeStatic},
    {u"ComboBox", MakeComboBox},
    {WC_LISTVIEWW, MakeListView},
    {WC_TREEVIEWW, MakeTreeView},
};

}  // namespace

Window::Window(const Settings& settings)
    : settings_(settings), procedure_(reinterpret_cast<LONG_PTR>(&ClassProcedure)) {
  if (settings_.parent != nullptr) settings_.parent->children_.push_back(this);
}

Window::~Window() {
  while (!children_.empty()) DestroyWindow(children_.back());
  if (settings_.parent != nullptr) std::erase(settings_.parent->children_, this);
}

LONG_PTR* Window::Slot(int index) {
  if (index == GWLP_WNDPROC) return &procedure_;
  if (index == GWL_STYLE) return &style_;
  return index == GWLP_USERDATA ? &userData_ : nullptr;
}

}  // namespace platform

HWND CreateWindowExW(DWORD, LPCWSTR className, LPCWSTR, DWORD style, int, int, int width,
                     int height, HWND parent, HMENU id, HINSTANCE, std::nullptr_t) {
  if ((style & WS_CHILD) != 0 && parent == nullptr) return nullptr;
  for (const auto& [name, make] : platform::kWindowClasses) {
    if (platform::CompareNoCase(name, platform::ViewOf(className)) != 0) continue;
    std::unique_ptr<platform::Window> window =
        make({std::max(width, 0), std::max(height, 0), parent, reinterpret_cast<UINT_PTR>(id)});
    SetWindowLongPtrW(window.get(), GWL_STYLE, style);
    return window.release();
  }
  return nullptr;
}

BOOL DestroyWindow(HWND window) {
  const std::unique_ptr<platform::Window> owned(window);
  return owned != nullptr;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  if (window == nullptr || rect == nullptr) return FALSE;
  *rect = {0, 0, window->settings().width, window->settings().height};
  return TRUE;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  return procedure != nullptr ? procedure(window, message, wParam, lParam) : 0;
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
  LONG_PTR* slot = window != nullptr ? window->Slot(index) : nullptr;
  return slot != nullptr ? std::exchange(*slot, value) : 0;
}

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
  const LONG_PTR* slot = window != nullptr ? window->Slot(index) : nullptr;
  return slot != nullptr ? *slot : 0;
}
