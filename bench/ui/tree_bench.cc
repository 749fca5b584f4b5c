#include "bench/support/ratio.h"
#include "merova/ui/tree_indexes.h"
#include "merova/ui/vehicle_tree.h"
#include "tests/support/english_host.h"
#include "tests/support/fleet_builder.h"

namespace {

// On a V7 server the companies are hidden, so that all their groups and vehicles share the root.
// Each fill also clears away the one before it.
template <int kVehicles, int kGroups>
void Fill(benchmark::State& state) {
  test_host::StartInEnglish();
  test_fleet::SetServer({.v7 = true});
  CVehicleBaseMgr::GetInstance()->FreeDevInfo();
  test_fleet::UniformFleet(kVehicles, kGroups).Load();

  CTreeCtrl tree;
  tree.Create(WS_POPUP, {0, 0, 300, 400}, nullptr, 0);
  const _tagFillTreeParamEx_S request{.pTreeCtrl = &tree,
                                      .bShowVehicle = 1,
                                      .nFilterOnline = fleet_filter::kAll,
                                      .nFilterAny = fleet_filter::kAll,
                                      .nFilterState = fleet_filter::kAll};
  FillCtrlVehicleInfo(&request);
  for (auto _ : state) FillCtrlVehicleInfo(&request);

  if (tree.GetCount() <= kVehicles) state.SkipWithError("vehicles are missing");
  state.SetItemsProcessed(state.iterations() * tree.GetCount());
  CTreeRootMgr::GetInstance()->DeleteTreeRootData(&tree);
}

const bench::Ratio kRow("tree-growth", 2, Fill<100'000, 2'000>, Fill<10'000, 200>);

}  // namespace
