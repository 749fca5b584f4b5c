/*
 * Checks the text layer: conversion between UTF-16 and code pages, parsing of numbers, printf-like
 * formatting and the CString operations. The stress is on input at the edges, such as broken
 * encodings, numbers out of range, formats that do not fit their arguments and positions beyond
 * the text.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/mfc/string.h"
#include "tests/support/wide.h"

namespace {

using platform::Decode;
using platform::Encode;
using platform::Sprintf;

TEST(CodePageTest, ConvertsBothWays) {
  // U+1F69A needs two UTF-16 units and four UTF-8 bytes. The byte literals below are split because
  // a hexadecimal escape would take a following letter such as B as one more digit.
  const WString text = _T("a\u4EACB\U0001F69A");
  EXPECT_EQ(Encode(CP_UTF8, text),
            "a\xE4\xBA\xAC"
            "B\xF0\x9F\x9A\x9A");
  EXPECT_EQ(Decode(CP_UTF8,
                   "a\xE4\xBA\xAC"
                   "B\xF0\x9F\x9A\x9A"),
            text);
  // The second byte of the last character is 0x5C, the code of a backslash, and must be taken as
  // part of that character.
  EXPECT_EQ(Encode(CP_ACP, _T("\u4EACA\u8AA0")),
            "\xBE\xA9"
            "A\xD5\x5C");
  EXPECT_EQ(Decode(CP_ACP,
                   "\xBE\xA9"
                   "A\xD5\x5C"),
            _T("\u4EACA\u8AA0"));
}

TEST(CodePageTest, ReplacesWhatCannotBeConverted) {
  // The stray byte 0xFF gives one replacement character, and so do the two bytes of the unfinished
  // sequence together.
  EXPECT_EQ(Decode(CP_UTF8,
                   "a\xFF"
                   "b\xE4\xBA"),
            _T("a\uFFFDb\uFFFD"));
  // A surrogate without its partner has no UTF-8 form, so each of the two becomes U+FFFD.
  EXPECT_EQ(Encode(CP_UTF8, WString{0xD800, 'a', 0xDC00}),
            "\xEF\xBF\xBD"
            "a\xEF\xBF\xBD");
  EXPECT_EQ(Encode(CP_ACP, _T("a\u0E01b")), "a?b");
}

TEST(NumberTest, ReadsLikeAtoiButClamps) {
  EXPECT_EQ(platform::ToInt(" -12x"), -12);
  EXPECT_EQ(platform::ToInt(_T("+7")), 7);
  EXPECT_EQ(platform::ToInt("x1"), 0);
  EXPECT_EQ(platform::ToInt("99999999999999999999999"), INT_MAX);
  EXPECT_EQ(platform::ToInt("-2147483648"), INT_MIN);
  EXPECT_EQ(platform::ToDouble(_T(" +1.5e1 km")), 15.0);
}

TEST(FormatTest, WritesNumbersAsPrintfDoes) {
  // The conversion decides how the 32 bits are read: -1 under %u is 4294967295, and 0xFFFFFFFF
  // under %d is -1.
  EXPECT_EQ(Sprintf("%d|%4d|%02d|%-3d|%u|%d", -5, 19, 7, 1, -1, 0xFFFFFFFFu),
            "-5|  19|07|1  |4294967295|-1");
  EXPECT_EQ(Sprintf("%02d|%02d|%02d|%02d", 0u, 10, -5, INT32_MIN), "00|10|-5|-2147483648");
  EXPECT_EQ(Sprintf("%x|%02X|%lld|%c|100%%", -1, uint8_t{10}, INT64_MIN, 'z'),
            "ffffffff|0A|-9223372036854775808|z|100%");
  EXPECT_EQ(Sprintf(_T("%0.2f|%lf|%.0f"), 2.345678, 0.5f, 7.7), _T("2.35|0.500000|8"));
}

TEST(FormatTest, TakesTextsOfEitherWidth) {
  const char* none = nullptr;
  // Narrow arguments are decoded with the ANSI code page, and a null text counts as empty.
  EXPECT_EQ(
      Sprintf(_T("%s|%s|%s|%4s|%-4s|%.2s"), "\xBE\xA9", CString(_T("w")), none, "a", "b", "xyz"),
      _T("\u4EAC|w||   a|b   |xy"));
  EXPECT_EQ(Sprintf("%s", _T("\u4EAC")), "\xBE\xA9");
}

TEST(FormatTest, GivesBackARuntimeFormatThatDoesNotFit) {
  // The single int argument has the wrong type for %s and is one too few for "%d %d". In such
  // cases the format itself comes back unchanged.
  for (const char* format : {"%s", "%d %d", "%n", "%", "%--..d"}) {
    EXPECT_EQ(Sprintf(platform::RuntimeFormat(format), 1), format);
  }
}

TEST(CStringTest, ClampsPositions) {
  const CString text = _T("abcde");
  EXPECT_EQ(text.Left(9), _T("abcde"));
  EXPECT_EQ(text.Left(-1), _T(""));
  EXPECT_EQ(text.Right(2), _T("de"));
  EXPECT_EQ(text.Mid(3, 9), _T("de"));
  EXPECT_EQ(text.Mid(9), _T(""));
  EXPECT_EQ(text.Find(_T("c"), 3), -1);
  // Position 5 is the length of the text, where the terminating zero is read.
  EXPECT_EQ(text.GetAt(5), 0);
}

TEST(CStringTest, MayBeItsOwnArgument) {
  CString text = _T("a-a");
  // The replacement is the text being changed, so its old value must last until the end: "a-a"
  // with both letters replaced is "a-a-a-a".
  EXPECT_EQ(text.Replace(_T("a"), text), 2);
  EXPECT_EQ(text, _T("a-a-a-a"));
  text.Format(_T(" %s%d "), text, 1);
  EXPECT_EQ(text.Trim().MakeUpper(), _T("A-A-A-A1"));
}

}  // namespace
