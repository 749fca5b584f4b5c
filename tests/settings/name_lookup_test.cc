#include "merova/settings/name_lookup.h"

#include "tests/merova_support/merova_test.h"
#include "tests/support/fleet_builder.h"

namespace {

using NameLookupTest = MerovaTest;

TEST_F(NameLookupTest, FindsNamesInTheRegistry) {
  test_fleet::SetServer();
  test_fleet::Fleet fleet;
  fleet.AddGroup(1, "Depot");
  fleet.AddVehicle(10, "BUS-10", 1).AddDevice(100, "D100");
  fleet.Load();

  EXPECT_EQ(GetGroupNameByID(1), _T("Depot"));
  EXPECT_EQ(GetGroupNameByID(2), _T(""));
  EXPECT_EQ(GetShowNameByDevIDNO("D100"), _T("BUS-10"));
  EXPECT_EQ(GetShowNameByDevIDNO("D101"), _T(""));
  EXPECT_EQ(GetShowNameByDevIDNO(nullptr), _T(""));
}

}  // namespace
