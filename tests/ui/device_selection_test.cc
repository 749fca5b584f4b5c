/*
 * Takes a selection object through its life: a run without a callback, one with a callback that
 * stores ids, a copy, another run and the deletion. The callback is shared by the process, so the
 * run that expects 2 has to come before it is set.
 */
#include "merova/ui/device_selection.h"

#include "tests/ui/tree_fixture.h"

namespace {

int WINAPI ChooseTwo(CDevListDataBase* selection) {
  _tagFillTreeParamEx_S request{};
  selection->GetParam(&request);
  const int ids[] = {9, request.nParamIDs[0]};
  selection->SetMultiVehiID(ids, selection->GetMultiSelect() ? 2 : 0);
  return 1;
}

int WINAPI ChooseNothing(CDevListDataBase*) { return -1; }

std::vector<int> Chosen(const CDevListDataBase& selection) {
  return Listed([&](int** ids, int& count) { selection.GetMultiVehiID(ids, count); });
}

// One test, because the callback can be set only once in a process.
TEST(DeviceSelectionTest, TheFirstCallbackMakesTheChoice) {
  CDevListDataBase* selection = CreateDevListObject();
  const _tagFillTreeParamEx_S request{.nParamIDs = {4}};
  selection->SetParam(&request);
  selection->SetMultiSelect(1);
  EXPECT_EQ(selection->Start(), 2);

  CDevListDataBase::SetFUNCSelectDevList(ChooseTwo);
  CDevListDataBase::SetFUNCSelectDevList(ChooseNothing);
  EXPECT_EQ(selection->Start(), 1);
  const CDevListDataBase copy = *selection;
  selection->SetMultiSelect(0);
  selection->Start();
  // The copy keeps {9, 4}, where 4 is nParamIDs[0], after the original's second run stored a count
  // of 0.
  EXPECT_EQ(Chosen(copy), (std::vector{9, 4}));
  EXPECT_TRUE(Chosen(*selection).empty());

  DeleteDevListObject(selection);
  EXPECT_EQ(selection, nullptr);
  DeleteDevListObject(selection);
}

}  // namespace
