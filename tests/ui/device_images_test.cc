#include "merova/ui/device_images.h"

#include <array>

#include "merova/settings/variants.h"
#include "tests/merova_support/merova_test.h"
#include "tests/support/canvas.h"
#include "tests/support/files.h"
#include "tests/support/fleet_builder.h"

namespace {

using namespace gps_status1;
using namespace image_state;

CMgrDevImg& Images() { return *CMgrDevImg::GetInstance(); }

class ImageListsTest : public MerovaTest {
 protected:
  static constexpr int kSide = 4;

  ImageListsTest() { list_.Create(kSide, kSide, ILC_COLOR24 | ILC_MASK, 0, 16); }
  ~ImageListsTest() override { test_files::Remove(AppFile(_T("Theme"))); }

  static WString Path(const std::string& name) {
    return AppFile(Wide("Theme\\Common\\" + name + ".bmp"));
  }

  // Each file has a colour of its own, and is white at the bottom left.
  void Install(std::initializer_list<std::string> names, int width = kSide) {
    for (const std::string& name : names) {
      std::string rows("\xFF\xFF\xFF\0", 4);
      while (std::ssize(rows) < 4 * width * kSide) rows += {0, 0, char(names_.size()), 0};
      test_files::Write(Path(name), BmpFile(width, kSide, 32, rows));
      names_.push_back(name);
    }
  }

  // The files that the images came from; "-" for a blank one.
  std::string Shown(int first, int count = 1) const {
    std::string shown;
    for (int index = first; index < first + count; ++index) {
      const Canvas canvas(kSide, kSide);
      EXPECT_TRUE(ImageList_Draw(list_.GetSafeHandle(), index, canvas, 0, 0, ILD_TRANSPARENT));
      EXPECT_EQ(canvas.At(0, kSide - 1), Canvas::kBare) << "white is not transparent";
      const COLORREF color = canvas.At(1, 1);
      shown += (index > first ? " " : "") + (color == Canvas::kBare ? "-" : names_.at(color));
    }
    return shown;
  }

  std::vector<std::string> names_{"black"};
  CImageList list_;
};

TEST_F(ImageListsTest, TreeListFallsBackAndKeepsEveryPlace) {
  Install({"root", "group", "chn_normal", "chn_recording", "chn_record_faild", "1_online",
           "1_stopaccon", "1_stopaccoff", "19_alarm", "19_offline", "19_parkaccon", "19_IOName",
           "ptt_pc_alarm", "ptt_web_IOName", "ptt_web_parkaccon", "ptt_ios_stopaccoff"});
  test_files::Write(Path("19_online"), "damaged");
  // A server for people alone does not make a dispatch client.
  test_fleet::SetServer({.mode = CSvrVer::kModePeople});
  Images().InitDevStateImgList(list_, CMgrDevImg::kDispatchMode);

  ASSERT_EQ(list_.GetImageCount(), 245);
  EXPECT_EQ(Shown(0, 10),
            "root group group group group chn_normal chn_normal chn_recording chn_normal "
            "chn_record_faild");
  EXPECT_EQ(Shown(14, 4), "chn_record_faild - - 1_online");
  EXPECT_EQ(Shown(195, 11),
            "19_alarm 19_offline 1_online 19_parkaccon 1_stopaccoff 1_stopaccon 19_IOName "
            "1_stopaccon 1_stopaccon 1_stopaccon ptt_pc_alarm");
  EXPECT_EQ(Shown(218, 4), "ptt_web_parkaccon 1_stopaccoff 1_stopaccoff 1_stopaccoff");
  EXPECT_EQ(Shown(244), "ptt_ios_stopaccoff");
}

TEST_F(ImageListsTest, DispatchIndexesFindTheirPictures) {
  Install({"root", "group", "PC_talking", "WEB_online", "Android_in_group", "IOS_offline",
           "1_online", "2_alarm", "2_offline", "2_parkaccon", "2_stopaccoff", "2_stopaccon",
           "2_IOName", "chn_normal", "chn_videoing"});
  Images().InitDispatchImgList(list_);
  ASSERT_EQ(list_.GetImageCount(), 158);

  const struct {
    int kind, state, index;
    const char* file;
  } cases[] = {
      {0, 0, 0, "root"},
      {4, 1, 4, "group"},
      {99, 0, 0, "root"},
      {11, 103, 8, "PC_talking"},
      {13, 104, 9, "WEB_online"},
      {10, 101, 14, "Android_in_group"},
      {14, 102, 19, "IOS_offline"},
      {12, 0, 29, "2_alarm"},
      {12, 1, 33, "2_offline"},
      {12, 2, 28, "-"},
      {12, 3, 32, "2_parkaccon"},
      {12, 4, 31, "2_stopaccoff"},
      {12, 5, 30, "2_stopaccon"},
      {12, 6, 34, "2_IOName"},
      {200, 1, 154, "chn_normal"},
      {203, 0, 157, "chn_videoing"},
      {204, 0, 0, "root"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Images().GetDispatchImg(c.kind, c.state, 2), c.index);
    EXPECT_EQ(Shown(c.index), c.file);
  }
  for (int index : {0, 1, 4, 5, 153, 154}) {
    EXPECT_EQ(Images().IsDispatchGroupImg(index), index == 1 || index == 4) << index;
    EXPECT_EQ(Images().IsDispatchMemberImg(index), index == 5 || index == 153) << index;
  }
}

TEST_F(ImageListsTest, BitmapsOfTheWrongWidthMoveNothingAndNothingLeaks) {
  Install({"root"}, 3 * kSide);
  Install({"group"}, kSide / 2);
  Install({"chuan_user_online"});
  Images().InitChuanTreeImgList(list_);
  ASSERT_EQ(list_.GetImageCount(), 4);
  EXPECT_EQ(Shown(0, 3), "root - -");
  EXPECT_EQ(Shown(Images().GetChuanUserImg(1)), "chuan_user_online");

  EXPECT_EQ(Images().AddBmp(Path("missing").c_str(), 0, list_), 0);
  EXPECT_EQ(list_.GetImageCount(), 4);

  const int objects = platform::CountGdiObjects();
  Images().InitChuanTreeImgList(list_);
  EXPECT_EQ(platform::CountGdiObjects(), objects);
}

class ImageStatesTest : public MerovaTest {
 protected:
  using States = std::array<int, CMgrDevImg::kMaxStates + 1>;
  static constexpr int kUnset = -1;
  static constexpr uint32_t kInput1 = 1 << 20;

  ImageStatesTest() {
    test_fleet::SetServer();
    plan_.info.attributeByte = 3;
    plan_.devices[0].relation.online = 1;
  }
  ~ImageStatesTest() override { test_fleet::Fleet().Load(); }

  // A new vehicle that has reported this status word.
  CVehicleBase* Vehicle(uint32_t status1, uint32_t status3 = 0, bool hasParkingTime = false) {
    _GPSVehicleState& state = plan_.devices[0].state.emplace(test_fleet::State("D100"));
    state.gps.status1 = status1 | kNoDiskInfo;
    state.gps.status3 = status3;
    state.gps.hasParkingTime = hasParkingTime;
    vehicle_ = plan_.Make();
    return vehicle_.GetData();
  }

  // A vehicle and its only device must agree.
  static void Expect(CVehicleBase* vehicle, int state, std::vector<int> list) {
    SCOPED_TRACE(testing::Message() << std::hex << vehicle->GetVehiGps().status1);
    EXPECT_EQ(Images().GetVehiCurState(vehicle), state);
    EXPECT_EQ(Images().GetDevCurState(vehicle->GetMainDev()), state);
    States ofVehicle, ofDevice;
    ofVehicle.fill(kUnset);
    ofDevice.fill(kUnset);
    Images().GetVehiCurState(vehicle, ofVehicle.data());
    Images().GetDevCurState(vehicle->GetMainDev(), ofDevice.data());
    list.resize(ofVehicle.size(), kUnset);
    EXPECT_EQ(std::vector(ofVehicle.begin(), ofVehicle.end()), list);
    EXPECT_EQ(ofDevice, ofVehicle);
  }

  test_fleet::Fleet fleet_;
  test_fleet::Vehicle& plan_ = [this]() -> auto& {
    fleet_.AddVehicle(10, "BUS-10").AddDevice(100, "D100");
    return fleet_.vehicles.back();
  }
  ();
  CVehicleFunc vehicle_;
};

TEST_F(ImageStatesTest, StatesFollowTheReport) {
  constexpr uint32_t kIdling = kFixValid | kStopped | kAccOn;
  Expect(Vehicle(kFixValid), kOnline, {2});
  Expect(Vehicle(kStopped | kUnroutedAlarm), kNoPosition, {2, 3});
  Expect(Vehicle(kFixValid | kStopped), kStoppedAccOff, {2, 4});
  Expect(Vehicle(kIdling), kStoppedAccOn, {2, 5});
  Expect(Vehicle(kIdling, 0, /*hasParkingTime=*/true), kOnline, {2});
  Expect(Vehicle(kIdling | kUnroutedAlarm), kAlarm, {2, 0, 5});
  Expect(Vehicle(kFixValid, 1 << 27), kOnline, {2});

  Set(setting::kIoNamesEnabled, 1);
  Expect(Vehicle(kFixValid, 1 << 27), kInputActive, {2, 6});
  Expect(Vehicle(kInput1), kInputActive, {2, 6, 3});

  Set(setting::kFennickMode, 1);
  Expect(Vehicle(kIdling), kStoppedAccOff, {2, 4});
  Set(setting::kFennickMode, 0);
  test_fleet::SetServer({.mode = CSvrVer::kModePeople});
  Expect(Vehicle(kIdling), kStoppedAccOff, {2, 4});

  test_fleet::SetServer();
  plan_.devices[0].relation.online = 0;
  Expect(Vehicle(kIdling | kInput1 | kUnroutedAlarm), kOffline, {1, 6, 0, 5});
}

TEST_F(ImageStatesTest, InputAlarmBelongsToTheVehicleAlone) {
  CVehicleBase* vehicle = Vehicle(kFixValid);
  vehicle->SetIOStatusAlarm(1);
  EXPECT_EQ(Images().GetVehiMapImg(vehicle), 3);
  EXPECT_EQ(Images().GetDevMapImg(vehicle->GetMainDev()), 0);
}

TEST_F(ImageStatesTest, OneVariantKeepsTheStateWhenThePositionIsLost) {
  CVehicleBase* vehicle = Vehicle(kFixValid | kStopped);
  EXPECT_EQ(Images().GetVehiCurState(vehicle), kStoppedAccOff);
  _GPSVehicleState lost = test_fleet::State("D100", test_fleet::GpsTime(2019, 9, 23));
  lost.gps.status1 = 0;
  ASSERT_TRUE(vehicle->UpdateVehiRunning(&lost, 1));

  Set(setting::kNoGpsKeepsState, 1);
  CVersionsMgr::GetInstance()->SetVersionValue(1 << variant::kNoPlayback);
  EXPECT_EQ(Images().GetVehiCurState(vehicle), kStoppedAccOff);
  CVersionsMgr::GetInstance()->SetVersionValue(0);
  EXPECT_EQ(Images().GetVehiCurState(vehicle), kNoPosition);
}

TEST_F(ImageStatesTest, TreeIconsFollowTheIconTypeOrTheTerminal) {
  CDevBase* device = Vehicle(kFixValid)->GetMainDev();
  EXPECT_EQ(Images().GetVehiIcon(vehicle_.GetData()), 37);
  EXPECT_EQ(Images().GetDevIcon(device), 0) << "its vehicle is not in the registry";
  fleet_.Load();
  EXPECT_EQ(Images().GetDevIcon(device), 37);

  test_fleet::SetServer({.mode = CSvrVer::kModeVehiclesAndPeople});
  FillField(plan_.info.details.mdvr.infoText5, "5");
  for (const auto& [loginType, index] :
       {std::pair{0, 207}, {1, 207}, {2, 217}, {4, 237}, {5, 37}}) {
    plan_.devices[0].relation.loginType = loginType;
    EXPECT_EQ(Images().GetVehiIcon(Vehicle(kFixValid)), index) << loginType;
  }
}

TEST_F(ImageStatesTest, NullIsOffline) {
  EXPECT_EQ(Images().GetVehiIcon(nullptr), 16);
  EXPECT_EQ(Images().GetDevIcon(nullptr), 0);
  EXPECT_EQ(Images().GetDevMapImg(nullptr), 1);
  States states{};
  Images().GetVehiCurState(nullptr, states.data());
  Images().GetDevCurState(nullptr, states.data());
  EXPECT_EQ(states, States{});
}

TEST_F(ImageStatesTest, MapAndChannelPictures) {
  std::vector<int> pictures;
  for (int state = -1; state <= 7; ++state) pictures.push_back(Images().ConvertState2MapImg(state));
  EXPECT_EQ(pictures, (std::vector{-1, 3, 1, 0, 2, 10, 9, 11, -1}));

  pictures.clear();
  for (int flags = 0; flags < 8; ++flags) {
    pictures.push_back(Images().GetChnIcon(flags & 4, flags & 2, flags & 1));
  }
  EXPECT_EQ(pictures, (std::vector{5, 8, 5, 8, 9, 9, 7, 7}));
}

}  // namespace
