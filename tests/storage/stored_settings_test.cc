// The settings store on the login's real database.

#include "tests/storage/database_fixture.h"

namespace {

using namespace setting;

class StoredSettingsTest : public DatabaseTest {
 protected:
  static std::string Rows() { return UserSql("SELECT * FROM TableSetting ORDER BY 1"); }

  CConfigHaldenINI& store_ = merova::Settings();
};

TEST_F(StoredSettingsTest, ComeBackInTheNextRunEvenAfterAReadBeforeTheLogin) {
  Open();
  EXPECT_EQ(store_.WriteIniInt(kTrackEventHeight, 50), 1);
  EXPECT_EQ(store_.WriteIniStr(kCheckPostQuestion, Wide("Who's 在?").c_str()), 1);
  // The index becomes part of the key, here Subtitle_Left2. Index 3 has no row and later gives its
  // default, 15.
  EXPECT_EQ(store_.WriteIniStrEx(kSubtitleLeft, 2, _T("40")), 1);
  EXPECT_EQ(Rows(), "CheckPostQuestion,Who's 在?;Subtitle_Left2,40;TrackEventHeight,50");

  // A manager without InitLocalDatabase stands for the time before the login: the read gives the
  // default 38 and the write fails with 0. Neither value may stay in the store, or the read after
  // Open would not give 50.
  db.emplace();
  Restart();
  EXPECT_EQ(store_.ReadIniInt(kTrackEventHeight), 38);
  EXPECT_EQ(store_.WriteIniInt(kTrackEventHeight, 60), 0);

  Open();
  EXPECT_EQ(store_.ReadIniInt(kTrackEventHeight), 50);
  EXPECT_EQ(Utf8(store_.ReadIniStr(kCheckPostQuestion)), "Who's 在?");
  EXPECT_EQ(store_.ReadIniStrEx(kSubtitleLeft, 2), _T("40"));
  EXPECT_EQ(store_.ReadIniStrEx(kSubtitleLeft, 3), _T("15"));
}

TEST_F(StoredSettingsTest, SavingRemovesADefaultAndKeepsWhatWasNeverRead) {
  Open();
  // Goes past the store, which never reads this row and so must leave it alone when saving.
  db->US_SetSetting(_T("ShieldPtz"), _T("1"));
  EXPECT_EQ(store_.WriteIniInt(kTrackEventHeight, 38), 1);
  EXPECT_EQ(Rows(), "ShieldPtz,1;TrackEventHeight,38");

  Set(kPtzMedia, 2);
  store_.SaveINIToFile();
  EXPECT_EQ(Rows(), "PTZ_MEDIA,2;ShieldPtz,1");
}

}  // namespace
