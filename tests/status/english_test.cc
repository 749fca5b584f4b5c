/*
 * Checks the English language file against the ids used in the library's sources, and then its raw
 * lines for duplicates and characters outside ASCII.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/language.h"
#include "common/split.h"
#include "tests/support/files.h"
#include "tests/support/text_ids.h"

namespace {

WString EnglishFile() { return test_files::SourceFolder() + _T("data\\Language\\english"); }

TEST(EnglishTest, HasWordsForEveryIdOfTheLibrary) {
  CLanguage english;
  ASSERT_TRUE(english.SetLangFile(EnglishFile()));
  const std::set<int> ids = TextIdsIn("merova");
  // Two known ids prove that the search found something. With an empty set the loop below would
  // pass without checking anything.
  ASSERT_TRUE(ids.contains(62006) && ids.contains(63170)) << "the sources were not searched";
  for (const int id : ids) EXPECT_FALSE(english.GetString(id).empty()) << "no words for " << id;
}

TEST(EnglishTest, HoldsEachIdOnceAndOnlyAscii) {
  std::vector<std::string> lines;
  SplitStringA(test_files::Read(EnglishFile()), '\n', lines);
  std::set<int> ids;
  for (const std::string& line : lines) {
    // The parameter is unsigned because bytes from 0x80 up would be negative in a signed char and
    // pass the comparison.
    EXPECT_TRUE(std::ranges::all_of(line, [](unsigned char c) { return c < 0x80; })) << line;
    // Lines that yield 0 carry no id and are left out of the duplicate check.
    if (const int id = platform::ToInt(line)) {
      EXPECT_TRUE(ids.insert(id).second) << "for the second time: " << line;
    }
  }
  EXPECT_FALSE(ids.empty());
}

}  // namespace
