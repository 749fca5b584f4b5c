/*
 * Checks what the log writes, how it names its files, which settings it obeys and how it limits
 * sizes. The clock is frozen at a fixed local time and moves only when a test advances it, so
 * names and lines can be compared exactly. The logs and settings files lie in the program's own
 * folder, so the fixture removes them after each test.
 */
#include "common/log_file.h"

#include <gtest/gtest.h>

#include "common/paths.h"
#include "tests/support/files.h"
#include "tests/support/test_clock.h"
#include "tests/support/wide.h"

namespace {

using namespace std::literals;

constexpr size_t kMiB = 1 << 20;

class LogFileTest : public testing::Test {
 protected:
  LogFileTest() { test_clock::SetLocalTime({2019, 9, 0, 22, 11, 40, 5, 0}); }
  ~LogFileTest() override {
    test_files::Remove(folder_);
    for (const WString& file : settingsFiles_) test_files::Remove(file);
  }

  void WriteSettings(const std::string& name, const std::string& lines) {
    settingsFiles_.push_back(test_files::AppFolder() + Wide(name));
    test_files::Write(settingsFiles_.back(), "[LOG]\r\n" + lines);
  }

  // The name carries the times of the first and the last line in the file.
  WString FileName(const char* start, const char* last) const {
    return Wide(platform::Sprintf("%s----module----2019-09-22 %s----2019-09-22 %s.log",
                                  GetExeName(), start, last));
  }

  const test_clock::Frozen frozen_;
  const WString folder_ = test_files::AppFolder() + Wide("Log\\");
  std::vector<WString> settingsFiles_;
};

TEST_F(LogFileTest, WritesDatedLinesAndNamesTheFileAfterThem) {
  {
    CLogFile log;
    log.SetModuleName(_T("module"));
    // A line below the level is dropped before anything is created, even the folder.
    EXPECT_EQ(WriteLog(log, kLogDetail, _T("dropped")), 0);
    EXPECT_FALSE(test_files::Exists(folder_));
    EXPECT_EQ(WriteLog(log, kLogNotable, _T("port %d of %s"), 80, Wide("\xE4\xBA\xAC")), 1);
    EXPECT_EQ(test_files::List(folder_), std::vector{FileName("11-40-05", "11-40-05")});
    // The later line changes the second time in the name, which is why the file is read as
    // 11-40-08 once the log is gone.
    test_clock::Advance(3s);
    // WriteLine takes its text as it is, so the percent sign survives.
    log.WriteLine(_T("100%s"));
  }
  EXPECT_EQ(test_files::Read(folder_ + FileName("11-40-05", "11-40-08")),
            "2019-09-22   11:40:05   port 80 of \xBE\xA9\r\n2019-09-22   11:40:08   100%s\r\n");
}

// The settings are read again after 60 seconds, not after 59.999. The file named after the program
// overrides LOG.INI, and the one named after the module overrides both.
TEST_F(LogFileTest, ReadsTheClosestSettingsFileEveryMinute) {
  WriteSettings("LOG.INI", "LEVEL=5");
  CLogFile log;
  EXPECT_FALSE(log.CheckLevel(4));

  WriteSettings(platform::Sprintf("LOG(%s).INI", GetExeName()), "LEVEL=4");
  test_clock::Advance(59'999ms);
  EXPECT_FALSE(log.CheckLevel(4));
  test_clock::Advance(1ms);
  EXPECT_TRUE(log.CheckLevel(4));

  WriteSettings(platform::Sprintf("LOG(%s).INI", GetModuleName(nullptr, false)), "LEVEL=3");
  test_clock::Advance(60s);
  EXPECT_TRUE(log.CheckLevel(3));
}

TEST_F(LogFileTest, CutsALongMessageButEndsItsLine) {
  CLogFile log;
  log.WriteLine(TString(50'000, 'x'));
  log.CloseFile();
  const std::string line = test_files::Read(folder_ + test_files::List(folder_).at(0));
  // The size includes the time in front and the line end, so the cut falls on the message.
  EXPECT_EQ(line.size(), 10'239u);
  EXPECT_TRUE(line.ends_with("xx\r\n"));
}

TEST_F(LogFileTest, StartsANewFileOnlyBeyondOneMiB) {
  constexpr size_t kLine = 4096;
  // What a line adds to its message: 24 characters of date, time and spaces, and 2 for the line
  // end.
  constexpr size_t kFrame = 26;
  CLogFile log;
  log.SetModuleName(_T("module"));
  // Writes 256 lines of 4096 bytes, exactly 1 MiB. That is not yet beyond the limit, so the next
  // line still goes into this file and the one after it starts another.
  for (size_t size = 0; size < kMiB; size += kLine) log.WriteLine(TString(kLine - kFrame, 'x'));
  for (int line = 0; line < 2; ++line) {
    test_clock::Advance(1s);
    log.WriteLine(_T(""));
  }
  EXPECT_EQ(test_files::List(folder_),
            (std::vector{FileName("11-40-05", "11-40-06"), FileName("11-40-07", "11-40-07")}));
  EXPECT_EQ(test_files::Read(folder_ + FileName("11-40-05", "11-40-06")).size(), kMiB + kFrame);
}

TEST_F(LogFileTest, TrimsTheFolderButLeavesOpenFiles) {
  for (const auto& [setting, left] : {std::pair{"SIZE=2000", "aefg"}, {"SIZE=6", "adefg"}}) {
    WriteSettings("LOG.INI", setting);
    for (const char name : "abcdefg"s) {
      test_files::Write(folder_ + WCHAR(name), std::string(kMiB, 'x'));
    }
    {
      // Holds the first file open while the log trims, so it stays and the ones after it go.
      const platform::File inUse((folder_ + WCHAR('a')).c_str(), platform::File::Mode::kUpdate);
      CLogFile().WriteLine(_T(""));
    }
    std::string names;
    for (const WString& name : test_files::List(folder_)) {
      // Skips the log's own file, whose name is longer.
      if (name.size() == 1) names += Utf8(name);
    }
    EXPECT_EQ(names, left);
    test_files::Remove(folder_);
  }
}

}  // namespace
