/*
 * Keeps only a number of rows and stores no text of its own. A request for text goes from Handle
 * to AskForText, which asks the parent window by WM_NOTIFY and passes the parent's answer back in
 * the caller's cell.
 */
#include "platform/controls.h"
#include "platform/posix/window_object.h"
#include "platform/text.h"

namespace platform {
namespace {

class ListView : public Window {
 public:
  using Window::Window;

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case LVM_SETITEMCOUNT:
        rows_ = static_cast<int>(wParam);
        return TRUE;
      case LVM_GETITEMCOUNT:
        return rows_;
      case LVM_GETITEMTEXTW:
        return AskForText(static_cast<int>(wParam), *reinterpret_cast<LVITEMW*>(lParam));
      default:
        return 0;
    }
  }

 private:
  LRESULT AskForText(int row, LVITEMW& cell) {
    // With rows_ at 3, row 2 is asked for and row 3 gives 0.
    if (row < 0 || row >= rows_ || cell.cchTextMax <= 0) return 0;
    cell.mask = LVIF_TEXT;
    cell.iItem = row;
    // Empties the caller's buffer first, so that a parent that leaves the request alone gives a
    // text of length 0.
    cell.pszText[0] = 0;
    NMLVDISPINFOW request{{this, settings().id, LVN_GETDISPINFOW}, cell};
    SendMessageW(settings().parent, WM_NOTIFY, settings().id, reinterpret_cast<LPARAM>(&request));
    cell.pszText = request.item.pszText;  // the parent may answer with a buffer of its own
    return std::ssize(ViewOf(cell.pszText));
  }

  int rows_ = 0;
};

}  // namespace

std::unique_ptr<Window> MakeListView(const Window::Settings& settings) {
  return std::make_unique<ListView>(settings);
}

}  // namespace platform
