// The fixture for the alarm plug-in: merova as MerovaTest sets it up, a small fleet, and a freshly
// loaded library whose text for id N is "[N]" too.
#pragma once

#include <string>

#include "tests/merova_support/merova_test.h"
#include "tests/support/alarm_plugin.h"

class PluginTest : public MerovaTest {
 protected:
  // The channels are Front, Rear, Side and one without a name. There are ten inputs, of which the
  // first is Door and the ninth Ramp, and the sensors Cabin and Freezer.
  static constexpr int kBus = 10;
  static constexpr int kBusDevice = 100;
  // A person's terminal with two inputs.
  static constexpr int kOfficer = 11;

  struct Texts {
    std::string name;  // UTF-8, like the next
    std::string description;
    int endFlag;
  };

  PluginTest();

  Texts Format(const GPSVehicleAlarmBody& alarm, int deviceId = kBusDevice, int endFlag = 0) const;
  // Writes a language file with these words, and "[N]" for the rest, and switches to it.
  void UseLanguage(LPCWSTR name, const std::map<int, std::string>& words) const;

  const AlarmPlugin plugin{test_files::AppFolder()};
};
