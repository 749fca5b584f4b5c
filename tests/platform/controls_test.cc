/*
 * Checks windows, tree views and combo boxes through their MFC classes. The tree tests compare the
 * whole tree as one line of text, with children in braces, so a misplaced item shows at once.
 */
#include "tests/support/controls.h"

#include "common/combo_items.h"

namespace {

// The factor comes from the sort request. With -1, data 3 against 1 gives (3 - 1) * -1 = -2, so
// the larger goes first.
int CALLBACK ByDataTimes(LPARAM a, LPARAM b, LPARAM factor) {
  return static_cast<int>((a - b) * factor);
}

TEST(WindowTest, HasItsSizeAndGoesOnce) {
  CWnd parent, child;
  EXPECT_FALSE(child.Create(_T("NoSuchClass"), nullptr, WS_POPUP, {}, nullptr, 0));
  // A child window needs a parent, so this fails although the class is the default one.
  EXPECT_FALSE(child.Create(nullptr, nullptr, WS_CHILD, {}, nullptr, 1));
  ASSERT_TRUE(parent.Create(nullptr, nullptr, WS_POPUP, {0, 0, 200, 100}, nullptr, 0));
  // The corners are 40 by 25 apart; the client area has that size but starts at 0, 0.
  ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD, {10, 20, 50, 45}, &parent, 1));

  RECT rect{};
  child.GetClientRect(&rect);
  EXPECT_EQ(std::tuple(rect.left, rect.top, rect.right, rect.bottom), std::tuple(0, 0, 40, 25));

  child.Detach();  // now it is the parent's to destroy
  EXPECT_TRUE(parent.DestroyWindow());
  EXPECT_FALSE(parent.DestroyWindow());
  // A message to a destroyed window is answered with 0.
  EXPECT_EQ(parent.SendMessage(CB_GETCOUNT), 0);
}

TEST(TreeViewTest, InsertsAtEveryPlaceAndDeletesWholeBranches) {
  test_controls::Tree tree;
  const HTREEITEM b = tree.InsertItem(_T("b"));
  tree.InsertItem(_T("d"));
  tree.InsertItem(_T("a"), TVI_ROOT, TVI_FIRST);
  tree.InsertItem(_T("c"), TVI_ROOT, b);
  const HTREEITEM x = tree.InsertItem(_T("x"), b);
  const HTREEITEM leaf = tree.InsertItem(_T("车"), x);
  EXPECT_EQ(tree.Texts(), "a b{x{车}} c d");
  EXPECT_EQ(tree.GetParentItem(x), b);
  EXPECT_EQ(tree.GetParentItem(b), nullptr);
  EXPECT_EQ(tree.GetParentItem(nullptr), nullptr);

  tree.Expand(leaf, TVE_EXPAND);
  // Selecting the leaf opens its ancestors b and x, marked with a plus. The leaf has no children,
  // so Expand leaves it unmarked.
  tree.SelectItem(leaf);
  EXPECT_EQ(tree.OpenItems(), "a b+{x+{车}} c d");
  EXPECT_EQ(tree.GetSelectedItem(), leaf);

  // Takes x and its leaf along, which brings six items down to three.
  tree.DeleteItem(b);
  EXPECT_EQ(tree.Texts(), "a c d");
  EXPECT_EQ(tree.GetCount(), 3u);
  tree.DeleteAllItems();
  EXPECT_EQ(tree.GetCount(), 0u);
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
}

TEST(TreeViewTest, SortsOneLevelAndKeepsTheOrderOfEquals) {
  test_controls::Tree tree;
  const auto add = [&](LPCWSTR text, int data, HTREEITEM parent) {
    const HTREEITEM item = tree.InsertItem(text, parent);
    tree.SetItemData(item, data);
    return item;
  };
  const HTREEITEM root = add(_T("root"), 0, TVI_ROOT);
  const HTREEITEM a = add(_T("a"), 1, root);
  add(_T("b"), 2, root);
  add(_T("c"), 1, root);
  add(_T("d"), 3, root);
  add(_T("x"), 1, a);
  add(_T("y"), 2, a);

  // Sorts the children of root alone: x and y under a stay in ascending order. a and c both hold
  // 1, so a stays ahead of c.
  TVSORTCB descending{root, ByDataTimes, -1};
  EXPECT_TRUE(tree.SortChildrenCB(&descending));
  EXPECT_EQ(tree.Data(), "root:0{d:3 b:2 a:1{x:1 y:2} c:1}");
}

TEST(ComboBoxTest, ItemsKeepTheirDataWhenOthersAreInserted) {
  CWnd parent;
  CComboBox box;
  ASSERT_TRUE(parent.Create(nullptr, nullptr, WS_POPUP, test_controls::kPlace, nullptr, 0));
  ASSERT_TRUE(box.Create(WS_CHILD | CBS_DROPDOWNLIST, test_controls::kPlace, &parent, 1));
  AddComboItem(box, _T("b"), -1);
  AddComboItem(box, _T(""), 30);
  // Moves "b" from index 0 to 1, and its data must move with it.
  InsertComboItem(box, 0, _T("a"), 10);
  // Index 9 is past the end, so nothing is added.
  InsertComboItem(box, 9, _T("beyond the end"), 99);

  std::string items;
  for (int index = 0; index < box.GetCount(); ++index) {
    CString text;
    box.GetLBText(index, text);
    // The cast turns the unsigned item data back into -1.
    items += Utf8(text) + "=" + std::to_string(static_cast<int>(box.GetItemData(index))) + " ";
  }
  EXPECT_EQ(items, "a=10 b=-1 =30 ");

  box.SetCurSel(1);
  EXPECT_EQ(box.GetCurSel(), 1);
  box.ResetContent();
  EXPECT_EQ(box.GetCount(), 0);
  EXPECT_EQ(box.GetCurSel(), CB_ERR);
}

}  // namespace
