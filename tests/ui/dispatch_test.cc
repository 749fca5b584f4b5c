/*
 * Checks the table of push-to-talk groups and members and the tree that is filled from it. Tests
 * hand groups and members to Init(), change the table through its own calls and compare it with
 * the text from Table(), or call Fill() and compare dumps of the tree. Members lead to vehicles
 * through their terminal ids. The tests with a login run against a scripted local server, and have
 * to wait for the login before they fill anything.
 */
#include <thread>

#include "merova/ui/device_images.h"
#include "standins/server/server.h"
#include "tests/support/test_clock.h"
#include "tests/ui/tree_fixture.h"
#include "tolvane/api/tolvane.h"

namespace {

using Group = _tagKVRPttGroupInfo;
using Member = _tagKVRPttGroupMember;

// Type 1 is shown under the root of the tree and type 2 beside it, under a name made from
// creatorId, whereas type 0 is left out.
Group MakeGroup(int id, const char* name, uint8_t type = 1, int creatorId = 0) {
  Group group{.id = id, .type = type, .creatorId = creatorId};
  FillField(group.name, name);
  return group;
}

// Its terminal is the device with the member's id.
Member MakeMember(int groupId, int id, const std::string& name, bool isDefault = false,
                  uint8_t kind = 0) {
  Member member{.groupId = groupId, .id = id, .isDefaultGroup = isDefault, .kind = kind};
  FillField(member.devIdno, "D" + std::to_string(id));
  FillField(member.name, name);
  return member;
}

class DispatchTest : public TreeTest {
 protected:
  DispatchTest() {
    // Mode 2 puts the groups in the tree even without a dispatch login. Words that are not listed
    // here come out as their number, such as "[10201]".
    request_.nFillMode = 2;
    UseWords({{10212, "*"}, {10344, "Temp"}, {10345, "by"}, {10004, "CH"}});
  }

  void Init(const std::vector<Group>& groups, const std::vector<Member>& members) {
    table_.InitGroupInfo(groups.data(), std::ssize(groups), members.data(), std::ssize(members));
  }

  // "id:name{member member} ..."
  std::string Table() {
    std::string text;
    for (const Group& group :
         Listed<Group>([&](Group**array, int&n) { table_.GetAllGroupInfo(array, n); })) {
      std::string names;
      for (const Member& member : Listed<Member>(
               [&](Member**array, int&n) { table_.GetAllGroupMember(group.id, array, n); })) {
        names += (names.empty() ? "" : " ") + Utf8(table_.GetPttMemberName(member));
      }
      text +=
          platform::Sprintf("%d:%s{%s} ", group.id, Utf8(table_.GetPttGroupName(group.id)), names);
    }
    return text;
  }
};

TEST_F(DispatchTest, InitKeepsTheFirstOfAnIdAndAppendTheLast) {
  Init({MakeGroup(9, "Old")}, {});
  // The second Init replaces the first, so group 9 is gone and member 7, which names it, finds no
  // place. Of the two groups 1 "One" stays, and of the two members 5 in it "Al".
  Init({MakeGroup(2, "二队"), MakeGroup(1, "One"), MakeGroup(1, "Twin")},
       {MakeMember(1, 6, "Bo"), MakeMember(1, 5, "Al"), MakeMember(1, 5, "Twin"),
        MakeMember(2, 5, "Al2"), MakeMember(9, 7, "Nowhere")});
  EXPECT_EQ(Table(), "1:One{Al Bo} 2:二队{Al2} ");
  EXPECT_EQ(table_.GetPttMemberName(5), _T("Al"));
  EXPECT_EQ(table_.GetPttMemberName(2, 5), _T("Al2"));
  EXPECT_EQ(table_.FindMemberIDFromDevIDNO("D6"), 6);

  const Group groups[] = {MakeGroup(1, "Early"), MakeGroup(1, "Late")};
  const Member member = MakeMember(2, 8, "Cy");
  // Appending a group that exists replaces it together with its members: 1 becomes "Late" and
  // loses Al and Bo, so D6 leads nowhere and D5 to group 2. Group 2 is not in the appended list
  // and just gains Cy.
  table_.AppendGroupInfo(groups, 2, &member, 1);
  EXPECT_EQ(Table(), "1:Late{} 2:二队{Al2 Cy} ");
  EXPECT_EQ(table_.FindMemberIDFromDevIDNO("D6"), 0);
  Member found{};
  ASSERT_TRUE(table_.FindMemberInfoFromDevIDNO("D5", found));
  EXPECT_EQ(found.groupId, 2);
  EXPECT_FALSE(table_.FindMemberInfoFromDevIDNO("d5", found));

  // A null array with a count and an array with a negative count both stand for an empty list, and
  // the table is still replaced.
  table_.InitGroupInfo(nullptr, 3, &member, -1);
  EXPECT_EQ(Table(), "");
}

TEST_F(DispatchTest, TemporaryGroupsAreMadeFilledAndRemoved) {
  Init({MakeGroup(1, "One")}, {MakeMember(1, 5, "Al")});
  EXPECT_FALSE(table_.CreateTempGroup(1, MakeGroup(1, "Taken")));
  // The passed name is not shown for type 2. Creator 5 is a known member and gives "by:Al", while
  // 99 is unknown and leaves that place empty.
  EXPECT_TRUE(table_.CreateTempGroup(7, MakeGroup(7, "Unused", 2, 5)));
  EXPECT_TRUE(table_.CreateTempGroup(8, MakeGroup(8, "Unused", 2, 99)));
  EXPECT_TRUE(table_.AddMemberToTempGroup(7, 1, 5));
  // Group 9 is created under a stock name although group 1 has no member 99, so the failing call
  // still leaves an empty group behind.
  EXPECT_FALSE(table_.AddMemberToTempGroup(9, 1, 99));
  EXPECT_EQ(Table(), "1:One{Al} 7:Temp(by:Al){Al} 8:Temp(by:){} 9:add_name{} ");
  EXPECT_EQ(table_.GetPttGroupName(-2), _T("Temp"));

  Group group{};
  ASSERT_TRUE(table_.FindDefaultGroupInfo(5, group));
  EXPECT_EQ(group.id, 7);
  EXPECT_EQ(table_.ChangeDefaultGroup(5, 1, 1), 0);
  table_.FindDefaultGroupInfo(5, group);
  EXPECT_EQ(group.id, 1);
  // 0x100 has a zero low byte and clears the flag in group 1. That shows once member 5 has left
  // group 7 and no default group remains.
  table_.ChangeDefaultGroup(5, 1, 0x100);

  EXPECT_FALSE(table_.DelMemberToTempGroup(6, 1, 5));
  EXPECT_TRUE(table_.DelMemberToTempGroup(7, 1, 5));
  EXPECT_FALSE(table_.FindDefaultGroupInfo(5, group));
  EXPECT_TRUE(table_.DeleteOneGroup(8));
  EXPECT_FALSE(table_.DeleteOneGroup(8));
  EXPECT_TRUE(table_.ChangeGroupName(1, "Ignored", 0));
  // The name is cut from 70 to 63 characters. With 0 as the last argument, the call above reports
  // success but keeps the old name.
  EXPECT_TRUE(table_.ChangeGroupName(9, std::string(70, 'x').c_str(), 1));
  EXPECT_EQ(Table(), "1:One{Al} 7:Temp(by:Al){} 9:" + std::string(63, 'x') + "{} ");
}

TEST_F(DispatchTest, MembersTakeStatusAndImageFromTheirTerminals) {
  AddVehicle(1, "Phone", 0, true).devType = 10;
  AddVehicle(2, "Bus", 0);
  fleet_.vehicles[1].info.attributeByte = 2;
  fleet_.Load();
  // Both texts fill their 64 characters and leave no terminator, so reading has to stop at the end
  // of the field.
  Member unterminated = MakeMember(1, 3, std::string(64, 'n'));
  FillField(unterminated.devIdno, std::string(64, 'D'));
  Init({MakeGroup(1, "One")}, {MakeMember(1, 1, "Al"), MakeMember(1, 2, "Bo"), unterminated});

  EXPECT_EQ(table_.GetVehicle(1, 2).GetID(), 2);
  EXPECT_FALSE(table_.GetVehicle(3).IsValid());
  EXPECT_FALSE(table_.GetDevice(static_cast<const Member*>(nullptr)).IsValid());
  EXPECT_EQ(table_.GetPttMemberName(3).GetLength(), 64);
  EXPECT_TRUE(table_.IsSupportDispatchOper(1));
  EXPECT_FALSE(table_.IsSupportDispatchOper(1, 2));
  int count = 0;
  // A null array asks for the number alone. It is 2 for three members, since the third has no
  // vehicle.
  EXPECT_EQ(table_.GetGroupAllVehicle(1, nullptr, count), 2);

  // Terminal 1 is online and gives status 100, or 101 with the default flag. Terminal 2 is offline
  // and member 9 has none, and both give 102 whatever the flag says. The image also depends on the
  // login type and the kind.
  const struct {
    Member member;
    int loginType, status, image;
  } kCases[] = {
      {MakeMember(1, 1, ""), 1, 100, 5},
      {MakeMember(1, 1, "", true), 3, 101, 14},
      {MakeMember(1, 1, ""), 2, 100, 17},
      {MakeMember(1, 2, "", true), 4, 102, 19},
      {MakeMember(1, 9, ""), 0, 102, 7},
      {MakeMember(1, 2, "", false, 4), 0, 102, 33},
      {MakeMember(1, 9, "", false, 4), 0, 102, 36},
  };
  for (const auto& [member, loginType, status, image] : kCases) {
    // The login type belongs to the terminal and outlasts a case, so it is set anew before the
    // image is read.
    table_.GetDevice(member).SetLoginType(loginType);
    EXPECT_EQ(table_.GetPttMemberStatus(member), status) << image;
    EXPECT_EQ(table_.GetPttMemberImg(member), image);
  }
}

TEST_F(DispatchTest, CodesHaveTexts) {
  for (const auto& [code, text] : {std::pair{0, "[10360]"},
                                   {216, "[10376]"},
                                   {217, "[10378]"},
                                   {10004, "[10400]"},
                                   {5, "ErrCode:5"}}) {
    EXPECT_EQ(Utf8(table_.GetErrorString(code)), text);
  }
  for (const auto& [type, text] :
       {std::pair{114, "[10206]"}, {124, "[10206](Msg)"}, {117, "EventType:117"}}) {
    EXPECT_EQ(Utf8(table_.GetEventTypeStr(type)), text);
  }
}

TEST_F(DispatchTest, TheTreeShowsRegularGroupsAndOneTemporaryBesideTheRoot) {
  AddVehicle(3, "Bus", 0, true);
  // Group 3 has type 0 and stays out, and of the temporary groups 4 and 5 just 4 is shown. Cy
  // comes before Al and Bo because its terminal is online.
  Init({MakeGroup(0, "Zero"), MakeGroup(2, "Alpha"), MakeGroup(3, "Untyped", 0),
        MakeGroup(4, "", 2, 1), MakeGroup(5, "", 2, 2)},
       {MakeMember(0, 1, "Bo"), MakeMember(0, 2, "Al", true), MakeMember(0, 3, "Cy"),
        MakeMember(4, 3, "Cy")});
  request_.szRootName[0] = 0;
  request_.bNoStateImage = 1;
  request_.bNoExpand = 1;
  Fill();
  EXPECT_EQ(tree_.OpenItems(), "[10201]+{Alpha Zero+{Cy Al[*] Bo}} Temp(by:Bo)+{Cy}");
  EXPECT_EQ(tree_.Data(), "[10201]:0{Alpha:2 Zero:0{Cy:3 Al[*]:2 Bo:1}} Temp(by:Bo):4{Cy:3}");
  EXPECT_EQ(tree_.Images(), "[10201]:0{Alpha:1 Zero:1{Cy:5 Al[*]:7 Bo:7}} Temp(by:Bo):1{Cy:5}");
  EXPECT_EQ(tree_.StateImages(),
            "[10201]:0{Alpha:1 Zero:1{Cy:1 Al[*]:1 Bo:1}} Temp(by:Bo):1{Cy:1}");
  // The root and the group "Zero" both carry the data 0, so the index has to tell them apart.
  EXPECT_TRUE(indexes_.IsPttRootItem(&tree_, tree_.GetSelectedItem()));

  request_.bShowVehicle = 0;
  Fill();
  EXPECT_EQ(tree_.Texts(), "[10201]{Alpha Zero} Temp(by:Bo)");
}

TEST_F(DispatchTest, TheFilterTakesAwayChannelsButNoMember) {
  AddVehicle(11, "On", 0, true);
  AddVehicle(12, "Off", 0);
  Init({MakeGroup(1, "One")}, {MakeMember(1, 11, "Al"), MakeMember(1, 12, "Bo")});
  request_.bShowChannel = 1;
  request_.nFilterOnline = fleet_filter::kOnline;
  Fill();
  EXPECT_EQ(tree_.Images(), "All:0{One:1{Al:5{CH1:154 CH2:154} Bo:7}}");
  const HTREEITEM al = indexes_.FindPttMemberItem(&tree_, 1, 11);
  EXPECT_EQ(VehicleAt(al), std::pair(11, -1));
  EXPECT_EQ(VehicleAt(tree_.GetChildItem(al)), std::pair(11, 0));

  // A server for people is not enough without a dispatch login.
  test_fleet::SetServer({.v7 = false, .mode = CSvrVer::kModePeople});
  request_.nFillMode = 0;
  Fill();
  EXPECT_EQ(tree_.Texts(), "All{On{CH1 CH2}}");
}

// Logged in with the dispatch flag, to a server for people. "Bus" is in the fleet, and "Radio", the
// terminal of the member Al, in the push-to-talk list.
class DispatchLoginTest : public DispatchTest {
 protected:
  // This body runs before server_ is destroyed, so the library shuts down while its server still
  // exists.
  ~DispatchLoginTest() override { TOLVANE_UnInitialize(); }

  void SetUp() override {
    using namespace standin;
    server_.Script({1, 1},
                   {.payload = Zeros(4) + Field("S1", 40) + Zeros(412) + Int(1) + Zeros(32)});
    TOLVANE_Initialize(0);
    TOLVANE_LoginDirSvr("127.0.0.1", server_.port(), "desk", "dispatcher", "abc", 0);
    // The login completes in the background, and the tree and the images go by its result.
    ASSERT_TRUE(WaitUntil([] { return TOLVANE_IsDispatch() == 1; }));
    test_fleet::SetServer({.v7 = false, .mode = CSvrVer::kModePeople});

    AddVehicle(1, "Bus", 0);
    // The push-to-talk list is loaded from a fleet of its own, so a result shows which list it
    // came from: Bus with id 1 or Radio with id 2.
    test_fleet::Fleet terminals;
    terminals.AddVehicle(2, "Radio").AddDevice(2, "D2").relation.online = 1;
    terminals.LoadPtt();
    Init({MakeGroup(1, "One")}, {MakeMember(1, 2, "Al")});
  }

  standin::Server server_;
};

TEST_F(DispatchLoginTest, TheTreeAndItsImagesGoByTheLoginOnlyWhenAskedTo) {
  constexpr int kTreeImages = 245, kDispatchImages = 158;
  const struct {
    int serverMode, fillMode, imageMode;
    const char* items;
    int images;
  } kCases[] = {
      {CSvrVer::kModePeople, 0, 1, "All{One{Al}}", kDispatchImages},
      {CSvrVer::kModePeople, 1, 0, "All{Bus}", kTreeImages},
      {CSvrVer::kModePeople, 3, 2, "All{Bus}", kTreeImages},
      {CSvrVer::kModeVehiclesAndPeople, 0, 1, "All{Bus}", kTreeImages},
      {CSvrVer::kModeVehicles, 2, 1, "All{One{Al}}", kTreeImages},
  };
  // Fill mode 0 goes by login and server, 1 and 3 give the vehicles, and 2 gives the groups. Image
  // mode 1 leads to the dispatch images just with the server for people.
  for (const auto& [serverMode, fillMode, imageMode, items, images] : kCases) {
    SCOPED_TRACE(testing::Message() << serverMode << " " << fillMode);
    test_fleet::SetServer({.v7 = false, .mode = serverMode});
    request_.nFillMode = fillMode;
    Fill();
    EXPECT_EQ(tree_.Texts(), items);

    CImageList list;
    list.Create(4, 4, ILC_COLOR24 | ILC_MASK, 0, 16);
    CMgrDevImg::GetInstance()->InitDevStateImgList(list, imageMode);
    EXPECT_EQ(list.GetImageCount(), images);
  }
}

TEST_F(DispatchLoginTest, MembersAndSearchesLeadToThePushToTalkList) {
  request_.nFillMode = 0;
  Fill();
  EXPECT_EQ(tree_.Images(), "All:0{One:1{Al:5}}");
  EXPECT_EQ(VehicleAt(indexes_.FindPttMemberItem(&tree_, 1, 2)), std::pair(2, -1));
  EXPECT_TRUE(table_.IsSupportDispatchOper(2)) << "every device counts as a dispatch client";

  const auto found = Listed<CVehicleBase*>([](CVehicleBase*** array, int& count) {
    CVehicleBaseMgr::GetInstance()->SearchDevice(_T(""), array, count);
  });
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->GetID(), 2);
}

TEST_F(DispatchLoginTest, DevicesMayBeReadWhileTheNetworkLibraryShutsDown) {
  // The reader polls until the shutdown ends the dispatch login. It has to be joined before the
  // fixture that it reads is destroyed.
  std::thread reader(
      [this] { EXPECT_TRUE(WaitUntil([this] { return !table_.IsSupportDispatchOper(2); })); });
  TOLVANE_UnInitialize();
  reader.join();
}

}  // namespace
