#include "tests/ui/tree_fixture.h"

namespace {

class TreeIndexTest : public TreeTest {
 protected:
  TreeIndexTest() { EXPECT_EQ(indexes_.CreateTreeRootData(&tree_), 1); }

  const HTREEITEM a_ = tree_.InsertItem(_T("a"));
  const HTREEITEM b_ = tree_.InsertItem(_T("b"));
  const HTREEITEM c_ = tree_.InsertItem(_T("c"));
  const HTREEITEM d_ = tree_.InsertItem(_T("d"));
};

TEST_F(TreeIndexTest, OutlivesItsDeletionWhileItIsHeld) {
  indexes_.SetRootItem(&tree_, a_);
  EXPECT_EQ(indexes_.CreateTreeRootData(&tree_), 0);
  CTreeRootData* first = indexes_.FindTreeRootData(&tree_);
  CTreeRootData* second = indexes_.FindTreeRootData(&tree_);
  indexes_.DeleteTreeRootData(&tree_);

  indexes_.SetGroupItem(&tree_, 1, b_);
  EXPECT_EQ(indexes_.FindGroupItem(&tree_, 1), nullptr);
  EXPECT_EQ(indexes_.GetItemType(&tree_, a_), -1);
  EXPECT_EQ(VehicleAt(a_), std::pair(0, -1));

  indexes_.FindUseFinish(first);
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->GetItemType(a_), 1);
  indexes_.FindUseFinish(second);
  EXPECT_EQ(second, nullptr);
  indexes_.FindUseFinish(second);
}

TEST_F(TreeIndexTest, AReplacedItemIsStillRecognised) {
  indexes_.SetGroupItem(&tree_, 7, a_);
  indexes_.SetGroupItem(&tree_, 7, b_);
  indexes_.SetGroupItem(&tree_, -3, c_);
  indexes_.SetGroupItem(&tree_, 8, nullptr);
  indexes_.SetVehicleItem(&tree_, 7, d_);
  EXPECT_EQ(indexes_.FindGroupItem(&tree_, 7), b_);
  EXPECT_EQ(Listed([&](int** ids, int& count) { indexes_.GetAllGroupID(&tree_, ids, count); }),
            (std::vector{-3, 7}));

  indexes_.SetGroupItem(&tree_, 7, nullptr);
  EXPECT_EQ(indexes_.FindGroupItem(&tree_, 7), nullptr);
  EXPECT_EQ(indexes_.GetItemType(&tree_, a_), 2);
  EXPECT_EQ(indexes_.GetItemType(&tree_, b_), -1);
  EXPECT_EQ(indexes_.GetItemType(&tree_, d_), 3);
  EXPECT_EQ(indexes_.GetItemType(&tree_, nullptr), -1);
}

TEST_F(TreeIndexTest, AVehicleCanStandInSeveralCustomGroups) {
  AddVehicle(5, "Bus", 0);
  fleet_.Load();
  const CVehicleFunc bus = CVehicleBaseMgr::GetInstance()->FindVehicleByID(5);
  tree_.SetItemData(c_, reinterpret_cast<DWORD_PTR>(bus.GetData()));

  indexes_.SetCustomGroupVehicleItem(&tree_, 2, 6, c_);  // before its group
  indexes_.SetCustomGroupItem(&tree_, -1, a_);
  indexes_.SetCustomGroupItem(&tree_, 2, a_);
  indexes_.SetCustomGroupItem(&tree_, 1, b_);
  indexes_.SetCustomGroupVehicleItem(&tree_, 2, 5, c_);
  indexes_.SetCustomGroupVehicleItem(&tree_, 1, 5, d_);
  EXPECT_EQ(Listed([&](int** ids, int& n) { indexes_.GetAllCustomGroupID(&tree_, ids, n); }),
            (std::vector{1, 2}));
  EXPECT_EQ(
      Listed([&](int** ids, int& n) { indexes_.GetAllCustomGroupVehicleID(&tree_, 2, ids, n); }),
      std::vector{5});
  EXPECT_EQ(indexes_.FindCustomGroupVehicleItem(&tree_, -1, 5), d_);
  EXPECT_EQ(indexes_.FindCustomGroupVehicleItem(&tree_, 2, 5), c_);
  EXPECT_EQ(indexes_.GetItemType(&tree_, a_), 4);
  EXPECT_EQ(indexes_.GetItemType(&tree_, c_), 3);
  EXPECT_TRUE(indexes_.IsCustomGroupItem(&tree_, a_, 2));
  EXPECT_FALSE(indexes_.IsCustomGroupItem(&tree_, a_, 1));
  EXPECT_TRUE(indexes_.IsCustomGroupVehicleItem(&tree_, c_, 2));
  EXPECT_FALSE(indexes_.IsCustomGroupVehicleItem(&tree_, c_, 1));
  EXPECT_FALSE(indexes_.IsVehicleItem(&tree_, c_));
  EXPECT_EQ(VehicleAt(c_), std::pair(5, -1));

  indexes_.SetCustomGroupItem(&tree_, 1, nullptr);
  EXPECT_EQ(indexes_.FindCustomGroupVehicleItem(&tree_, -1, 5), c_);
  EXPECT_FALSE(indexes_.IsVehicleItemEx(&tree_, d_));
}

TEST_F(TreeIndexTest, AMemberKeepsItsFirstItemAndMinusOneIsAnOrdinaryGroup) {
  indexes_.SetPttGroupItem(&tree_, -1, a_);
  indexes_.SetPttMemberItem(&tree_, -1, 9, b_);
  indexes_.SetPttMemberItem(&tree_, -1, 9, c_);
  EXPECT_EQ(indexes_.FindPttMemberItem(&tree_, -1, 9), b_);
  EXPECT_TRUE(indexes_.IsPttGroupItem(&tree_, a_));
  EXPECT_EQ(indexes_.GetItemType(&tree_, b_), -1);

  indexes_.SetPttMemberItem(&tree_, -1, 9, nullptr);
  EXPECT_FALSE(indexes_.IsPttMemberItem(&tree_, b_));
  int* ids = nullptr;
  int count = 42;
  indexes_.GetAllPttMemberID(&tree_, 3, &ids, count);
  EXPECT_EQ(count, 42);
  indexes_.GetAllPttMemberID(&tree_, -1, &ids, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ids, nullptr);
}

}  // namespace
