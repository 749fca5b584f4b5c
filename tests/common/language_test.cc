/*
 * Checks how texts are looked up in a language file and how long they are kept. The language
 * object outlives a test, so the fixture releases it.
 */
#include "common/language.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/wide.h"

namespace {

class LanguageTest : public testing::Test {
 protected:
  ~LanguageTest() override { ReleaseLanguage(); }

  WString Write(LPCWSTR name, const std::string& lines) {
    test_files::Write(folder_ / name, "[STRING]\r\n" + lines);
    return folder_ / name;
  }

  const test_files::TempFolder folder_;
};

TEST_F(LanguageTest, KeepsFoundTextsUntilTheFileIsSwitched) {
  EXPECT_EQ(Text(TextId{1}), _T(""));
  const WString file = Write(_T("a"), "1=One\r\n");
  EXPECT_EQ(GetLanguage()->SetLangFile(file), 1);
  EXPECT_EQ(Text(TextId{1}), _T("One"));
  EXPECT_EQ(Text(TextId{-2}), _T(""));

  // The path is the same, so the text already found stays, while the one that was missing is
  // looked up again and found.
  Write(_T("a"), "1=Changed\r\n-2=Added\r\n");
  EXPECT_EQ(GetLanguage()->SetLangFile(file), 0);
  EXPECT_EQ(GetLanguage()->SetLangFile(folder_ / _T("missing")), 0);
  EXPECT_EQ(GetLanguage()->SetLangFile(nullptr), 0);
  EXPECT_EQ(Text(TextId{1}), _T("One"));
  EXPECT_EQ(Text(TextId{-2}), _T("Added"));

  // Another file drops the kept texts; its text of 300 characters comes back cut to 258.
  EXPECT_EQ(GetLanguage()->SetLangFile(Write(_T("b"), "1=" + std::string(300, 'x'))), 1);
  EXPECT_EQ(Text(TextId{1}), WString(258, 'x'));
  ReleaseLanguage();
  EXPECT_EQ(Text(TextId{1}), _T(""));
}

}  // namespace
