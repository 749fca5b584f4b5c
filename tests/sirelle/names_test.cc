/*
 * Checks the name and the end flag that the library gives an alarm, and how it keeps to the sizes
 * of the caller's fields. Names come from the library's language file, from merova's words or from
 * the inputs of the vehicle, and the tests change these sources to tell them apart. The last test
 * calls the library directly, because Format supplies a large buffer and expects success.
 */
#include <algorithm>

#include "tests/sirelle/plugin_test.h"

namespace {

using NamesTest = PluginTest;

TEST_F(NamesTest, EachRuleChoosesItsName) {
  // An end type often shares the name of its start, as 51 does with 1, but 61 has names of its own
  // that depend on info. Type 2 adds param1 for 5 and 1 but not for 2, and its end type 52 leaves
  // it out. For 213 and 263, param3 chooses the name, and 2 leads to the general name with the
  // number.
  const std::pair<GPSVehicleAlarmBody, const char*> kCases[] = {
      {{.type = -100}, "[31297]"},
      {{.type = 51}, "[31003]"},
      {{.type = 761}, "[31318]"},
      {{.type = 2, .param1 = 5}, "[31004]5[64008]"},
      {{.type = 2, .param1 = 1}, "[31004]1[64008]"},
      {{.type = 2, .param1 = 2}, "[31004]"},
      {{.type = 52, .param1 = 5}, "[31004]"},
      {{.type = 11}, "[31067]"},
      {{.type = 61, .info = 3}, "[31054]"},
      {{.type = 61, .info = 4}, "[31001](61)"},
      {{.type = 69}, "Door"},
      {{.type = 41}, "Ramp"},
      {{.type = 49}, "[31072]"},
      {{.type = 49, .info = 1078}, "[30056]"},
      {{.type = 99, .param1 = 1}, "[30056]"},
      {{.type = 110, .param1 = 5}, "[31099]"},
      {{.type = 110}, "[31001](110)"},
      {{.type = 154}, "[30049]"},
      {{.type = 197}, "[31206]"},
      {{.type = 213}, "[84113]"},
      {{.type = 263, .param3 = 1}, "[84133]"},
      {{.type = 213, .param3 = 2}, "[31001](213)"},
      {{.type = 48}, "[31001](48)"},
      {{.type = 999}, "[31001](999)"},
  };
  for (const auto& [alarm, name] : kCases) EXPECT_EQ(Format(alarm).name, name) << alarm.type;

  // Without a known device the inputs have their general names: 26 is input 8, and 94 is the end
  // type of input 12.
  EXPECT_EQ(Format({.type = 26}, 404).name, "IO_ 8");
  EXPECT_EQ(Format({.type = 94}, 404).name, "IO_12");
}

TEST_F(NamesTest, TheEndFlagIsSetUnlessTheHostDeclinesIt) {
  EXPECT_EQ(Format({.type = 51}, kBusDevice, 0).endFlag, 1);
  EXPECT_EQ(Format({.type = 1}, kBusDevice, 1).endFlag, 0);
  EXPECT_EQ(Format({.type = 999}, kBusDevice, 1).endFlag, 0);
  // With the flag at 0 the end type 61 has an empty description. Declining the flag brings back
  // the text of its start type 11.
  const Texts declined = Format({.type = 61, .param1 = 8050}, kBusDevice, -1);
  EXPECT_EQ(declined.endFlag, -1);
  EXPECT_EQ(declined.description, "80.50 km/h");
}

TEST_F(NamesTest, ANewLanguageAppliesAtOnceButMerovasWordWaitsForTheNextInitialisation) {
  UseWords({{31003, "merova's"}, {30056, "Müde"}});
  UseLanguage(_T("german"), {{31003, "Überfall"}, {30056, "not this one"}});
  EXPECT_EQ(Format({.type = 1}).name, "Überfall");
  // Text 30056 is taken from merova, so neither the word in the library's own file nor merova's
  // new one shows yet.
  EXPECT_EQ(Format({.type = 299}).name, "[30056]");
  plugin.Initialize();
  EXPECT_EQ(Format({.type = 299}).name, "Müde");
}

TEST_F(NamesTest, WritesNoMoreThanThereIsRoomFor) {
  UseLanguage(_T("long"), {{31004, std::string(258, 'x')}});
  // The suffix would be "5[64008]", but the name has room for 259 characters, so only the 5 still
  // fits.
  EXPECT_EQ(Format({.type = 2, .param1 = 5}).name, std::string(258, 'x') + "5");

  const GPSVehicleAlarmBody alarm{.type = 16};
  for (const auto& [length, expected] : std::map<int, std::string>{{-1, "........."},
                                                                   {0, "........."},
                                                                   {1, "$........"},
                                                                   {4, "[31$....."},
                                                                   {8, "[31019]$."}}) {
    AlarmTypeText name{};
    // The dots show which characters were written. The length includes the terminator: 4 gives
    // three characters and a zero, while 0 and -1 write nothing.
    WString buffer(9, '.');
    EXPECT_EQ(plugin.FormatAlarmString(&alarm, 0, &name, buffer.data(), length), 0);
    std::ranges::replace(buffer, WCHAR{0}, WCHAR{'$'});
    EXPECT_EQ(Utf8(buffer), expected);
    EXPECT_EQ(Utf8(name.name), "[31057]");
  }

  AlarmTypeText name{};
  WCHAR buffer[] = _T("mine");
  EXPECT_EQ(plugin.FormatAlarmString(nullptr, 0, &name, buffer, 5), 1);
  EXPECT_EQ(plugin.FormatAlarmString(&alarm, 0, nullptr, buffer, 5), 1);
  EXPECT_EQ(Utf8(buffer), "mine");
  // The description is optional, unlike the alarm and the name.
  EXPECT_EQ(plugin.FormatAlarmString(&alarm, 0, &name, nullptr, 5), 0);
}

}  // namespace
