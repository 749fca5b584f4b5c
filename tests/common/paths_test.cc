/*
 * Checks the folder helpers against real folders, converting wide paths to the build's character
 * width first.
 */
#include "common/paths.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/wide.h"

namespace {

TString InBuildWidth(const WString& text) { return platform::InWidth<TCHAR, WCHAR>(text); }

TEST(PathsTest, KnowsTheProgramAndItsFolders) {
  EXPECT_EQ(GetAppPath(), InBuildWidth(test_files::AppFolder()));
  EXPECT_TRUE(TStringView(GetExeName()).ends_with(_T("_test")));
  TCHAR appData[MAX_PATH];
  GetAppDataFolder(appData);
  EXPECT_TRUE(TStringView(appData).ends_with(_T("\\AppData\\Roaming")));
}

// The result tells whether the folder was there already: the first call creates the whole chain
// and returns false, the second finds it and returns true.
TEST(PathsTest, CreatesMissingFoldersAndSaysWhetherThereWereNone) {
  const test_files::TempFolder folder;
  // In the ANSI code page, this character's second byte is that of a backslash.
  const WString deep = folder / Wide("A\\\xE8\xAA\xA0\\C\\");
  EXPECT_FALSE(CreateMultiDirectory(InBuildWidth(deep)));
  EXPECT_TRUE(test_files::IsFolder(deep));
  EXPECT_EQ(test_files::List(folder / Wide("A\\")).size(), 1u);
  EXPECT_TRUE(CreateMultiDirectory(InBuildWidth(deep)));

  test_files::Write(deep + Wide("file"), "");
  EXPECT_TRUE(IsFileExist(InBuildWidth(deep + Wide("file")).c_str()));
  // An existing folder does not count as a file.
  EXPECT_FALSE(IsFileExist(InBuildWidth(deep).c_str()));
}

TEST(PathsTest, RefusesNullAndOverLongPaths) {
  const test_files::TempFolder folder;
  EXPECT_FALSE(CreateDirectoryRecursive(nullptr));
  EXPECT_FALSE(IsFileExist(nullptr));
  // The name of 300 characters is too long, and the call fails before it creates even the parent
  // A, as the empty listing shows.
  EXPECT_FALSE(CreateMultiDirectory(InBuildWidth(folder / Wide("A\\" + std::string(300, 'b')))));
  EXPECT_TRUE(test_files::List(folder.path()).empty());
}

}  // namespace
