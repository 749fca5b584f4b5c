/*
 * Checks the handling class that the library gives an alarm, and which of two alarms it keeps. The
 * class depends on the type, the user's shield list, the variant bits, the server mode and a
 * setting, so the tests combine these to show which one wins. The shield list belongs to a
 * singleton and is emptied after each test.
 */
#include "merova/model/alarm_shield.h"
#include "merova/settings/server_version.h"
#include "merova/settings/setting_ids.h"
#include "merova/settings/variants.h"
#include "tests/sirelle/plugin_test.h"

namespace {

class HandlingTest : public PluginTest {
 protected:
  ~HandlingTest() override {
    // Without this the shielded types would stay shielded for tests that run later in the same
    // process.
    CVMgrDeviceUserAlarmShield::GetInstance()->SetListAlarmShield(nullptr, 0);
  }

  int ClassOf(int16_t type) const {
    const _GPSVehicleAlarm alarm{.body = {.type = type}};
    return plugin.GetAlarmHandle(&alarm);
  }
};

TEST_F(HandlingTest, TheFirstRuleThatAppliesDecides) {
  const int shielded[] = {17, 68, 201, 636};
  CVMgrDeviceUserAlarmShield::GetInstance()->SetListAlarmShield(shielded, std::size(shielded));
  // Type 68 shows the order: being shielded gives 0, bit 13 turns that into 8, and bit 0 gives 4
  // even when bit 13 is set too. Type 17 keeps 1 although it is shielded. Type 251 is not in the
  // list and is not shielded by its start type 201.
  constexpr int kVariants[] = {0, 1 << 0, 1 << 13, 1 << 0 | 1 << 13};
  const struct {
    int16_t type;
    int classByVariant[4];
  } kCases[] = {
      {17, {1, 1, 1, 1}},  {67, {1, 1, 1, 1}},  {127, {2, 2, 2, 2}},    {129, {3, 3, 3, 3}},
      {18, {9, 4, 8, 4}},  {68, {0, 4, 8, 4}},  {201, {0, 0, 8, 0}},    {251, {9, 9, 8, 9}},
      {636, {0, 0, 8, 0}}, {130, {9, 9, 8, 9}}, {137, {17, 17, 8, 17}}, {999, {14, 14, 8, 14}},
  };
  for (int i = 0; i < 4; ++i) {
    CVersionsMgr::GetInstance()->SetVersionValue(kVariants[i]);
    for (const auto& c : kCases) {
      EXPECT_EQ(ClassOf(c.type), c.classByVariant[i]) << c.type << " with " << kVariants[i];
    }
  }
  EXPECT_EQ(plugin.GetAlarmHandle(nullptr), 14);
}

TEST_F(HandlingTest, SomeTypesKeepAClassOutsideTheCatalogue) {
  CSvrVer::GetInstance()->SetSvrMode(CSvrVer::kModePeople);
  plugin.Initialize();
  EXPECT_EQ(ClassOf(636), 17);
  EXPECT_EQ(ClassOf(162), 13);
  EXPECT_EQ(ClassOf(130), 12);
  // This setting works at once, without another Initialize.
  Set(setting::kAutoShowPictureDialog, 0);
  EXPECT_EQ(ClassOf(130), 14);
}

TEST_F(HandlingTest, KeepsTheFirstOfTwoAlarmsUnlessItGivesWay) {
  const _GPSVehicleAlarm second{.body = {.type = 14}};
  const _GPSVehicleAlarm* kept = nullptr;
  for (const auto& [type, givesWay] : std::map<int16_t, bool>{
           {2, false}, {14, true}, {16, true}, {64, false}, {213, true}, {263, false}}) {
    const _GPSVehicleAlarm first{.body = {.type = type}};
    EXPECT_EQ(plugin.AnalyMultiAlarm(&first, &second, &kept), 0);
    EXPECT_EQ(kept, givesWay ? &second : &first) << type;
  }

  kept = nullptr;
  EXPECT_EQ(plugin.AnalyMultiAlarm(nullptr, &second, &kept), 0);
  // Clearing the pointer makes sure that the next call has to write it again.
  EXPECT_EQ(std::exchange(kept, nullptr), &second);
  EXPECT_EQ(plugin.AnalyMultiAlarm(&second, nullptr, &kept), 0);
  EXPECT_EQ(plugin.AnalyMultiAlarm(nullptr, nullptr, &kept), 1);
  // The failed call has left the earlier result in place.
  EXPECT_EQ(kept, &second);
  EXPECT_EQ(plugin.AnalyMultiAlarm(&second, &second, nullptr), 1);
}

}  // namespace
