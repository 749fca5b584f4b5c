/*
 * Checks two filters that decide which reports matter: inputs that have been silent too long, and
 * alarm types that are hidden or shown. Both objects are singletons whose contents build up from
 * call to call, so the order of the steps within a test matters.
 */
#include "merova/model/abnormal_io.h"
#include "merova/model/alarm_shield.h"
#include "tests/model/model_test.h"
#include "tests/support/files.h"

namespace {

using namespace std::chrono_literals;

class ShieldsTest : public ModelTest {
 protected:
  // Asks one of the shield's methods about the eleven types from -1 to 9, so a size of 11 means
  // that all passed.
  template <class Question>
  Ids TypesFor(Question question) const {
    Ids types;
    for (int type = -1; type < 10; ++type) {
      if ((shield.*question)(type)) types.push_back(type);
    }
    return types;
  }

  CVMgrDeviceUserAlarmShield& shield = *CVMgrDeviceUserAlarmShield::GetInstance();
};

TEST_F(ShieldsTest, AnInputIsAbnormalOnceSilentForLongerThanTheLimit) {
  CVRQAbnormalIO& inputs = *CVRQAbnormalIO::GetInstance();
  // Exactly 72 hours before the fixture's clock, which is still within the limit. Updates are kept
  // even while the check is switched off.
  inputs.UpdateAlarmStatus(5, 15, test_fleet::GpsTime(2019, 9, 19, 12));
  inputs.UpdateAlarmStatus(5, 1, {});
  Set(setting::kAbnormalIoEnabled, 1);
  EXPECT_EQ(inputs.IsAlarmStatusAbnormal(5, 15), 0);
  test_clock::Advance(1s);
  EXPECT_EQ(inputs.IsAlarmStatusAbnormal(5, 15), 1);
  EXPECT_EQ(inputs.IsAlarmStatusAbnormal(5, 0), 0);
  EXPECT_EQ(inputs.IsAlarmStatusAbnormal(5, 1), 0);
  Set(setting::kAbnormalIoEnabled, 0);
  EXPECT_EQ(inputs.IsAlarmStatusAbnormal(5, 15), 0);
}

TEST_F(ShieldsTest, ThePlatformsListReplacesItselfButNotTheAddedTypes) {
  const int types[] = {1, 2};
  shield.SetListAlarmShield(types, 2);
  shield.AddAlarmType(-1, 8);
  EXPECT_EQ(TypesFor(&CVMgrDeviceUserAlarmShield::FindAlarmType), (Ids{1, 2, 8}));
  shield.SetListAlarmShield(nullptr, 0);
  EXPECT_EQ(TypesFor(&CVMgrDeviceUserAlarmShield::FindAlarmType), Ids{8});
}

// One test, since nothing that is loaded is ever forgotten.
TEST_F(ShieldsTest, LoadsListsAndClassesOnTopOfEachOther) {
  test_files::Write(AppFile(_T("alarm.ini")),
                    "[CLASSIFY]\r\nCOUNT=2\r\n[CLASSIFY_0]\r\nLANGID=19993\r\nTYPES=7\r\n"
                    "[CLASSIFY_1]\r\nTYPES=4,5\r\n[CLASSIFY_2]\r\nLANGID=20012\r\nTYPES=5,,6\r\n");
  Restart();
  const auto shownWith = [&](LPCWSTR black, LPCWSTR white) {
    Set(setting::kAlarmBlacklist, black);
    Set(setting::kAlarmWhitelist, white);
    shield.InitLocalShield();
    return TypesFor(&CVMgrDeviceUserAlarmShield::IsShowAlarm);
  };
  EXPECT_EQ(shownWith(_T(""), _T("0")).size(), 11u);
  // Type 3 is on both lists and is shown, so the whitelist wins.
  EXPECT_EQ(shownWith(_T("1,2,3"), _T("3")), (Ids{-1, 0, 3, 4, 5, 6, 7, 8, 9}));
  // The -1 hides every type that is not whitelisted. Type 3 remains from the call before, while
  // the "0" of the first call whitelisted nothing.
  EXPECT_EQ(shownWith(_T("7,-1,9"), _T("5")), (Ids{3, 5}));
  EXPECT_EQ(shownWith(_T(""), _T("-1")).size(), 11u);

  // Type 5 stands in two sections and takes the lower class. The empty entry in "5,,6" is skipped.
  EXPECT_EQ((Ids{shield.GetAlarmClassifyType(5), shield.GetAlarmClassifyType(6),
                 shield.GetAlarmClassifyType(7)}),
            (Ids{1, 2, 0}));
  // Class 3 has no section and adds an empty text.
  EXPECT_EQ(
      shield.GetAlarmClassifyStr(0) + shield.GetAlarmClassifyStr(2) + shield.GetAlarmClassifyStr(3),
      _T("[19993][20012]"));
}

}  // namespace
