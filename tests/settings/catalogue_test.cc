/*
 * Holds the settings table against the ids named in its header, and checks where the values come
 * from. One test walks through a range of ids to find missing, unnamed or clashing entries. The
 * others write INI files, restart the settings and read them back, or read defaults with no file
 * written.
 */
#include <set>
#include <sstream>

#include "merova/settings/language_manager.h"
#include "tests/merova_support/merova_test.h"
#include "tests/support/files.h"

namespace {

using namespace setting;
using CatalogueTest = MerovaTest;

// Each named id, and whether its line calls it indexed.
std::map<int, bool> NamedIds() {
  std::istringstream header(
      test_files::Read(test_files::SourceFolder() + _T("merova\\settings\\setting_ids.h")));
  std::map<int, bool> ids;
  for (std::string line; std::getline(header, line);) {
    // An id declared in any other form is not collected, and its setting would then count as
    // unnamed.
    if (!line.starts_with("inline constexpr int ")) continue;
    const int id = std::stoi(line.substr(line.find('=') + 1));
    // The emplace fails if two names share one number.
    EXPECT_TRUE(ids.emplace(id, line.ends_with("// indexed")).second) << "twice: " << id;
  }
  return ids;
}

TEST_F(CatalogueTest, EveryNameHasASettingWithAPlaceOfItsOwn) {
  std::map<int, bool> ids = NamedIds();
  // This path depends on the login, so although the id has a name, GetConfigInfo must not return 1
  // for it.
  ids.erase(kTreeInfoIniPath);
  std::set<CString> places;
  for (int id = 0; id <= 11000; ++id) {
    const CConfigInfo* info = nullptr;
    // The comparison works both ways: an id without a setting fails, and so does a setting without
    // a named id.
    ASSERT_EQ(merova::Settings().GetConfigInfo(id, info) == 1, ids.contains(id)) << id;
    if (info == nullptr) continue;
    // The update that takes no index must be refused with 0 for indexed settings and accepted for
    // the others.
    EXPECT_EQ(merova::Settings().UpdateIniInt(id, 1) == 0, ids[id]) << id;
    if (info->m_strSection.IsEmpty()) continue;
    // The place is made of the file object's address, the section and the key. It is put in lower
    // case because INI names ignore case, so "Count" and "COUNT" in one section would be the same
    // value.
    CString place = Formatted(_T("%p/%s/%s"), info->m_pFile, info->m_strSection, info->m_strKey);
    EXPECT_TRUE(places.insert(place.MakeLower()).second) << id;
  }
}

TEST_F(CatalogueTest, EachFileIsReadFromItsFolder) {
  const struct {
    int id;
    WString file;
    std::string sectionAndKey;
  } kCases[] = {
      {kVideoProtocol, DataFile(_T("config.ini")), "[CONFIG]\r\nVideoProtocol"},
      {kLiveViewOnly, AppFile(_T("app.ini")), "[CONFIG]\r\nViewModeOnlyReal"},
      {kCurrentLanguage, DataFile(_T("Lang.ini")), "[LANGUAGE]\r\nCUR_LANG"},
      {kUiStyle, AppFile(_T("UIStyle.ini")), "[CONFIG]\r\nUI_STYLE"},
      {kMapTypeCount, AppFile(_T("MapType.ini")), "[CONFIG]\r\nCOUNT"},
      {kMapMarkers, AppFile(_T("MapMarker.ini")), "[MARKER]\r\nbMarker"},
      {kShowPlatform, AppFile(_T("Platform.ini")), "[CONFIG]\r\nIsShowPlatform"},
      {kGpsFix808, AppFile(_T("Map\\map.ini")), "[GpsFix]\r\nSetup808"},
      {kTopTagDirection, AppFile(_T("WinPos.ini")), "[IDD_DLG_TOP_TAG]\r\nTOP_DIRECTION"},
      {kCustomMenuCount, AppFile(_T("customsetmenu.ini")), "[CONFIG]\r\nCount"},
      {kAlarmClassCount, AppFile(_T("alarm.ini")), "[CLASSIFY]\r\nCOUNT"},
  };
  // Each entry already holds section, line break and key, so adding the value makes a complete
  // file. The files must exist before Restart, so that the reads follow a start that found them.
  for (const auto& [id, file, key] : kCases) test_files::Write(file, key + "=7\r\n");
  Restart();
  for (const auto& [id, file, key] : kCases) EXPECT_EQ(merova::Settings().ReadIniInt(id), 7) << key;

  EXPECT_EQ(merova::Settings().ReadIniStr(kConfigIniPath), DataFile(_T("config.ini")));
  EXPECT_EQ(merova::Settings().ReadIniStr(kMapIniPath), AppFile(_T("Map\\map.ini")));
  // The ids of the file paths can be read like settings, but a write to this one returns 0.
  EXPECT_EQ(merova::Settings().WriteIniStr(kAppIniPath, _T("elsewhere")), 0);
}

TEST_F(CatalogueTest, UnusualDefaults) {
  CConfigHaldenINI& store = merova::Settings();
  EXPECT_EQ(store.ReadIniInt(kGeocoderMapType), -1);
  EXPECT_EQ(store.ReadIniInt(kOstrelPort), 4505);
  // One id may have separate defaults for number and text: read as a number this one gives 1, read
  // as text it is empty.
  EXPECT_EQ(store.ReadIniInt(kRecordShowsMap), 1);
  EXPECT_EQ(store.ReadIniStr(kRecordShowsMap), _T(""));
  EXPECT_EQ(store.ReadIniStr(kJtt1078), _T("0"));
  EXPECT_EQ(store.ReadIniStr(kOsd), _T(""));
  EXPECT_EQ(store.ReadIniStr(kCalvexPlayTitle), _T("Calvex视频"));
  EXPECT_EQ(store.ReadIniStrEx(kHikOcxPort, 1), _T(""));
}

TEST_F(CatalogueTest, MapCaptionsKeepTheLanguageOfTheStart) {
  // The index 4 selects the section MAP_4, and the language number is the end of the key. Saving
  // language 1 leaves Caption_0 in use until the restart, after which Caption_1 is read.
  test_files::Write(AppFile(_T("MapType.ini")), "[MAP_4]\r\nCaption_0=zero\r\nCaption_1=one\r\n");
  CLangMgr::GetInstance()->SaveLang(1);
  EXPECT_EQ(merova::Settings().ReadIniStrEx(kMapTypeCaption, 4), _T("zero"));
  Restart();
  EXPECT_EQ(merova::Settings().ReadIniStrEx(kMapTypeCaption, 4), _T("one"));
}

}  // namespace
