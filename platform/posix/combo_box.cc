#include <vector>

#include "platform/posix/window_object.h"
#include "platform/text.h"

namespace platform {
namespace {

class ComboBox : public Window {
 public:
  using Window::Window;

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
    const int index = static_cast<int>(wParam);
    Item* const item = index >= 0 && index < Count() ? &items_[index] : nullptr;
    const auto text = reinterpret_cast<LPWSTR>(lParam);
    switch (message) {
      case CB_ADDSTRING:
        return Insert(Count(), text);
      case CB_INSERTSTRING:
        return Insert(index == -1 ? Count() : index, text);
      case CB_RESETCONTENT:
        items_.clear();
        selected_ = CB_ERR;
        return TRUE;
      case CB_GETCOUNT:
        return Count();
      case CB_GETCURSEL:
        return selected_;
      case CB_SETCURSEL:
        return selected_ = item != nullptr ? index : CB_ERR;
      case CB_GETLBTEXTLEN:
        return item != nullptr ? std::ssize(item->text) : CB_ERR;
      case CB_GETLBTEXT:
        if (item == nullptr) return CB_ERR;
        return static_cast<LRESULT>(CopyText<WCHAR>(item->text, text, item->text.size() + 1));
      case CB_GETITEMDATA:
        return item != nullptr ? item->data : CB_ERR;
      case CB_SETITEMDATA:
        if (item == nullptr) return CB_ERR;
        item->data = lParam;
        return TRUE;
      default:
        return 0;
    }
  }

 private:
  struct Item {
    WString text;
    LPARAM data = 0;
  };

  int Count() const { return static_cast<int>(items_.size()); }

  int Insert(int index, LPCWSTR text) {
    if (index < 0 || index > Count()) return CB_ERR;
    items_.insert(items_.begin() + index, {WString(ViewOf(text))});
    if (selected_ >= index) ++selected_;
    return index;
  }

  std::vector<Item> items_;
  int selected_ = CB_ERR;
};

}  // namespace

std::unique_ptr<Window> MakeComboBox(const Window::Settings& settings) {
  return std::make_unique<ComboBox>(settings);
}

}  // namespace platform
