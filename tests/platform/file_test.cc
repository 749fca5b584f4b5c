/*
 * Checks File and the Win32 file calls in a temporary folder: open modes, path lookup, deleting,
 * moving, copying and searching.
 */
#include "platform/file.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

namespace {

using platform::File;

class FileTest : public testing::Test {
 protected:
  const test_files::TempFolder folder_;
  // Built from folder_, which therefore has to be declared first. Sub does not exist until a test
  // writes the file.
  const WString path_ = folder_ / _T("Sub\\\u4EAC.txt");
};

TEST_F(FileTest, ModesKeepOrReplaceWhatIsThere) {
  EXPECT_FALSE(File(path_.c_str(), File::Mode::kUpdate)) << "its folder is missing";
  test_files::Write(path_, "abcdef");
  {
    File file(path_.c_str(), File::Mode::kUpdate);
    EXPECT_EQ(file.Size(), 6u);
    // Writes over "ef" and one byte beyond: kUpdate neither empties the file nor stops at its old
    // end. The block closes the file before it is read back.
    EXPECT_TRUE(file.Seek(4) && file.Write("XYZ"));
  }
  EXPECT_EQ(platform::ReadWholeFile(path_.c_str()), "abcdXYZ");
  EXPECT_FALSE(File(path_.c_str(), File::Mode::kRead).Write("no"));
  EXPECT_TRUE(File(path_.c_str(), File::Mode::kReplace).Write("new"));
  EXPECT_EQ(test_files::Read(path_), "new");
}

TEST_F(FileTest, PathsIgnoreCaseAndResolveDots) {
  test_files::Write(path_, "x");
  // The folder "none" does not exist, so the dots have to be resolved before anything is looked
  // up.
  EXPECT_EQ(test_files::Read(folder_ / _T("none\\..\\SUB\\.\\\u4EAC.TXT")), "x");
}

TEST_F(FileTest, RefusesWhatIsNoFile) {
  for (const WString& path : {WString(), folder_.path(), folder_ / WString(40000, 'a')}) {
    EXPECT_FALSE(platform::ReadWholeFile(path.c_str()));
  }
  EXPECT_FALSE(platform::ReadWholeFile(nullptr));
}

TEST_F(FileTest, AnOpenFileIsNotDeleted) {
  test_files::Write(path_, "x");
  File file(path_.c_str(), File::Mode::kUpdate);
  EXPECT_FALSE(DeleteFileW(path_.c_str()));
  // Assigning an empty File closes the handle, and the deletion can then succeed.
  file = {};
  EXPECT_TRUE(DeleteFileW(path_.c_str()));
}

TEST_F(FileTest, AMoveReplacesNothing) {
  const WString other = folder_ / _T("other");
  test_files::Write(path_, "1");
  test_files::Write(other, "2");
  EXPECT_FALSE(MoveFileW(path_.c_str(), other.c_str()));
  // TRUE makes the copy fail if the target exists; FALSE below lets it overwrite.
  EXPECT_FALSE(CopyFileW(path_.c_str(), other.c_str(), TRUE));
  EXPECT_EQ(test_files::Read(other), "2");
  EXPECT_TRUE(CopyFileW(path_.c_str(), other.c_str(), FALSE));
  EXPECT_EQ(test_files::Read(other), "1");
}

TEST_F(FileTest, ListsMatchesInOrderOfName) {
  for (const LPCWSTR name : {_T("b[1].LOG"), _T("C.log"), _T("a.log"), _T("d.txt")}) {
    test_files::Write(folder_ / name, "");
  }
  WString found;
  WIN32_FIND_DATAW entry{};
  const HANDLE search = FindFirstFileW((folder_ / _T("*.log")).c_str(), &entry);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  do {
    found += entry.cFileName + WString(_T(" "));
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  // Case counts neither for the match nor for the order: by character code "C.log" would come
  // first.
  EXPECT_EQ(found, _T("a.log b[1].LOG C.log "));
}

}  // namespace
