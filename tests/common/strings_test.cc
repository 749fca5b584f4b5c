#include <gtest/gtest.h>

#include "common/encoding.h"
#include "common/split.h"
#include "common/string_stl.h"
#include "common/url_encode.h"

namespace {

TEST(EncodingTest, StopsAtTheLengthOrTheTerminator) {
  EXPECT_EQ(Utf8ToWString("abc", 2), _T("ab"));
  EXPECT_EQ(AnsiToWString("a\0c", 3), _T("a"));
  EXPECT_EQ(Utf8ToAnsiString("\xE4\xBA\xAC"), "\xBE\xA9");
  EXPECT_EQ(WStringToUtf8(nullptr, 5), "");
}

TEST(EncodingTest, StaysInsideACallersBuffer) {
  char buffer[4] = "old";
  EXPECT_EQ(UnicodeToUtf8(_T("\u4EAC"), buffer, 4), 4);
  EXPECT_STREQ(buffer, "\xE4\xBA\xAC");
  EXPECT_EQ(UnicodeToAnsi(_T("four"), buffer, 4), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(Utf8ToAnsi("longer", buffer, 4), 6);
  EXPECT_STREQ(buffer, "lon");
  EXPECT_EQ(Utf8ToAnsi(nullptr, buffer, 4), 0);
  EXPECT_EQ(Utf8ToUnicode("a", nullptr, 4), 0);
}

TEST(SplitTest, EachFormHasItsRuleForEmptyPieces) {
  std::vector<int> numbers{9};
  SplitStringToIntVector(_T("1,,2,x,"), ',', numbers);
  EXPECT_EQ(numbers, (std::vector{9, 1, 2, 0}));

  std::map<int, int> keys;
  SplitStringToIntMapA("3;;1;3", ';', keys);
  EXPECT_EQ(keys, (std::map<int, int>{{1, 0}, {3, 0}}));

  std::vector<std::string> narrow;
  SplitStringA("a,,b,", ',', narrow);
  EXPECT_EQ(narrow, (std::vector<std::string>{"a", "", "b", ""}));

  std::vector<WString> wide;
  SplitStringW(_T("a,,b,"), ',', wide);
  SplitStringW(nullptr, ',', wide);
  EXPECT_EQ(wide, (std::vector<WString>{_T("a"), _T(""), _T("b")}));

  EXPECT_EQ(ConcatTwoStrings("ab\0d", 4, "efg", 2), "abef");
}

TEST(StringStlTest, BuildsListsOfTrimmedNumbers) {
  CStringSTL list;
  for (const double value : {12.0, 100.5, 0.0001}) {
    list.AppendWithSeparator(FormatDoubleTrim(value).GetBuffer(), ",");
    list.AppendWithSeparator(nullptr, ",");
  }
  EXPECT_STREQ(list.GetBuffer(), "12.0,100.5,0.0001");
  EXPECT_STREQ(FormatDoubleTrim(100, "%.0f").GetBuffer(), "100");
}

TEST(StringStlTest, CopesWithNullAndWithPositionsOutside) {
  const CStringSTL text = "abc";
  EXPECT_TRUE(text.Right(5) == "abc");
  EXPECT_TRUE(text.Right(0) == nullptr);
  EXPECT_EQ(text.Compare(nullptr), 'a');
  EXPECT_EQ(text.Find(nullptr), -1);
  EXPECT_THROW(text.GetAt(3), std::out_of_range);
}

TEST(UrlEncodeTest, EscapesAllButThePassSet) {
  EXPECT_EQ(UrlEncode("a b*c/~\t_Z-9.@["), "a+b*c%2F%7E%09_Z-9.%40%5B");
  EXPECT_EQ(UrlEncodeW(_T("\u00E4")), _T("%C3%A4"));
}

}  // namespace
