#include "merova/settings/language_manager.h"

#include "merova/settings/server_version.h"
#include "merova/settings/variants.h"
#include "merova/settings/vocabulary.h"
#include "tests/merova_support/merova_test.h"
#include "tests/support/files.h"

namespace {

// A name is the initial of the language that it names, then of the one that it is written in.
constexpr char kThreeLanguages[] =
    "[LANGUAGE]\r\nCOUNT=3\r\n"
    "[FILE_NAME]\r\nFILE0=chinese\r\nFILE1=english\r\nFILE2=thai\r\n"
    "[LANG0]\r\nNAME0=Cc\r\nNAME1=Ec\r\nNAME2=Tc\r\n"
    "[LANG1]\r\nNAME0=Ce\r\nNAME1=Ee\r\nNAME2=Te\r\n"
    "[LANG2]\r\nNAME0=Ct\r\nNAME1=Et\r\nNAME2=Tt\r\n"
    "[WEBLANGUAGE]\r\nthai=th\r\n";

class LanguageManagerTest : public MerovaTest {
 protected:
  void Install(const std::string& list, int current) {
    test_files::Write(AppFile(_T("Lang.ini")), list);
    languages_.SaveLang(current);
    Restart();
  }

  // The count, and all that the file holds for the first four indexes.
  std::string List() {
    CString list = Formatted(_T("%d"), languages_.GetLangCount());
    for (int language = 0; language < 4; ++language) {
      CString line, name;
      languages_.UpdateLangFile(language, line, CLangMgr::kRead);
      for (int named = 0; named < 4; ++named) {
        languages_.UpdateLangText(language, named, name, CLangMgr::kRead);
        if (!name.IsEmpty()) line.AppendFormat(_T(" %s"), name);
      }
      if (!line.IsEmpty()) list.AppendFormat(_T("|%s"), line);
    }
    return Utf8(list);
  }

  void Edit(int index, int operation, CString fileName = {}) {
    languages_.UpdateLangFile(index, fileName, operation);
  }

  CLangMgr& languages_ = *CLangMgr::GetInstance();
};

TEST_F(LanguageManagerTest, WithoutAListThereIsOnlyEnglish) {
  EXPECT_EQ(List(), "1");
  EXPECT_EQ(languages_.GetCurrentLangFile(), _T("english"));
  EXPECT_EQ(languages_.GetCurrentWebLang(), _T("en"));
}

TEST_F(LanguageManagerTest, AChoiceTakesEffectAtTheNextStart) {
  test_files::Write(AppFile(_T("Language\\thai")), "[STRING]\r\n30056=Thai words\r\n");
  Install(kThreeLanguages, 2);
  EXPECT_EQ(GetLanguageStr(vocabulary::kFatigueDriving), _T("Thai words"));
  EXPECT_EQ(languages_.GetCurrentWebLang(), _T("th"));
  EXPECT_EQ(languages_.IsChinese(), 0);

  languages_.SaveLang(0);
  EXPECT_EQ(languages_.IsChinese(), 1);
  EXPECT_EQ(languages_.GetCurrentLangFile(), _T("thai"));
  Restart();
  EXPECT_EQ(languages_.GetCurrentLangFile(), _T("chinese"));
  EXPECT_EQ(GetLanguageStr(vocabulary::kFatigueDriving), _T("")) << "its file is missing";
}

TEST_F(LanguageManagerTest, OnlyEnglishOverridesTheChoice) {
  Install(kThreeLanguages + std::string("[CONFIG]\r\nOnlyEnglish=1\r\n"), 2);
  EXPECT_EQ(languages_.GetCurrentLangFile(), _T("english"));
  CString path;
  languages_.ReadLocalLanguage(path, 0);
  EXPECT_EQ(path, AppFile(_T("Language\\english")));
}

TEST_F(LanguageManagerTest, OtherFoldersFallBackToEnglish) {
  Install(kThreeLanguages, 2);
  test_files::Write(AppFile(_T("MDVRConfig\\A\\thai")), "");
  EXPECT_EQ(languages_.GetMDVRConfigLangPath(_T("A")), AppFile(_T("MDVRConfig\\A\\thai")));
  EXPECT_EQ(languages_.GetMDVRConfigLangPath(_T("B")), AppFile(_T("MDVRConfig\\B\\english")));
  EXPECT_EQ(languages_.GetFullFilePath(AppFile(_T("MDVRConfig\\A"))),
            AppFile(_T("MDVRConfig\\A\\thai")));
  EXPECT_EQ(languages_.GetFullFilePath(_T("none/")), _T("none/english"));
}

TEST_F(LanguageManagerTest, DeletingClosesTheGap) {
  const std::string kWhole = "3|chinese Cc Ec Tc|english Ce Ee Te|thai Ct Et Tt";
  const std::pair<int, std::string> kCases[] = {
      {0, "2|english Ee Te|thai Et Tt"},
      {1, "2|chinese Cc Tc|thai Ct Tt"},
      {2, "2|chinese Cc Ec|english Ce Ee"},
      {3, kWhole},
      {-1, kWhole},
  };
  for (const auto& [index, left] : kCases) {
    Install(kThreeLanguages, 0);
    Edit(index, CLangMgr::kDelete);
    EXPECT_EQ(List(), left) << index;
  }
}

TEST_F(LanguageManagerTest, MovingSwapsFilesAndNames) {
  Install(kThreeLanguages, 2);
  EXPECT_EQ(languages_.MoveLang(0, 3), 0);
  EXPECT_EQ(languages_.MoveLang(-1, 0), 0);
  EXPECT_EQ(languages_.MoveLang(0, 2), 1);
  EXPECT_EQ(List(), "3|thai Tt Et Ct|english Te Ee Ce|chinese Tc Ec Cc");
  EXPECT_EQ(languages_.GetCurrentLangType(), 2);
}

TEST_F(LanguageManagerTest, AddingAppendsOrReplacesButLeavesNoGap) {
  Edit(0, CLangMgr::kAdd, _T("english"));
  Edit(1, CLangMgr::kAdd, _T("thai"));
  Edit(3, CLangMgr::kAdd, _T("french"));
  CString name = _T("Tt");
  languages_.UpdateLangText(1, 1, name, CLangMgr::kWrite);
  EXPECT_EQ(List(), "2|english|thai Tt");
  languages_.UpdateLangText(1, 1, name, CLangMgr::kDelete);
  EXPECT_EQ(List(), "2|english|thai");
}

TEST_F(LanguageManagerTest, TheVocabularyFollowsServerAndEdition) {
  const auto words = [] {
    std::string all;
    for (int kind = 0; kind <= 18; ++kind) all += Utf8(GetLanguageStr(kind));
    return all;
  };
  EXPECT_EQ(words(),
            "[39782][39786][39788][39790][39789][27124][10045][39532][82311][16155][10046][39078]"
            "[63024][30056][11003][19992][10242]");

  CSvrVer::GetInstance()->SetSvrVer(CSvrVer::kVersionV7);
  EXPECT_EQ(GetLanguageStr(vocabulary::kUnitName), _T("[1001]"));

  Set(setting::kFennickMode, 1);
  EXPECT_EQ(words(),
            "Fennick设备号[11015][11016][69101]单位[27124][10045][39534]Fennick信息[16169][10047]"
            "[39092][63048][30056][11003][63048][10242]");

  CSvrVer::GetInstance()->SetSvrMode(CSvrVer::kModePeople);
  Set(setting::kOrvikCustom, 1);
  EXPECT_EQ(words(),
            "[11013][11015][11016][69101][39834][39835][10048][39534][84312][16169][10047][39092]"
            "[63048][30056][85001][63048][10242]");

  CVersionsMgr::GetInstance()->SetVersionValue(1 << variant::kMultiPicture);
  EXPECT_EQ(GetLanguageStr(9), _T("[39807]"));
}

}  // namespace
