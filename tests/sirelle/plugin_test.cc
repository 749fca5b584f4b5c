/*
 * Sets up what the plug-in tests share: a server, a fleet with a bus and a person, and a started
 * library with a language made of ids. The helpers turn the library's wide texts into UTF-8 and
 * switch languages during a test.
 */
#include "tests/sirelle/plugin_test.h"

#include "tests/support/fleet_builder.h"
#include "tests/support/text_ids.h"

namespace {

void WriteLanguage(LPCWSTR name, const std::map<int, std::string>& words) {
  WriteIdLanguageFile(test_files::AppFolder() + _T("plugin\\alarm\\language\\") + name, "sirelle",
                      words);
}

}  // namespace

PluginTest::PluginTest() {
  test_fleet::SetServer();
  test_fleet::Fleet fleet;
  test_fleet::Vehicle& bus = fleet.AddVehicle(kBus, "BUS-10");
  bus.AddDevice(kBusDevice, "D100");
  bus.info.details.mdvr = {.inputCount = 10,
                           .sensorCount = 2,
                           .channelNames = {"Front", "Rear", "Side"},
                           .inputNames9To12 = {"Ramp"},
                           .inputNames1To8 = {"Door"},
                           .sensorNames1To4 = {"Cabin", "Freezer"}};
  fleet.AddVehicle(kOfficer, "OFFICER-11").info.details.mdvr = {.inputCount = 2, .infoText5 = "4"};
  fleet.vehicles.back().AddDevice(110, "D110");
  // The fleet is loaded and the language file written before Start, so the library finds both when
  // it initialises.
  fleet.Load();

  // With no words given, each id gets "[N]".
  WriteLanguage(_T("ids"), {});
  plugin.Start(_T("ids"));
}

PluginTest::Texts PluginTest::Format(const GPSVehicleAlarmBody& alarm, int deviceId,
                                     int endFlag) const {
  // The old contents make a test fail if the library leaves a text unwritten instead of emptying
  // it.
  AlarmTypeText name{.name = _T("stale"), .endFlag = endFlag};
  WCHAR description[1024] = _T("stale");
  EXPECT_EQ(plugin.FormatAlarmString(&alarm, deviceId, &name, description, std::size(description)),
            0);
  return {Utf8(name.name), Utf8(description), name.endFlag};
}

void PluginTest::UseLanguage(LPCWSTR name, const std::map<int, std::string>& words) const {
  WriteLanguage(name, words);
  EXPECT_EQ(plugin.SetLangPath(name), 0);
}
