// What the tables store, and how they read what is stored.

#include <cstring>

#include "merova/settings/exported_array.h"
#include "tests/storage/database_fixture.h"
#include "tests/support/fleet_builder.h"

namespace {

// The filters rely on this tree: group 1 holds vehicle 10 and, through its subgroup 2, vehicle 20,
// while group 3 has no vehicle.
class TablesTest : public DatabaseTest {
 protected:
  TablesTest() {
    test_fleet::Fleet fleet;
    fleet.AddGroup(1, "Company");
    fleet.AddGroup(2, "Depot", 1);
    fleet.AddGroup(3, "Empty");
    fleet.AddVehicle(10, "V10", 1).AddDevice(100, "D100");
    fleet.AddVehicle(20, "V20", 2).AddDevice(200, "D200");
    fleet.Load();
    Open();
  }

  std::vector<_tagCaptureImage_S> Search(LPCWSTR filter = _T("0||98|2|2019-09-22|0|86399|0")) {
    _tagCaptureImage_S* found = nullptr;
    int count = -1;
    EXPECT_EQ(db->CI_SearchData(filter, &found, count), 1);
    // Copied before the array is released. Without a match the count must be 0, since it bounds
    // the range.
    std::vector<_tagCaptureImage_S> captures(found, found + count);
    LIBCOMMON_Release(found);
    return captures;
  }
};

TEST_F(TablesTest, ACaptureIsKeptUpdatedAndDeletedUnderAnyPath) {
  // The ANSI code page of some systems turns U+02BC into a quote.
  const WString path = Wide("C:\\抓拍\\it's ʼ OR 1=1 --.jpg");
  _tagCaptureImage_S capture = Capture(path);
  capture.vehicleId = 10;
  capture.channel = 2;
  capture.unionType = 5;
  capture.alarmInfo = 6;
  ASSERT_EQ(db->CI_InsertData(capture), 0);
  ASSERT_EQ(db->CI_InsertData(Capture(_T("other"))), 0);
  // A path that is inserted again replaces its row under a new ID: row 1 goes, and row 3 comes
  // after the 2 of "other". The capture's year 19 is stored as 2019.
  ASSERT_EQ(db->CI_InsertData(capture), 0);
  ASSERT_EQ(db->CI_UpdateData(path.c_str(), _T("n")), 0);
  EXPECT_EQ(UserSql("SELECT * FROM TableClientImage WHERE VehiID=10"),
            "3,10,2,0,5,6,2019-09-22 11:40:31," + Utf8(path) + ",n");

  capture.note[0] = 'n';
  const auto found = Search();
  ASSERT_EQ(found.size(), 2u);
  // ID 3 comes after ID 2. memcmp looks at every byte, so the unused rest of the text fields must
  // come back as zero.
  EXPECT_EQ(std::memcmp(&found[1], &capture, sizeof capture), 0);

  EXPECT_EQ(db->CI_DeleteData(path.c_str()), 0);
  EXPECT_EQ(UserSql("SELECT Path FROM TableClientImage"), "other");
}

TEST_F(TablesTest, TheFilterChoosesAmongThePictures) {
  // "a", "b" and "c" lie at seconds 0, 3600 and 86399 of the day. "video" has another media type
  // and "later" another day, so no filter below may find them.
  UserSql(
      "INSERT INTO TableClientImage (Path, VehiID, Channel, MediaType, Union_Type, Time) VALUES "
      "('a', 10, 0, 0, 0, '2019-09-22 00:00:00'), ('b', 20, 1, 0, 5, '2019-09-22 01:00:00'),"
      "('c', 30, 1, 0, -1, '2019-09-22 23:59:59'), ('video', 10, 0, 1, 0, '2019-09-22 01:00:00'),"
      "('later', 10, 0, 0, 0, '2019-09-23 00:00:00')");
  // The fields are group, device, channel, alarm mode, day, first and last second, and alarm type.
  // A group other than 0 outweighs the device, and an unknown device or channel 98 or -1 restricts
  // nothing. Mode 0 finds rows whose Union_Type is 0 or -1 and ignores the last field; mode 1
  // compares the low 16 bits of that field, so 65541 means 5, and 0 admits all. Both seconds are
  // inclusive.
  const std::pair<LPCWSTR, const char*> kCases[] = {
      {_T("0|unknown|-1|2|2019-09-22|0|86399|0|more"), "abc"},
      {_T("0|D200|98|2|2019-09-22|0|86399|0"), "b"},
      {_T("1|D200|98|2|2019-09-22|0|86399|0"), "ab"},
      {_T("3||98|2|2019-09-22|0|86399|0"), ""},
      {_T("0||1|2|2019-09-22|0|86399|0"), "bc"},
      {_T("0||98|0|2019-09-22|0|86399|5"), "ac"},
      {_T("0||98|1|2019-09-22|0|86399|65541"), "b"},
      {_T("0||98|1|2019-09-22|0|86399|0"), "abc"},
      {_T("0||98|2|2019-09-22|1|3600|0"), "b"},
      {_T("0||98|2|x' OR Path>'|0|86399|0"), ""},
  };
  for (const auto& [filter, expected] : kCases) {
    std::string paths;
    for (const _tagCaptureImage_S& capture : Search(filter)) paths += Utf8(capture.path);
    EXPECT_EQ(paths, expected) << Utf8(filter);
  }

  int count = 7;
  // With an empty last field the call still returns 1, but the count keeps its 7.
  EXPECT_EQ(db->CI_SearchData(_T("0||98|2|2019-09-22|0|86399|"), nullptr, count), 1);
  EXPECT_EQ(count, 7);
}

TEST_F(TablesTest, TheCapRemovesTheLowestIdsAndCountsRowsNotIds) {
  ASSERT_EQ(db->CI_InsertData(Capture(_T("z"))), 0);
  // Adds IDs 2 to 10000 to the "z" row with ID 1, which fills the table to its cap.
  UserSql(
      "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i+1 FROM n WHERE i<10000) "
      "INSERT INTO TableClientImage (Path) SELECT 'm' || i FROM n");
  const auto insert = [&](LPCWSTR path) {
    EXPECT_EQ(db->CI_InsertData(Capture(path)), 0);
    return UserSql("SELECT COUNT(*), MIN(ID) FROM TableClientImage");
  };
  // "a" would be row 10001, so ID 1 is removed.
  EXPECT_EQ(insert(_T("a")), "10000,2");
  // The old row of this path goes first, so the count does not pass the cap and ID 2 stays.
  EXPECT_EQ(insert(_T("m500")), "10000,2");
  db->CI_DeleteData(_T("m600"));
  // The delete left 9999 rows. The new ID is above 10000, yet nothing is removed, because the cap
  // counts rows.
  EXPECT_EQ(insert(_T("b")), "10000,2");

  {
    const SqlFile reader(UserPath());
    // The open transaction keeps a read lock on the whole file, which stops a commit even though
    // another table is read. Inside LAL_Begin the delete itself succeeds, and the lock is met at
    // LAL_Commit.
    reader("BEGIN; SELECT * FROM TableSetting");
    EXPECT_EQ(db->CI_DeleteData(_T("m700")), SQLITE_BUSY);
    db->LAL_Begin();
    EXPECT_EQ(db->CI_DeleteData(_T("m700")), 0);
    EXPECT_EQ(db->LAL_Commit(), SQLITE_BUSY);
  }
  // The failed commit was rolled back: with "m700" there again, "c" exceeds the cap and ID 2 goes.
  // Had the delete held, the lowest ID would still be 2.
  EXPECT_EQ(insert(_T("c")), "10000,3");
}

TEST_F(TablesTest, AServerFileNeedsAKnownDevice) {
  _tagGPSFile file{};
  file.alarmInfo = 4;
  file.year = 2019;
  file.month = 9;
  file.day = 2;
  file.beginSecond = 3661;
  file.channel = 3;
  file.fileType = 2;
  FillField(file.devIdno, "D200");
  // The row gets vehicle 20, to which D200 belongs. Second 3661 becomes 01:01:01.
  EXPECT_EQ(db->SI_InsertData(file, _T("f")), 0);
  FillField(file.devIdno, "D999");
  EXPECT_EQ(db->SI_InsertData(file, _T("g")), 1);
  EXPECT_EQ(UserSql("SELECT * FROM TableServerImage"), "1,20,3,2,4,2019-09-02 01:01:01,f");
}

TEST_F(TablesTest, AnActionIsStoredInFiveColumnsAndComesBack) {
  _tagAlarmBaseAction action = Action(7, 11);
  action.valid = 1;
  action.beginSecond = 3661;
  action.endSecond = 86399;
  action.previewA = 1;
  action.previewB = -2;
  action.previewC = 3;
  SetFieldText(action.soundFile, "Alarm1.wav");
  action.soundValue = 4;
  action.snapshotA = 5;
  action.snapshotB = 6;
  action.snapshotC = 7;
  action.recordA = 8;
  action.recordB = 9;
  // The leading number of each column is a flag: bit 0 for the preview, 1 for the sound, 6 for the
  // snapshot, 4 for the recording and 2 for the last column. Bit 5 is the fourth part of the
  // preview, whose second and third parts are previewB and previewA. Bits 3 and 7 fill the rest of
  // the last column; both are set in 0x8F alone.
  for (const auto& [flags, columns] : {
           std::pair{0x55, "1|-2|1|0|3,0|Alarm1.wav|4,1|5|6|7,1|8|9,1|0|0"},
           {0x33, "1|-2|1|1|3,1|Alarm1.wav|4,0|5|6|7,1|8|9,0|0|0"},
           {0x8F, "1|-2|1|0|3,1|Alarm1.wav|4,0|5|6|7,0|8|9,1|1|1"},
       }) {
    action.flags = static_cast<uint8_t>(flags);
    ASSERT_EQ(db->LAL_InsertData(action), 0);
    // substr(2) drops the one-digit ID and its comma. A single row comes back, so each insert
    // replaced the one before. The 0 after the alarm type is the inverse of `valid`.
    EXPECT_EQ(UserSql("SELECT * FROM TableAlarmLinkage").substr(2),
              std::string("7,11,0,01:01:01,23:59:59,") + columns);
    _tagAlarmBaseAction found = Action(7, 11);
    ASSERT_EQ(db->LAL_FindData(found), 0);
    EXPECT_EQ(std::memcmp(&found, &action, sizeof action), 0);
  }

  EXPECT_EQ(db->LAL_DeleteData(action), 0);
  db->LAL_InsertData(Action(-1, 11));
  // The action of vehicle -1 does not stand in for the deleted one of vehicle 7.
  EXPECT_EQ(db->LAL_FindData(action), 1);
}

TEST_F(TablesTest, AnAnsiSoundFileNameSurvives) {
  // In the second, a character ends with the byte of "|".
  for (const char* name : {"\xB1\xA8\xBE\xAF.wav", "\x96|.wav"}) {
    _tagAlarmBaseAction action = Action(7, 11);
    SetFieldText(action.soundFile, name);
    action.soundValue = 3;
    ASSERT_EQ(db->LAL_InsertData(action), 0);
    action = Action(7, 11);
    ASSERT_EQ(db->LAL_FindData(action), 0);
    EXPECT_STREQ(action.soundFile, name);
    // The value follows the name in the same column, so a split at the byte inside the name would
    // lose it.
    EXPECT_EQ(action.soundValue, 3);
  }
}

TEST_F(TablesTest, ShortAndNullCellsOfAnActionLeaveItsOtherFields) {
  UserSql(
      "INSERT INTO TableAlarmLinkage VALUES "
      "(1, 7, 11, 0, '2', '', '1|2', '0|\xC4\xA3-0123456789012345678901234567890', NULL, '', 'x')");
  _tagAlarmBaseAction action = Action(7, 11);
  action.flags = action_flag::kSound;
  // The 9s show which fields a cell overwrites. endSecond becomes 0 from an empty time, while the
  // others stay because their parts are absent.
  action.previewA = action.snapshotA = action.recordA = action.soundValue = action.endSecond = 9;
  _tagAlarmBaseAction expected = action;
  expected.valid = 1;
  expected.beginSecond = 7200;
  expected.endSecond = 0;
  // Flags are only added: the sound cell begins with 0, yet kSound remains.
  expected.flags |= action_flag::kPreview;
  expected.previewB = 2;
  // The stored name has 34 bytes and is cut to 31. The dash also ends the hex escape, which would
  // otherwise swallow the digits.
  SetFieldText(expected.soundFile, "\xC4\xA3-0123456789012345678901234567");
  ASSERT_EQ(db->LAL_FindData(action), 0);
  EXPECT_EQ(std::memcmp(&action, &expected, sizeof action), 0);

  UserSql("INSERT INTO TableAlarmLinkage VALUES (2, 7, 11, 1, '', '', '', '', '', '', '')");
  EXPECT_EQ(db->LAL_FindData(action), 1) << "two rows";
}

TEST_F(TablesTest, SettingsAndCommonTextsKeepAnyText) {
  const CString key = Wide("窗口's");
  const CString value = Wide("\uFEFF值 ' 😀");
  EXPECT_EQ(db->US_SetSetting(key, _T("first")), 1);
  EXPECT_EQ(db->US_SetSetting(key, value), 1);
  EXPECT_EQ(db->US_GetSetting(key), value);
  // An empty text is a value of its own and keeps the default away; nullptr removes the row, and
  // the default returns.
  EXPECT_EQ(db->US_SetSetting(key, _T("")), 1);
  EXPECT_EQ(db->US_GetSetting(key, _T("5")), _T(""));
  EXPECT_EQ(db->US_SetSetting(key, nullptr), 1);
  EXPECT_EQ(db->US_GetSetting(key, _T("5")), _T("5"));

  EXPECT_EQ(db->US_SetWndCtrlData(_T("Grid"), 1, -2, _T("80")), 1);
  EXPECT_EQ(db->US_GetWndCtrlData(_T("Grid"), 1, -2), _T("80"));
  EXPECT_EQ(UserSql("SELECT * FROM TableSetting"), "Grid_1_-2,80");

  CString text;
  EXPECT_EQ(db->CT_GetCount(), 0);
  EXPECT_EQ(db->CT_SetText(3, value), 0);
  EXPECT_EQ(db->CT_GetText(3, text), 0);
  EXPECT_EQ(db->CT_GetCount(), 1);
  EXPECT_EQ(db->CT_SetText(3, nullptr), 0);
  // A missing text returns 1 and leaves the caller's string as it was.
  EXPECT_EQ(db->CT_GetText(3, text), 1);
  EXPECT_EQ(text, value);
}

TEST_F(TablesTest, TheHistoryGivesTheOldestHundredOfTheNewestTwoHundred) {
  db->LAL_Begin();
  for (int i = 1; i <= 250; ++i) {
    // The third number of the time is the day of the week, which SYSTEMTIME has before the day.
    ASSERT_EQ(db->JTST_InsertData(
                  {{2019, 9, 0, 22, 11, 40, 31, 0}, i, _T("text"), _T("D1"), _T("ok"), _T("no")}),
              0);
  }
  db->LAL_Commit();
  // IDs 1 to 50 are gone, so ID 51 is the only row that the condition meets. The list below then
  // runs from 51 to 150.
  EXPECT_EQ(UserSql("SELECT COUNT(*), * FROM TableJTSendTextHistory WHERE ID<=51"),
            "1,51,51,text,D1,ok,no,2019-09-22 11:40:31");
  UserSql("UPDATE TableJTSendTextHistory SET Time='2020-1', Text=NULL WHERE ID=52");
  UserSql("UPDATE TableJTSendTextHistory SET Time=NULL WHERE ID=53");

  _tagQueryJTSendTextTask_S* tasks = nullptr;
  int count = 0;
  EXPECT_EQ(db->JTST_GetAllData(&tasks, count), 1);
  ASSERT_EQ(count, 100);
  const auto show = [](const _tagQueryJTSendTextTask_S& t) {
    return Formatted(_T("%d %s %s %s %s %d-%d-%d %d:%d:%d"), t.Lable, t.Text, t.DevIDNO, t.Success,
                     t.Fail, t.Time.wYear, t.Time.wMonth, t.Time.wDay, t.Time.wHour, t.Time.wMinute,
                     t.Time.wSecond);
  };
  EXPECT_EQ(show(tasks[0]), _T("51 text D1 ok no 2019-9-22 11:40:31"));
  // Missing parts of a time read as 0, and a NULL text reads as empty.
  EXPECT_EQ(show(tasks[1]), _T("52  D1 ok no 2020-1-0 0:0:0"));
  EXPECT_EQ(show(tasks[2]), _T("53 text D1 ok no 0-0-0 0:0:0"));
}

TEST_F(TablesTest, NearbyPositionsShareACachedAddressOfTheirMapAndLanguage) {
  const SqlFile cache(DataFile(_T("quarlAddress.db")));
  Set(setting::kCurrentLanguage, 2);
  // The new language takes effect in this call, which chooses the table by map and language, here
  // _0_2.
  db->MA_ChangeMapType();
  _tagGPSAddressInfoEx_S east{114'000'007, 22'500'002, _T("Xi'an Road"), _T("Xi'an")};
  _tagGPSAddressInfoEx_S west{-114'000'007, 3, _T("West"), _T("")};
  _tagGPSAddressInfoEx_S* batch[] = {&east, &west};
  EXPECT_EQ(db->MA_BetchInsert(batch, 2), 0);
  // Positions are cut towards zero to a multiple of 4: 114'000'007 becomes 114000004, its negative
  // becomes -114000004, and 3 becomes 0. So 114'000'004 to 114'000'007 share an entry, and
  // 114'000'008 starts the next.
  EXPECT_EQ(cache("SELECT * FROM TableAddressMap_0_2"),
            "114000004,22500000,Xi'an Road,Xi'an,20180808;-114000004,0,West,,20180808");
  EXPECT_EQ(db->MA_FindCity(114'000'004, 22'500'001), _T("Xi'an"));
  EXPECT_EQ(db->MA_FindCity(114'000'008, 22'500'001), _T(""));

  // A row whose Flag is not the 20180808 that inserts write counts as absent, and the next insert
  // at its position replaces it.
  cache("UPDATE TableAddressMap_0_2 SET Flag=20180807");
  EXPECT_EQ(db->MA_FindAddress(114'000'004, 22'500'000), _T(""));
  EXPECT_EQ(db->MA_InsertData(114'000'005, 22'500'000, _T("New"), _T("")), 0);
  EXPECT_EQ(db->MA_FindAddress(114'000'004, 22'500'000), _T("New"));

  Set(setting::kGeocoderMapType, 3);
  db->MA_ChangeMapType();
  EXPECT_EQ(db->MA_FindAddress(114'000'004, 22'500'000), _T(""));
  // Map type 3 has its table under language 0, although the language setting is still 2.
  EXPECT_EQ(cache("SELECT tbl_name FROM sqlite_master WHERE name='JWD_TableAddressMap_3_0'"),
            "TableAddressMap_3_0");
}

}  // namespace
