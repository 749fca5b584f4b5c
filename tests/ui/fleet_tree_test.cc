/*
 * Fills a tree control from small fleets and checks its order, images, open items, filters and
 * index. The tests describe groups and vehicles in fleet_, set options in request_ and call
 * Fill(); the tree is then read back as one nested text, and indexes_ leads from ids to items.
 * Where a loaded vehicle is changed afterwards, the fill or the sort is called directly.
 */
#include <atomic>
#include <thread>

#include "merova/settings/vocabulary.h"
#include "tests/support/test_clock.h"
#include "tests/ui/tree_fixture.h"

namespace {

using FleetTreeTest = TreeTest;

class TwoCompaniesTest : public TreeTest {
 protected:
  TwoCompaniesTest() {
    // West holds Vans and W1, East holds Buses, and Loose has group 0, which puts it right under
    // the root. V1 alone is online.
    fleet_.AddGroup(1, "West");
    fleet_.AddGroup(2, "East");
    fleet_.AddGroup(3, "Vans", 1);
    fleet_.AddGroup(4, "Buses", 2);
    AddVehicle(10, "V1", 3, true);
    AddVehicle(11, "W1", 1);
    AddVehicle(12, "B1", 4);
    AddVehicle(13, "Loose", 0);
  }
};

TEST_F(TwoCompaniesTest, ShowsGroupsAndVehiclesWithTheirImagesAndIndexesThem) {
  fleet_.vehicles[0].info.attributeByte = 3;
  Fill();
  Fill();  // replaces the first
  // Groups come before vehicles and are sorted by name, so East precedes West though it was added
  // later.
  EXPECT_EQ(tree_.Images(), "All:0{East:1{Buses:2{B1:16}} West:1{Vans:2{V1:38} W1:16} Loose:16}");

  const HTREEITEM root = tree_.GetRootItem();
  EXPECT_EQ(tree_.GetSelectedItem(), root);
  EXPECT_EQ(indexes_.FindRootItem(&tree_), root);
  EXPECT_EQ(Listed([&](int** ids, int& count) { indexes_.GetAllVehicleID(&tree_, ids, count); }),
            (std::vector{10, 11, 12, 13}));
  EXPECT_EQ(reinterpret_cast<CDevGroup*>(tree_.GetItemData(indexes_.FindGroupItem(&tree_, 3))),
            CVehicleBaseMgr::GetInstance()->FindDvsGroupByID(3));
  EXPECT_EQ(VehicleAt(indexes_.FindVehicleItem(&tree_, 12)), std::pair(12, -1));
  EXPECT_EQ(VehicleAt(indexes_.FindGroupItem(&tree_, 3)), std::pair(0, -1));
  EXPECT_EQ(VehicleAt(nullptr), std::pair(0, -1));
}

TEST_F(TwoCompaniesTest, OnlyTheAdministratorSeesTheCompaniesOfAV7Server) {
  test_fleet::SetServer({.v7 = true});
  Fill();
  // For other accounts the top groups drop out and their contents move up to the root, so the
  // index has no item for group 1 either.
  EXPECT_EQ(tree_.OpenItems(), "All+{Buses+{B1} Vans+{V1} Loose W1}");
  EXPECT_EQ(indexes_.FindGroupItem(&tree_, 1), nullptr);

  CMgrAppInfo::GetInstance()->SetLoginInfo(nullptr, 0, nullptr, _T("querk"), nullptr, nullptr);
  Fill();
  EXPECT_EQ(tree_.OpenItems(), "All+{East+{Buses+{B1}} West+{Vans+{V1} W1} Loose}");
}

TEST_F(TwoCompaniesTest, CanStayClosedAndLoseItsCheckBoxes) {
  request_.bNoExpand = 1;
  request_.bNoStateImage = 1;
  Fill();
  EXPECT_EQ(tree_.OpenItems(), "All+{East{Buses{B1}} West{Vans{V1} W1} Loose}");
  EXPECT_EQ(tree_.StateImages(), "All:0{East:0{Buses:0{B1:1}} West:0{Vans:0{V1:1} W1:1} Loose:1}");
}

TEST_F(TwoCompaniesTest, LeavesOutWhatTheRequestFilters) {
  request_.nFilterOnline = fleet_filter::kOffline;
  Fill();
  EXPECT_EQ(tree_.Texts(), "All{East{Buses{B1}} West{Vans W1} Loose}");

  // Asking for a group removes Loose, whose group is 0. The offline filter still applies, and Vans
  // stays although it is empty.
  request_.nParamIDs[3] = vehicle_int::kGroup;
  Fill();
  EXPECT_EQ(tree_.Texts(), "All{East{Buses{B1}} West{Vans W1}}");

  request_.bShowVehicle = 0;
  request_.szRootName[0] = 0;
  Fill();
  EXPECT_EQ(tree_.Texts(),
            Utf8(GetLanguageStr(vocabulary::kRootGroup)) + "{East{Buses} West{Vans}}");
}

TEST_F(FleetTreeTest, SortsByOnlineThenDeviceTypeThenExactName) {
  fleet_.AddGroup(1, "zone");
  AddVehicle(1, "Off", 0);
  AddVehicle(2, "A", 0, true).devType = 5;
  AddVehicle(3, "b", 0, true).devType = 2;
  AddVehicle(4, "Z", 0, true).devType = 2;
  Fill();
  // The group leads, then come the online vehicles by device type, 2 before 5, with "Z" before "b"
  // because capitals have the lower codes. Off is last.
  EXPECT_EQ(tree_.Texts(), "All{zone Z b A Off}");

  // The items are put in their new order by the sort below. "Host's" has no vehicle behind it and
  // lands between the group and the vehicles.
  CVehicleBaseMgr::GetInstance()->FindVehicleByID(1).SetOnline(1);
  tree_.InsertItem(_T("Host's"), tree_.GetRootItem());
  EXPECT_TRUE(SortDevTreeCtrl(&tree_, tree_.GetRootItem()));
  EXPECT_EQ(tree_.Texts(), "All{zone Host's Off Z b A}");
  EXPECT_FALSE(SortDevTreeCtrl(nullptr, nullptr));
}

TEST_F(FleetTreeTest, ChannelsHaveTheHostsImagesAndLeadToTheirVehicle) {
  UseWords({{10004, "CH"}});
  AddVehicle(7, "Bus", 0);
  request_.bShowChannel = 1;
  Fill();
  EXPECT_EQ(tree_.Images(), "All:0{Bus:16{CH1:5 CH2:5}}");
  EXPECT_EQ(tree_.StateImages(), "All:1{Bus:1{CH1:0 CH2:0}}");
  EXPECT_EQ(tree_.OpenItems(), "All+{Bus{CH1 CH2}}");
  const HTREEITEM second =
      tree_.GetNextSiblingItem(tree_.GetChildItem(indexes_.FindVehicleItem(&tree_, 7)));
  // Channels count from 0 and their texts from 1, so CH2 is channel 1.
  EXPECT_EQ(VehicleAt(second), std::pair(7, 1));
  EXPECT_EQ(indexes_.GetItemType(&tree_, second), -1);

  request_.pfnChannelImage = [](int vehicleId, int channel)
                                 PLATFORM_STDCALL { return vehicleId * 10 + channel; };
  Fill();
  EXPECT_EQ(tree_.Images(), "All:0{Bus:16{CH1:70 CH2:71}}");
}

TEST_F(FleetTreeTest, ThePlateColourAndAKnownCityFollowTheName) {
  Set(setting::kShowPlate, 1);
  UseWords({{84263, "none"}});
  AddVehicle(1, "Here", 0);
  AddVehicle(2, "Lost", 0);
  fleet_.Load();
  CVehicleBaseMgr::GetInstance()->FindVehicleByID(1).SetGPSCity(_T("Wuhan"));
  request_.bShowCity = 1;
  FillCtrlVehicleInfo(&request_);
  EXPECT_EQ(tree_.Texts(), "All{Here(none)(Wuhan) Lost(none)}");
}

TEST_F(FleetTreeTest, GroupZeroCirclesAndOrphansDoNotDerailIt) {
  fleet_.AddGroup(1, "Good");
  fleet_.AddGroup(2, "Ping", 3);
  fleet_.AddGroup(3, "Pong", 2);
  fleet_.AddGroup(4, "Orphan", 99);
  AddVehicle(1, "Loose", 0);
  AddVehicle(2, "InCircle", 2);
  AddVehicle(3, "Orphaned", 4);
  _tagGPSDEVGroup& zero = fleet_.AddGroup(0, "Zero");
  // Group 0 is first its own parent and then forms a circle with group 1, and Good and Loose must
  // still appear once. Groups 2 and 3 enclose each other and the parent of 4 does not exist, so
  // they stay out with their vehicles.
  for (const int parentId : {0, 1}) {
    zero.parentId = parentId;
    Fill();
    EXPECT_EQ(tree_.Texts(), "All{Good Loose}");
  }
}

TEST_F(TwoCompaniesTest, AFillThatIsStoppedBeforehandOnlyClears) {
  Fill();
  request_.bStopFill = 1;
  Fill();
  EXPECT_EQ(tree_.GetCount(), 0u);
  EXPECT_EQ(indexes_.FindTreeRootData(&tree_), nullptr);

  FillCtrlVehicleInfo(nullptr);
  request_.pTreeCtrl = nullptr;
  FillCtrlVehicleInfo(&request_);
}

TEST_F(TwoCompaniesTest, AnotherThreadStopsTheFill) {
  // Relaxed, so that only the flag of the request itself orders the two threads.
  static std::atomic<bool> filling, stopped;
  // The flags are static because a lambda that becomes a plain function pointer cannot capture, so
  // a repeated run needs them reset.
  filling = stopped = false;
  request_.bShowChannel = 1;
  request_.pfnChannelImage = [](int, int) PLATFORM_STDCALL {
    filling.store(true, std::memory_order_relaxed);
    // The fill is held at the first channel of V1 until the request is stopped, and then ends
    // without adding it. V1 and its groups remain and can be found.
    EXPECT_TRUE(WaitUntil([] { return stopped.load(std::memory_order_relaxed); }));
    return 5;
  };
  std::thread stopper([&] {
    EXPECT_TRUE(WaitUntil([] { return filling.load(std::memory_order_relaxed); }));
    request_.bStopFill = 1;
    stopped.store(true, std::memory_order_relaxed);
  });
  Fill();
  stopper.join();
  EXPECT_EQ(tree_.Texts(), "All{West{Vans{V1}}}");
  EXPECT_EQ(VehicleAt(indexes_.FindVehicleItem(&tree_, 10)), std::pair(10, -1));
}

}  // namespace
