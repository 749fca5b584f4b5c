// The registry's stores themselves, which the library does not export. The registry finds the
// login company only once a run, so its walk is tested here, on stores of the test's own.

#include <gmock/gmock.h>

#include <latch>
#include <set>
#include <stop_token>
#include <thread>

#include "merova/model/store.h"
#include "tests/model/model_test.h"

namespace {

using test_fleet::Fleet;
using Store = CVehicleBaseStore;
using testing::IsSubsetOf;

// The host's groups of a list, in the form that a store merges.
class HostGroups {
 public:
  explicit HostGroups(const Fleet& list) {
    for (const _tagGPSDEVGroup& record : list.groups) {
      CDevGroup* group = CFactory::GetInstance()->CreateGroupObject();
      COMMONGROUP_SetGroupInfo(group, &record);
      groups_.emplace(record.id, group);
    }
  }
  ~HostGroups() {
    for (auto& [id, group] : groups_) CFactory::GetInstance()->DeleteGroupObject(group);
  }
  HostGroups(const HostGroups&) = delete;
  HostGroups& operator=(const HostGroups&) = delete;

  const Store::Groups& operator*() const { return groups_; }

 private:
  Store::Groups groups_;
};

using StoreTest = ModelTest;

TEST_F(StoreTest, TheLoginCompanyWalkSeesOnePushToTalkListOrTheOtherWhileTheyAreMerged) {
  Fleet teams;
  teams.AddGroup(3, "team", 7);
  Fleet headOffice;
  headOffice.AddGroup(7, "unit", 8);
  headOffice.AddGroup(8, "head office");
  // Moves the unit and drops the head office.
  Fleet branch;
  branch.AddGroup(7, "unit", 9);
  branch.AddGroup(9, "branch");
  const HostGroups listedTeams(teams), listedHeadOffice(headOffice), listedBranch(branch);
  Store fleet;
  Store radios;
  fleet.MergeGroups(*listedTeams, Store::Merge::kReplace);
  radios.MergeGroups(*listedHeadOffice, Store::Merge::kReplace);

  std::latch started(1);
  const std::jthread merges([&](const std::stop_token& stop) {
    started.count_down();
    while (!stop.stop_requested()) {
      radios.MergeGroups(*listedBranch, Store::Merge::kReplace);
      radios.MergeGroups(*listedHeadOffice, Store::Merge::kReplace);
    }
  });
  started.wait();
  constexpr int kWalks = 2000;
  std::set<int> found;
  for (int walk = 0; walk < kWalks; ++walk) found.insert(fleet.FindTopCompanyID(radios));
  EXPECT_THAT(found, IsSubsetOf({8, 9}));
}

}  // namespace
