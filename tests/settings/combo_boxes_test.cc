/*
 * Checks the functions that fill combo boxes with marker types, server addresses and languages.
 * The fixture creates a real box with one item already in it, and the tests compare the whole
 * content, written as one string, after a single call.
 */
#include <set>

#include "merova/settings/code_texts.h"
#include "merova/settings/deployment.h"
#include "merova/settings/language_manager.h"
#include "platform/mfc/combo_box.h"
#include "tests/settings/environment_fixture.h"
#include "tests/support/files.h"

namespace {

class EnvironmentComboBoxTest : public EnvironmentTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame_.Create(nullptr, nullptr, WS_POPUP, {}, nullptr, 0));
    // The box is a child window, so its parent must have been created first.
    ASSERT_TRUE(box_.Create(WS_CHILD | CBS_DROPDOWNLIST, {}, &frame_, 1));
    // This item shows whether a function appends to the box or clears it.
    box_.AddString(_T("old"));
  }

  // "text=data" for each item.
  std::string Items() const {
    std::string items;
    for (int index = 0; index < box_.GetCount(); ++index) {
      CString text;
      box_.GetLBText(index, text);
      items += platform::Sprintf("%s=%d ", Utf8(text), static_cast<int>(box_.GetItemData(index)));
    }
    return items;
  }

  CWnd frame_;
  CComboBox box_;
};

TEST_F(EnvironmentComboBoxTest, MarkerTypesAreAppended) {
  FullComboBoxMarkerType(box_);
  // The second item has an empty text and the data -1. The data follow the order of the items, not
  // the numbers in the texts, so [69428] comes last with 12.
  EXPECT_EQ(Items(),
            "old=0 =-1 [69420]=2 [69421]=3 [69422]=4 [69423]=5 [69424]=6 [69425]=7 [69426]=8 "
            "[69427]=9 [69434]=10 [69435]=11 [69428]=12 ");
}

TEST_F(EnvironmentComboBoxTest, PlaceholderAddressesReplaceTheItems) {
  SetVariants({variant::kMultiPicture}, 1);
  CMgrAppInfo::GetInstance()->FillCombobox(box_);

  std::set<std::string> names;
  // The set sorts the names and drops repeated ones, which is also what the box must show.
  for (const deployment::Alias& alias : deployment::kServerAliases) names.insert(Utf8(alias.name));
  std::string expected;
  for (const std::string& name : names) expected += name + "=0 ";
  EXPECT_EQ(Items(), expected);
}

TEST_F(EnvironmentComboBoxTest, OtherLanguagesAlsoShowTheirOwnName) {
  // NAME0 in LANG1 is what language 1 calls language 0, and NAME0 in LANG0 is its own name, which
  // gives "German(Deutsch)". The current language appears without brackets.
  test_files::Write(
      AppFile(_T("Lang.ini")),
      "[LANGUAGE]\r\nCOUNT=3\r\n[LANG0]\r\nNAME0=Deutsch\r\n[LANG2]\r\nNAME2=Suomi\r\n"
      "[LANG1]\r\nNAME0=German\r\nNAME1=English\r\nNAME2=Finnish\r\n");
  CLangMgr::GetInstance()->SaveLang(1);
  CLangMgr::GetInstance()->InitLangCmb(&box_);
  EXPECT_EQ(Items(), "German(Deutsch)=0 English=1 Finnish(Suomi)=2 ");
  EXPECT_EQ(box_.GetCurSel(), 1);
}

}  // namespace
