// The library as it is installed, in a host that has not set merova up.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/language.h"
#include "common/split.h"
#include "tests/support/alarm_plugin.h"
#include "tests/support/text_ids.h"

namespace {

// Asks for the name alone, which is why there is no buffer for the description. Device 0 stands
// for no particular vehicle.
CString NameOf(const AlarmPlugin& plugin, int16_t type, int param3 = 0) {
  const GPSVehicleAlarmBody alarm{.type = type, .param3 = param3};
  AlarmTypeText name{};
  EXPECT_EQ(plugin.FormatAlarmString(&alarm, 0, &name, nullptr, 0), 0);
  return name.name;
}

TEST(LoadTest, KnowsNothingUntilItIsInitialised) {
  const AlarmPlugin plugin;
  const _GPSVehicleAlarm alarm{.body = {.type = 4}};
  _tagAlarmBaseAction action{.alarmType = 4};
  EXPECT_EQ(plugin.SetLangPath(_T("english")), 1) << "it has no module";
  EXPECT_EQ(plugin.IsShowAlarm(&alarm.body), 0);
  EXPECT_EQ(plugin.GetAlarmHandle(&alarm), 14);
  EXPECT_EQ(plugin.GetDevAction(&action), 1);
  EXPECT_EQ(plugin.UpdateAction(&action), 1);
  EXPECT_EQ(plugin.SetDevAction(1, &action), 0);
  // Before a language is loaded, the name is just the number of the type in brackets.
  EXPECT_EQ(NameOf(plugin, 4), _T("(4)"));

  // An unknown language is no obstacle: the names are then the English ones, as the last line
  // shows.
  plugin.Start(_T("no such language"));
  EXPECT_EQ(plugin.UnInitialize(), 0);
  EXPECT_EQ(plugin.SendMsg(1, 2, 3), 0);
  EXPECT_EQ(plugin.SetAlarmActionFilePath(nullptr), 0);
  // The catalogue still answers after UnInitialize.
  EXPECT_EQ(plugin.IsShowAlarm(&alarm.body), 1);
  EXPECT_EQ(NameOf(plugin, 4), _T("Video signal lost"));
}

TEST(LoadTest, ReportsActionsAsLostBeforeTheLogin) {
  const AlarmPlugin plugin;
  plugin.Start();
  _tagAlarmBaseAction actions[] = {{.alarmType = 1}, {.alarmType = 2}};
  // Before Start the same kind of call returned 0. Once the library is initialised, it reports
  // that the actions could not be stored.
  EXPECT_EQ(plugin.SetDevAction(1, actions), 1);
  EXPECT_EQ(plugin.SetDevAction(2, actions), 1);
  EXPECT_EQ(plugin.SetDefultAction(actions), 1);
  EXPECT_EQ(plugin.UpdateAction(actions), 1);
  EXPECT_EQ(plugin.GetDevAction(actions), 0) << "there is still the built-in action";
}

// The words of the two ids must not be copied from merova's file, which chooses them the other way.
TEST(EnglishTest, ADrivingTimeResultMeansWhatItDoesInTheStatusTexts) {
  const AlarmPlugin plugin;
  plugin.Start();
  EXPECT_EQ(NameOf(plugin, 213, 0), _T("Section driving time too short"));
  EXPECT_EQ(NameOf(plugin, 213, 1), _T("Section driving time too long"));
}

TEST(EnglishTest, HasWordsForExactlyTheIdsOfTheLibraryInAscii) {
  const WString file = test_files::BinFolder() + _T("plugin\\alarm\\language\\english");
  const std::set<int> wanted = TextIdsIn("sirelle");
  // If the search found no ids, the loops below would have nothing to miss, so two known ids must
  // be there first.
  ASSERT_TRUE(wanted.contains(31318) && wanted.contains(32113)) << "the sources were not searched";

  CLanguage english;
  ASSERT_TRUE(english.SetLangFile(file));
  for (const int id : wanted) EXPECT_FALSE(english.GetString(id).empty()) << "no words for " << id;

  std::vector<std::string> lines;
  SplitStringA(test_files::Read(file), '\n', lines);
  // Ids are struck off as their lines are read. Erasing fails for an id that the library does not
  // use and for one that has been struck off before.
  std::set<int> unseen = wanted;
  for (const std::string& line : lines) {
    // The parameter is unsigned because a signed char above 0x7F is negative and would pass the
    // comparison.
    EXPECT_TRUE(std::ranges::all_of(line, [](unsigned char c) { return c < 0x80; })) << line;
    if (const int id = platform::ToInt(line)) {
      EXPECT_TRUE(unseen.erase(id)) << "unused, or there twice: " << line;
    }
  }
}

}  // namespace
