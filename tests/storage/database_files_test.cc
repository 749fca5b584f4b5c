// Opening the databases, and what a damaged file, another process or a kill does to them.

#include <atomic>
#include <cstdlib>
#include <thread>

#include "merova/storage/region_table.h"
#include "tests/storage/database_fixture.h"
#include "tests/support/test_clock.h"

namespace {

// Lists the tables in the order of their creation, without SQLite's own, so a changed order fails
// the comparison too.
constexpr char kTables[] =
    "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%' ORDER BY rowid";

// The catalogue beside the test program. The databases look for it at AppFile(), so a test has one
// only after copying it there.
WString ShippedCatalogue() { return test_files::BinFolder() + _T("app.db"); }

TEST_F(DatabaseTest, BeforeTheLoginNothingIsOpenedAndEveryFamilySaysSo) {
  db->InitLocalDatabase(0);
  EXPECT_EQ(db->MA_ChangeMapType(), 1);
  EXPECT_FALSE(test_files::Exists(UserPath()));

  CString text = _T("kept");
  int count = 7;
  // The families report a missing database differently: most of these calls return 1,
  // US_SetSetting() and AR_GetName() return 0, and US_GetSetting() gives the caller's default.
  // Output arguments keep their values.
  EXPECT_EQ(db->CI_InsertData(Capture(_T("a"))), 1);
  EXPECT_EQ(db->CI_SearchData(_T("0||98|2|2019-09-22|0|86399|0"), nullptr, count), 1);
  EXPECT_EQ(db->LAL_Begin(), 1);
  EXPECT_EQ(db->US_SetSetting(_T("k"), _T("v")), 0);
  EXPECT_EQ(db->US_GetSetting(_T("k"), _T("5")), _T("5"));
  EXPECT_EQ(db->CT_GetCount(), 1);
  EXPECT_EQ(db->JTST_GetAllData(nullptr, count), 1);
  EXPECT_EQ(db->AR_GetName(10, text), 0);
  EXPECT_EQ(db->MA_FindAddressCity(4, 4, text, text), 1);
  EXPECT_EQ(text, _T("kept"));
  EXPECT_EQ(count, 7);
}

TEST_F(DatabaseTest, TheTablesDependOnTheVariantAndTheCatalogue) {
  CVersionsMgr::GetInstance()->SetVersionValue(0);
  Open();
  const std::string always = "TableClientImage;TableServerImage;TableAlarmLinkage;TableSetting";
  EXPECT_EQ(UserSql(kTables), always);
  EXPECT_EQ(UserSql("PRAGMA encoding"), "UTF-16le");
  // Fails because TableCommonText does not exist in this variant.
  EXPECT_EQ(db->CT_SetText(1, _T("x")), 1);
  // Looking for the catalogue must not create an empty one.
  EXPECT_FALSE(test_files::Exists(AppFile(_T("app.db"))));

  CVersionsMgr::GetInstance()->SetVersionValue(1 << variant::kPersonnel);
  test_files::Write(AppFile(_T("app.db")), test_files::Read(ShippedCatalogue()));
  Open();
  EXPECT_EQ(UserSql(kTables), always + ";TableCommonText;TableJTSendTextHistory;AdminRegion_Sel");

  const std::string before = test_files::Read(UserPath());
  Open();
  // Opening an up-to-date database must not write to it. Comparing inside EXPECT_TRUE keeps the
  // binary contents out of a failure message.
  EXPECT_TRUE(test_files::Read(UserPath()) == before);
}

TEST_F(DatabaseTest, ASecondLoginKeepsTheFirstUserDatabase) {
  Open();
  db->US_SetSetting(_T("k"), _T("first"));
  LogIn(_T("second"));
  db->InitLocalDatabase(1);
  EXPECT_EQ(db->US_GetSetting(_T("k")), _T("first"));
  // UserPath() now names the second user's file, which must not appear while the first database is
  // still open.
  EXPECT_FALSE(test_files::Exists(UserPath()));
}

TEST_F(DatabaseTest, DefaultAlarmLinkageIsWrittenOnceOverWhatIsThere) {
  Open();
  // An action for alarm 49, which is also among the defaults, to show what survives them: its
  // sound and flag stay, while its start of 60 seconds goes back to 00:00:00.
  _tagAlarmBaseAction own = Action(-1, 49);
  own.flags = action_flag::kOther3;
  own.beginSecond = 60;
  platform::CopyText<char>("Own.wav", own.soundFile, std::size(own.soundFile));
  db->LAL_InsertData(own);

  Set(setting::kOrvikCustom, 1);
  Open();
  EXPECT_EQ(UserSql("SELECT VehiID, AlarmType, BegTime, EndTime, AlarmSound_Info, Other_Info "
                    "FROM TableAlarmLinkage ORDER BY ID"),
            "-1,11,00:00:00,23:59:59,1|Alarm1.wav|3,1|0|0;"
            "-1,49,00:00:00,23:59:59,1|Own.wav|3,1|0|1;"
            "-1,151,00:00:00,23:59:59,1|Alarm1.wav|3,1|0|0;"
            "-1,203,00:00:00,23:59:59,1|Alarm1.wav|3,1|0|0");

  // Deleted defaults must not return: after a restart with the setting on again, the table stays
  // empty.
  UserSql("DELETE FROM TableAlarmLinkage");
  Restart();
  Set(setting::kOrvikCustom, 1);
  Open();
  EXPECT_EQ(UserSql("SELECT COUNT(*) FROM TableAlarmLinkage"), "0");
}

TEST_F(DatabaseTest, CorruptFilesAreLeftAsTheyAre) {
  const std::string garbage(5000, 'x');
  test_files::Write(UserPath(), garbage);
  Open();
  EXPECT_EQ(db->CI_InsertData(Capture(_T("a"))), 1);
  EXPECT_EQ(db->US_SetSetting(_T("k"), _T("v")), 0);
  // Closes the database first, so that anything written on closing would show in the comparison.
  db.reset();
  EXPECT_TRUE(test_files::Read(UserPath()) == garbage);

  test_files::Remove(UserPath());
  test_files::Write(AppFile(_T("app.db")), garbage);
  Open();
  std::map<int, CString> provinces{{1, _T("stale")}};
  EXPECT_EQ(db->AR_GetProvinceData(provinces), 1);
  // The map is emptied although the call fails, so no stale province is left to be shown.
  EXPECT_TRUE(provinces.empty());
  db.reset();
  EXPECT_TRUE(test_files::Read(AppFile(_T("app.db"))) == garbage);
}

TEST_F(DatabaseTest, AReadOnlyFileIsReadButNotWritten) {
  Open();
  db->US_SetSetting(_T("k"), _T("v"));
  db.reset();
  // Permissions would not stop root. SQLite does not write a file of a later write version either.
  constexpr size_t kWriteVersion = 18;
  std::string bytes = test_files::Read(UserPath());
  // Byte 18 of the header is the write version and byte 19, left alone, the read version. SQLite
  // knows versions 1 and 2, so with a 3 here it reads the file but refuses to write.
  bytes[kWriteVersion] = 3;
  test_files::Write(UserPath(), bytes);

  Open();
  // The value written before still reads, so the refusals below concern writing alone.
  EXPECT_EQ(db->US_GetSetting(_T("k")), _T("v"));
  EXPECT_EQ(db->US_SetSetting(_T("k"), _T("w")), 0);
  EXPECT_EQ(db->CI_InsertData(Capture(_T("a"))), SQLITE_READONLY);
  EXPECT_TRUE(test_files::Read(UserPath()) == bytes);
}

TEST_F(DatabaseTest, ALockFailsCallsOnlyWhileItLasts) {
  Open();
  const SqlFile other(UserPath());
  _tagAlarmBaseAction action = Action(7, 11);

  // An exclusive lock shuts out readers as well. Calls that return a code give SQLITE_BUSY, while
  // the setting falls back to its default and the count to 0.
  other("BEGIN EXCLUSIVE");
  EXPECT_EQ(db->CI_InsertData(Capture(_T("a"))), SQLITE_BUSY);
  EXPECT_EQ(db->LAL_FindData(action), SQLITE_BUSY);
  EXPECT_EQ(db->US_GetSetting(_T("k"), _T("5")), _T("5"));
  EXPECT_EQ(db->CT_GetCount(), 0);
  other("COMMIT");

  // A reader lets the writes in, but not their commit.
  other("BEGIN; SELECT * FROM TableSetting");
  EXPECT_EQ(db->CI_InsertData(Capture(_T("b"))), SQLITE_BUSY);
  EXPECT_EQ(db->LAL_Begin(), 0);
  EXPECT_EQ(db->LAL_InsertData(action), 0);
  // The commit has to wait for readers to finish, so the lock shows only here, after Begin and
  // Insert have succeeded.
  EXPECT_EQ(db->LAL_Commit(), SQLITE_BUSY);
  other("COMMIT");

  // This works only if the failed commit was rolled back. Were that transaction still open, c
  // would be part of it and the other connection could not see it, and the action would still be
  // found below.
  EXPECT_EQ(db->CI_InsertData(Capture(_T("c"))), 0);
  EXPECT_EQ(other("SELECT Path FROM TableClientImage"), "c");
  EXPECT_EQ(db->LAL_FindData(action), 1);
}

TEST_F(DatabaseTest, TheCatalogueIsReadOnlyAndSpeaksThreeLanguages) {
  const auto user = merova::Database::Open(UserPath());
  const auto catalogue = merova::Database::OpenReadOnly(ShippedCatalogue());
  ASSERT_TRUE(user && catalogue);
  // The refusal comes from SQLite because of the way the file was opened, not from its
  // permissions.
  EXPECT_EQ(catalogue->Execute("DELETE FROM AdminRegion_JWD"), SQLITE_READONLY);
  for (const auto& [language, expected] : {std::pair{_T("Chinese"), "东城区"},
                                           {_T("chinese traditional"), "東城區"},
                                           {_T("thai"), "Dongcheng"}}) {
    CString name;
    CLocalDatabaseAdminRegion(*user, *catalogue, language).GetName(10, name);
    EXPECT_EQ(Utf8(name), expected);
  }
}

class DatabaseDeathTest : public DatabaseTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kKilled = 9;
  static constexpr int kMapType = 77;

  DatabaseDeathTest() {
    // In this style the child process runs the test binary anew instead of going on from a fork,
    // which matters because the child starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The map type is part of the name of the address table, which the test reads as
    // TableAddressMap_77_0.
    Set(setting::kMapType, kMapType);
  }

  static WString Receipts() { return UserPath() + _T(".receipts"); }

  // Writes round after round, with one byte of receipt for each that succeeded. Some time after
  // `rounds` of them, another thread ends the process on the spot.
  void WriteUntilKilled(int rounds) {
    Open();
    platform::File receipts(Receipts().c_str(), platform::File::Mode::kReplace);
    std::atomic<int> done = 0;
    // Runs beside the writes, so the end can come in the middle of any of them. _Exit() runs no
    // destructors and closes no database, which leaves the files as a kill would.
    std::thread([&] {
      WaitUntil([&] { return done >= rounds; });
      std::_Exit(kKilled);
    }).detach();
    for (;; ++done) {
      // Starts with the number of rounds, so that CAST(Path AS INT) turns 4/17 into 4 and finds
      // the rows of this run.
      const CString name = Formatted(_T("%d/%d"), rounds, done.load());
      // A round writes an image, an address and two actions in one transaction, with alarm types 2
      // * done and 2 * done + 1, so that no two rounds share one.
      if (db->CI_InsertData(Capture(name)) != 0 ||
          db->MA_InsertData(4 * rounds, 4 * done, name, name) != 0 || db->LAL_Begin() != 0 ||
          db->LAL_InsertData(Action(rounds, 2 * done)) != 0 ||
          db->LAL_InsertData(Action(rounds, 2 * done + 1)) != 0 || db->LAL_Commit() != 0) {
        // Differs from kKilled, so a failed write fails ASSERT_EXIT instead of passing for the
        // kill.
        std::_Exit(EXIT_FAILURE);
      }
      // Written only after the whole round has succeeded, and before done is raised. A receipt
      // thus never promises too much, and at least as many exist as the rounds waited for.
      receipts.Write("+");
    }
  }
};

TEST_P(DatabaseDeathTest, AKilledProcessLosesNoWriteThatSucceeded) {
  const int rounds = GetParam();
  ASSERT_EXIT(WriteUntilKilled(rounds), testing::ExitedWithCode(kKilled), "");
  const int succeeded = static_cast<int>(test_files::Read(Receipts()).size());
  ASSERT_GE(succeeded, rounds);

  // Opening a file after the kill lets SQLite undo a half-finished write before the integrity
  // check.
  const SqlFile user(UserPath());
  const SqlFile addresses(DataFile(_T("quarlAddress.db")));
  EXPECT_EQ(user("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(addresses("PRAGMA integrity_check"), "ok");
  const auto count = [&](const SqlFile& file, const std::string& rows) {
    // The text passed as rows ends in an expression that is compared with the number of rounds, as
    // in WHERE JingDu/4=9, where the stored longitude is 4 * 9.
    return std::stoi(file("SELECT COUNT(*) FROM " + rows + "=" + std::to_string(rounds)));
  };
  // At least, not exactly: the kill may fall between a write and its receipt.
  EXPECT_GE(count(user, "TableClientImage WHERE CAST(Path AS INT)"), succeeded);
  EXPECT_GE(count(addresses, "TableAddressMap_77_0 WHERE JingDu/4"), succeeded);
  const int actions = count(user, "TableAlarmLinkage WHERE VehiID");
  EXPECT_GE(actions, 2 * succeeded);
  // The two actions of a round are committed together, so an odd number would mean that only one
  // of them was kept.
  EXPECT_EQ(actions % 2, 0) << "half a transaction";
}

// Ends the process after different amounts of work. The value also marks the rows, so it must not
// be 0.
INSTANTIATE_TEST_SUITE_P(AfterRounds, DatabaseDeathTest, testing::Values(1, 4, 9));

}  // namespace
