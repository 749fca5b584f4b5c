// The registry's stores themselves, which the library does not export. The registry finds the
// login company only once a run, so its walk is tested here, on stores of the test's own.

#include <gmock/gmock.h>

#include <atomic>
#include <set>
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

  // The walks go on while the merges run, each side a counted number of times. The walks learn
  // that the merges have begun from a flag, not from a latch: the Windows toolchain's library
  // compares a latch's count and then waits without its mutex, so a count-down that lands in
  // between is lost, and that wait once kept this test from ending.
  constexpr int kMerges = 20000;
  constexpr int kMostWalks = 200000;
  std::atomic<bool> started = false;
  std::atomic<bool> merging = true;
  const std::jthread merges([&] {
    started = true;
    for (int merge = 0; merge < kMerges; ++merge) {
      radios.MergeGroups(*listedBranch, Store::Merge::kReplace);
      radios.MergeGroups(*listedHeadOffice, Store::Merge::kReplace);
    }
    merging = false;
  });
  while (!started) std::this_thread::yield();
  std::set<int> found;
  for (int walk = 0; walk < kMostWalks && (walk == 0 || merging); ++walk) {
    found.insert(fleet.FindTopCompanyID(radios));
  }
  EXPECT_THAT(found, IsSubsetOf({8, 9}));
}

}  // namespace
