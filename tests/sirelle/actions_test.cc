#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "merova/settings/client_folders.h"
#include "platform/file.h"
#include "tests/sirelle/plugin_test.h"

namespace {

using Action = _tagAlarmBaseAction;

// The database outlives a test, so each uses alarm types of its own.
class ActionsTest : public PluginTest {
 protected:
  ActionsTest() { LogIn(); }

  static Action WithSound(int vehicleId, int type, int sound) {
    return {.vehicleId = vehicleId, .alarmType = type, .soundValue = sound};
  }

  Action Get(int vehicleId, int type) const {
    Action action{.vehicleId = vehicleId, .alarmType = type};
    EXPECT_EQ(plugin.GetDevAction(&action), 0);
    return action;
  }
};

TEST_F(ActionsTest, AVehicleGetsItsOwnThenTheDefaultThenTheBuiltInAction) {
  Action given;
  std::memset(&given, 0x55, sizeof(given));
  given.vehicleId = 7;
  given.alarmType = 51;
  Action builtIn = given;
  builtIn.vehicleId = -1;
  builtIn.alarmType = builtIn.valid = 1;
  builtIn.beginSecond = builtIn.transient = builtIn.previewA = 0;
  builtIn.previewB = builtIn.soundFile[0] = builtIn.flags = 0;
  builtIn.endSecond = 86399;
  builtIn.soundValue = 3;
  builtIn.recordB = builtIn.previewC = 30;
  EXPECT_EQ(plugin.GetDevAction(&given), 0);
  EXPECT_EQ(std::memcmp(&given, &builtIn, sizeof(given)), 0);

  const Action forAll = WithSound(7, 1, 40);
  EXPECT_EQ(plugin.SetDefultAction(&forAll), 0);
  EXPECT_EQ(Get(7, 51).vehicleId, -1);
  EXPECT_EQ(Get(7, 51).soundValue, 40);

  const Action own = WithSound(7, 1, 41);
  EXPECT_EQ(plugin.UpdateAction(&own), 0);
  EXPECT_EQ(Get(7, 51).vehicleId, 7);
  EXPECT_EQ(Get(7, 51).soundValue, 41);
  EXPECT_EQ(Get(8, 1).soundValue, 40);

  Action asked{.vehicleId = 7, .alarmType = 51};
  EXPECT_EQ(plugin.GetDefultAction(&asked), 0);
  EXPECT_EQ(asked.soundValue, 40);
}

TEST_F(ActionsTest, RefusesWhatItCannotPlace) {
  Action unknown = WithSound(7, 50, 9);
  for (Action* action : {&unknown, static_cast<Action*>(nullptr)}) {
    EXPECT_EQ(plugin.GetDevAction(action), 1);
    EXPECT_EQ(plugin.GetDefultAction(action), 1);
    EXPECT_EQ(plugin.SetDefultAction(action), 1);
    EXPECT_EQ(plugin.UpdateAction(action), 1);
  }
  EXPECT_EQ(unknown.vehicleId, 7);
  Action negative = WithSound(-1, -100, 9);
  EXPECT_EQ(plugin.GetDefultAction(&negative), 1);
  EXPECT_EQ(plugin.UpdateAction(&negative), 1);

  const Action batch[] = {unknown, WithSound(7, 3, 9)};
  EXPECT_EQ(plugin.SetDevAction(1, nullptr), 1);
  EXPECT_EQ(plugin.SetDevAction(2, batch), 0);
  EXPECT_EQ(plugin.SetDevAction(0, std::end(batch)), 0);
  EXPECT_EQ(plugin.SetDevAction(-1, batch + 1), 0);
  EXPECT_EQ(Get(7, 3).vehicleId, -1) << "nothing was stored";
}

TEST_F(ActionsTest, ALockedDatabaseIsReportedAndLeavesNoTransactionOpen) {
  sqlite3* opened = nullptr;
  const CString file = CMgrConfig::GetInstance()->GetUserAppDataPath() + _T("\\user.db");
  ASSERT_EQ(sqlite3_open16(platform::SystemPath(file).c_str(), &opened), SQLITE_OK);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> other(opened, sqlite3_close);
  const auto run = [&](const char* sql) {
    return sqlite3_exec(other.get(), sql, nullptr, nullptr, nullptr);
  };

  // A reader lets the rows be inserted, but not committed.
  const Action batch[] = {WithSound(7, 4, 9), WithSound(7, 5, 9)};
  ASSERT_EQ(run("BEGIN; SELECT * FROM TableAlarmLinkage"), SQLITE_OK);
  EXPECT_EQ(plugin.SetDevAction(2, batch), 1);
  EXPECT_EQ(plugin.UpdateAction(batch), 1);
  EXPECT_EQ(plugin.SetDefultAction(batch), 1);
  EXPECT_EQ(run("COMMIT; BEGIN EXCLUSIVE; COMMIT"), SQLITE_OK) << "the library holds no lock";
  EXPECT_EQ(Get(7, 4).soundValue, 3);

  // One row fails although the commit succeeds.
  ASSERT_EQ(run("CREATE TRIGGER no4 BEFORE INSERT ON TableAlarmLinkage WHEN NEW.AlarmType = 4 "
                "BEGIN SELECT RAISE(ABORT, 'no'); END"),
            SQLITE_OK);
  EXPECT_EQ(plugin.SetDevAction(2, batch), 1);
  EXPECT_EQ(run("DROP TRIGGER no4"), SQLITE_OK) << "the library holds no lock";
  EXPECT_EQ(Get(7, 5).soundValue, 9);
}

TEST_F(ActionsTest, ActionsOutliveTheProcessThatSetThem) {
  const Action batch[] = {{.vehicleId = 7,
                           .alarmType = 600,
                           .valid = 1,
                           .beginSecond = 3600,
                           .endSecond = 7322,
                           .soundFile = "Horn.wav",
                           .soundValue = 5,
                           .recordB = 45,
                           .flags = action_flag::kSound | action_flag::kRecord},
                          WithSound(8, 601, 6)};
  // This style starts the program anew, and that process ends without tidying up.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_EXIT(std::_Exit(plugin.SetDevAction(2, batch)), testing::ExitedWithCode(0), "");

  const Action read = Get(7, 650);
  EXPECT_EQ(std::memcmp(&read, &batch[0], sizeof(read)), 0);
  EXPECT_EQ(Get(8, 601).soundValue, 6);
}

}  // namespace
