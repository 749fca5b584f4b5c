/*
 * Checks how INI files are read and written through the Win32 profile functions. Tests put raw
 * bytes into test.ini in a temporary folder, call the functions through the fixture's short
 * helpers, and compare the values returned or the bytes left in the file.
 */
#include <gtest/gtest.h>

#include <thread>

#include "tests/support/files.h"
#include "tests/support/wide.h"

namespace {

class ProfileTest : public testing::Test {
 protected:
  CString Read(LPCWSTR section, LPCWSTR key, DWORD size = 100) {
    WCHAR buffer[100];
    const DWORD length =
        GetPrivateProfileStringW(section, key, _T("default  "), buffer, size, path_.c_str());
    // The returned length leaves out the terminating zero, also when the text was cut to fit. A
    // caller's size may not exceed the 100 characters of the buffer.
    EXPECT_EQ(length, WStringView(buffer).size());
    return buffer;
  }
  int ReadInt(LPCWSTR key) { return GetPrivateProfileIntW(_T("S"), key, 42, path_.c_str()); }
  bool Write(LPCWSTR section, LPCWSTR key, LPCWSTR value) {
    return WritePrivateProfileStringW(section, key, value, path_.c_str());
  }

  const test_files::TempFolder folder_;
  // Must stay below folder_, from which it is initialised.
  const WString path_ = folder_ / _T("test.ini");
};

TEST_F(ProfileTest, ReadsAsWindowsDoes) {
  EXPECT_EQ(Read(_T("Main"), _T("Plain")), _T("default"));
  // Blanks around keys and values are dropped unless quotes enclose them, and the first of two
  // equal keys wins. The two bytes of Name are one character in the ANSI code page.
  test_files::Write(path_,
                    "[Main]\r\n Plain = a b \r\nQuoted=\" q \"\nEmpty=\n;Hidden=1\nPlain=second\n"
                    "[Other]\nName=\xBE\xA9");
  EXPECT_EQ(Read(_T("MAIN"), _T("plain")), _T("a b"));
  EXPECT_EQ(Read(_T("Main"), _T("Quoted")), _T(" q "));
  EXPECT_EQ(Read(_T("Main"), _T("Empty")), _T(""));
  EXPECT_EQ(Read(_T("Main"), _T("Hidden")), _T("default"));
  EXPECT_EQ(Read(_T("Main"), _T("Name")), _T("default"));
  EXPECT_EQ(Read(_T("Other"), _T("Name")), _T("\u4EAC"));
  // Room for three characters holds two of "a b" and the terminating zero.
  EXPECT_EQ(Read(_T("Main"), _T("Plain"), 3), _T("a "));
}

TEST_F(ProfileTest, ReadsIntegers) {
  test_files::Write(path_, "[S]\nA=-7\nB=0x1F\nC=12ab\nD=none\nE=\nF=010\n");
  // Digits count up to the first other character, so "12ab" is 12 and "none" is 0. An empty value
  // gives the default 42, just as the missing key G does, and a leading zero does not mean octal.
  const std::pair<LPCWSTR, int> cases[] = {{_T("A"), -7}, {_T("B"), 31}, {_T("C"), 12},
                                           {_T("D"), 0},  {_T("E"), 42}, {_T("F"), 10},
                                           {_T("G"), 42}};
  for (const auto& [key, value] : cases) EXPECT_EQ(ReadInt(key), value) << Utf8(key);
}

TEST_F(ProfileTest, AWriteKeepsCommentsAndOrder) {
  // The last line has no line break, so one must be added before section D can follow. Names match
  // in either case, and the file keeps its own spelling "One". A null value removes the key, a
  // null key the whole section.
  test_files::Write(path_, "[A]\r\n;note\r\nOne=1\r\nTwo=2\r\n[B]\r\nX=1\r\n[C]\r\nY=1");
  EXPECT_TRUE(Write(_T("a"), _T("ONE"), _T("\u4EAC")));
  EXPECT_TRUE(Write(_T("A"), _T("Three"), _T("3")));
  EXPECT_TRUE(Write(_T("A"), _T("Two"), nullptr));
  EXPECT_TRUE(Write(_T("B"), nullptr, nullptr));
  EXPECT_TRUE(Write(_T("D"), _T("Z"), _T("")));
  EXPECT_EQ(test_files::Read(path_),
            "[A]\r\n;note\r\nOne=\xBE\xA9\r\nThree=3\r\n[C]\r\nY=1\r\n[D]\r\nZ=\r\n");
  EXPECT_EQ(test_files::List(folder_.path()).size(), 1u);
}

TEST_F(ProfileTest, AUtf16FileStaysUtf16) {
  const auto bytes = [](WStringView text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  };
  // In UTF-16 the low byte of U+0E0A is 0x0A, a line feed, so code that split lines by bytes would
  // cut this value in two.
  test_files::Write(path_, bytes(_T("\uFEFF[S]\r\nA=\u0E0A\u0E01\r\n")));
  EXPECT_EQ(Read(_T("S"), _T("A")), _T("\u0E0A\u0E01"));
  EXPECT_TRUE(Write(_T("S"), _T("B"), _T("\u0E02")));
  EXPECT_EQ(test_files::Read(path_), bytes(_T("\uFEFF[S]\r\nA=\u0E0A\u0E01\r\nB=\u0E02\r\n")));
}

TEST_F(ProfileTest, SeesAnEditFromOutside) {
  for (int value = 0; value < 10; ++value) {
    // Each value has one digit, so the file's length never changes and cannot reveal the edit.
    test_files::Write(path_, platform::Sprintf("[S]\nA=%d\n", value));
    EXPECT_EQ(ReadInt(_T("A")), value);
  }
}

TEST_F(ProfileTest, RefusesAWriteIntoAMissingFolder) {
  EXPECT_FALSE(WritePrivateProfileStringW(_T("S"), _T("A"), _T("1"),
                                          (folder_ / _T("none\\test.ini")).c_str()));
}

TEST_F(ProfileTest, WritersOnSeveralThreadsLoseNothing) {
  constexpr int kWriters = 8;
  {
    // The inner block joins the threads before the keys are read. A write that read and replaced
    // the file without excluding the others would lose some of their keys.
    std::vector<std::jthread> writers;
    for (int n = 0; n < kWriters; ++n) {
      writers.emplace_back([&, n] { Write(_T("S"), Formatted(_T("K%d"), n), _T("1")); });
    }
  }
  for (int n = 0; n < kWriters; ++n) EXPECT_EQ(ReadInt(Formatted(_T("K%d"), n)), 1);
}

}  // namespace
