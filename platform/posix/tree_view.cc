/*
 * Keeps a tree of items as nested lists under an unseen top item, and answers the tree view
 * messages on it. Handle passes each known message to a function that finds, links or changes
 * items. A handle is the address of its item and holds until the item is deleted, because list
 * nodes do not move. Items leave the tree by way of Forget, which keeps the count and the
 * selection in step.
 */
#include <iterator>
#include <list>

#include "platform/controls.h"
#include "platform/posix/window_object.h"
#include "platform/text.h"

namespace platform {

struct TreeItem {
  TreeItem* parent = nullptr;
  // Finds a neighbour or removes the item without a search. A list iterator stays valid through
  // insertions and sorting.
  std::list<TreeItem>::iterator place;  // among the parent's children
  std::list<TreeItem> children;

  WString text;
  int image = 0;
  int selectedImage = 0;
  UINT state = 0;
  LPARAM data = 0;
};

namespace {

void Store(const TVITEMW& from, TreeItem& item) {
  if (from.mask & TVIF_TEXT) item.text = ViewOf(from.pszText);
  if (from.mask & TVIF_IMAGE) item.image = from.iImage;
  if (from.mask & TVIF_SELECTEDIMAGE) item.selectedImage = from.iSelectedImage;
  if (from.mask & TVIF_PARAM) item.data = from.lParam;
  if (from.mask & TVIF_STATE) {
    // Bits outside stateMask stay: state 0x22 with a mask of 0x20 and a new state of 0 becomes
    // 0x02.
    item.state = (item.state & ~from.stateMask) | (from.state & from.stateMask);
  }
}

bool SetItem(const TVITEMW& from) {
  if (from.hItem == nullptr) return false;
  Store(from, *from.hItem);
  return true;
}

bool GetItem(TVITEMW& to) {
  const TreeItem* item = to.hItem;
  if (item == nullptr) return false;
  if ((to.mask & TVIF_TEXT) && to.cchTextMax > 0) {
    CopyText<WCHAR>(item->text, to.pszText, to.cchTextMax);
  }
  if (to.mask & TVIF_IMAGE) to.iImage = item->image;
  if (to.mask & TVIF_SELECTEDIMAGE) to.iSelectedImage = item->selectedImage;
  if (to.mask & TVIF_PARAM) to.lParam = item->data;
  // Hands over the whole state, whatever mask and stateMask ask for.
  to.state = item->state;
  return true;
}

// An item without children cannot be opened.
bool Expand(TreeItem* item, WPARAM action) {
  if (item == nullptr || item->children.empty()) return false;
  item->state = action == TVE_EXPAND ? item->state | TVIS_EXPANDED : item->state & ~TVIS_EXPANDED;
  return true;
}

TreeItem* FirstChild(TreeItem& item) {
  return item.children.empty() ? nullptr : &item.children.front();
}

class TreeView : public Window {
 public:
  using Window::Window;
  // Left to itself, the destructor of nested lists would call itself once for each level.
  ~TreeView() override { DeleteChildren(top_); }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Means an item only for some messages; the others read lParam as a pointer to their own
    // structure.
    const auto item = reinterpret_cast<HTREEITEM>(lParam);
    switch (message) {
      case TVM_INSERTITEMW:
        return reinterpret_cast<LRESULT>(Insert(*reinterpret_cast<TVINSERTSTRUCTW*>(lParam)));
      case TVM_DELETEITEM:
        Delete(ItemOrTop(item));
        return TRUE;
      case TVM_SETITEMW:
        return SetItem(*reinterpret_cast<TVITEMW*>(lParam));
      case TVM_GETITEMW:
        return GetItem(*reinterpret_cast<TVITEMW*>(lParam));
      case TVM_GETNEXTITEM:
        return reinterpret_cast<LRESULT>(Relative(item, wParam));
      case TVM_GETCOUNT:
        return count_;
      case TVM_EXPAND:
        return Expand(item, wParam);
      case TVM_SELECTITEM:
        return wParam == TVGN_CARET && Select(item);
      case TVM_SORTCHILDRENCB:
        return Sort(*reinterpret_cast<TVSORTCB*>(lParam));
      default:
        return 0;
    }
  }

 private:
  TreeItem& ItemOrTop(HTREEITEM item) { return item == nullptr || item == TVI_ROOT ? top_ : *item; }

  TreeItem* Insert(const TVINSERTSTRUCTW& request) {
    TreeItem& parent = ItemOrTop(request.hParent);
    const HTREEITEM after = request.hInsertAfter;
    // Stays the end for TVI_LAST, for null and for an item that has another parent.
    auto place = parent.children.end();
    if (after == TVI_FIRST) {
      place = parent.children.begin();
    } else if (after != TVI_LAST && after != nullptr && after->parent == &parent) {
      place = std::next(after->place);
    }
    place = parent.children.emplace(place);
    place->parent = &parent;
    place->place = place;
    // Set before Store, so that a state in the request can replace this first state image.
    if (HasStyle(TVS_CHECKBOXES)) place->state = INDEXTOSTATEIMAGEMASK(1);
    Store(request.item, *place);
    ++count_;
    return &*place;
  }

  void Delete(TreeItem& item) {
    DeleteChildren(item);
    // The top item only loses its children. It is not counted and stands in no list.
    if (&item == &top_) return;
    Forget(item);
    item.parent->children.erase(item.place);
  }

  // Without recursion, so that no depth can exhaust the stack.
  void DeleteChildren(TreeItem& item) {
    for (std::list<TreeItem>& doomed = item.children; !doomed.empty(); doomed.pop_front()) {
      // Moves the children of the first item up behind it, so that it is childless when it is
      // popped. If A has the children B and C, the list A, D becomes A, B, C, D and then B, C, D.
      doomed.splice(std::next(doomed.begin()), doomed.front().children);
      Forget(doomed.front());
    }
  }

  void Forget(const TreeItem& item) {
    --count_;
    // Keeps a later TVGN_CARET from giving out the address of a deleted item.
    if (selected_ == &item) selected_ = nullptr;
  }

  TreeItem* Relative(HTREEITEM handle, WPARAM relation) {
    if (relation == TVGN_CARET) return selected_;
    if (relation == TVGN_ROOT) return FirstChild(top_);
    TreeItem& item = ItemOrTop(handle);
    if (relation == TVGN_CHILD) return FirstChild(item);
    // The top item has neither a parent nor a place, which the lines below rely on.
    if (&item == &top_) return nullptr;
    // Items of the top level report no parent, since callers are not to see top_.
    if (relation == TVGN_PARENT) return item.parent == &top_ ? nullptr : item.parent;
    const auto next = std::next(item.place);
    return relation == TVGN_NEXT && next != item.parent->children.end() ? &*next : nullptr;
  }

  // Opens the items above it.
  bool Select(TreeItem* item) {
    // Null clears the selection. Otherwise the loop climbs through top_ to its null parent, which
    // Expand ignores; the selected item itself is not opened.
    selected_ = item;
    while (item != nullptr) Expand(item = item->parent, TVE_EXPAND);
    return true;
  }

  // Equal items keep their order.
  bool Sort(const TVSORTCB& request) {
    std::list<TreeItem>& children = ItemOrTop(request.hParent).children;
    // Sorting a list relinks its nodes and moves no item, so handles and each `place` stay valid.
    // Only this one level is sorted.
    children.sort([&](const TreeItem& a, const TreeItem& b) {
      return request.lpfnCompare(a.data, b.data, request.lParam) < 0;
    });
    return !children.empty();
  }

  TreeItem top_;  // the unseen parent of the top level
  TreeItem* selected_ = nullptr;
  LRESULT count_ = 0;
};

}  // namespace

std::unique_ptr<Window> MakeTreeView(const Window::Settings& settings) {
  return std::make_unique<TreeView>(settings);
}

}  // namespace platform
