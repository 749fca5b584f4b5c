// Controls as a host has them, and their contents as text. The system's own under Wine.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/mfc/list_ctrl.h"
#include "platform/mfc/tree_ctrl.h"
#include "tests/support/wide.h"

namespace test_controls {

inline constexpr RECT kPlace{0, 0, 300, 400};

// A tree view in which every new item has the state image 1, an empty check box.
class Tree : public CTreeCtrl {
 public:
  Tree() { EXPECT_TRUE(Create(WS_POPUP | TVS_CHECKBOXES, kPlace, nullptr, 0)); }

  // "a{b c} d" for the children of `parent`, with the items as `describe` has them.
  std::string Outline(const std::function<std::string(HTREEITEM)>& describe,
                      HTREEITEM parent = nullptr) const {
    std::string outline;
    HTREEITEM item = parent != nullptr ? GetChildItem(parent) : GetRootItem();
    for (; item != nullptr; item = GetNextSiblingItem(item)) {
      outline += (outline.empty() ? "" : " ") + describe(item);
      if (GetChildItem(item) != nullptr) outline += "{" + Outline(describe, item) + "}";
    }
    return outline;
  }

  std::string Texts() const {
    return Outline([this](HTREEITEM item) { return Utf8(GetItemText(item)); });
  }
  // These add "+" to the text of an open item, or ":" and a number to that of every item.
  std::string OpenItems() const {
    return Outline([this](HTREEITEM item) {
      return Utf8(GetItemText(item)) + (GetItemState(item, TVIS_EXPANDED) != 0 ? "+" : "");
    });
  }
  std::string Images() const {
    return Numbered([this](HTREEITEM item) {
      int image = -1, selectedImage = -2;
      GetItemImage(item, image, selectedImage);
      EXPECT_EQ(image, selectedImage);
      return image;
    });
  }
  std::string StateImages() const {
    return Numbered([this](HTREEITEM item) {
      return static_cast<int>(GetItemState(item, TVIS_STATEIMAGEMASK) / INDEXTOSTATEIMAGEMASK(1));
    });
  }
  std::string Data() const {
    return Numbered([this](HTREEITEM item) { return static_cast<int>(GetItemData(item)); });
  }

 private:
  std::string Numbered(const std::function<int(HTREEITEM)>& number) const {
    return Outline([&](HTREEITEM item) {
      return Utf8(GetItemText(item)) + ":" + std::to_string(number(item));
    });
  }
};

// A virtual list view, with a parent that passes its questions on to `answer`.
class List {
 public:
  explicit List(std::function<void(LVITEMW&)> answer) : answer_(std::move(answer)) {
    EXPECT_TRUE(parent_.Create(nullptr, nullptr, WS_POPUP, kPlace, nullptr, 0));
    SetWindowLongPtrW(parent_.m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(parent_.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
    EXPECT_TRUE(list_.Create(WS_CHILD | LVS_REPORT | LVS_OWNERDATA, kPlace, &parent_, 1));
  }

  // A line for each row, with "|" between its cells.
  std::string Cells(int rows, int columns) {
    list_.SetItemCount(rows);
    std::string cells;
    for (int row = 0; row < list_.GetItemCount(); ++row) {
      for (int column = 0; column < columns; ++column) {
        cells += Utf8(list_.GetItemText(row, column)) + (column + 1 < columns ? "|" : "\n");
      }
    }
    return cells;
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_NOTIFY || reinterpret_cast<NMHDR*>(lParam)->code != LVN_GETDISPINFOW) {
      return DefWindowProcW(window, message, wParam, lParam);
    }
    reinterpret_cast<List*>(GetWindowLongPtrW(window, GWLP_USERDATA))
        ->answer_(reinterpret_cast<NMLVDISPINFOW*>(lParam)->item);
    return 0;
  }

  const std::function<void(LVITEMW&)> answer_;
  CWnd parent_;
  CListCtrl list_;
};

}  // namespace test_controls
