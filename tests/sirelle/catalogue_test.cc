/*
 * Checks which alarm types the library shows, lists and offers for linking, and under which names.
 * The fixture's helpers gather rows through callbacks into vectors and maps, so a test can compare
 * a whole result at once. The tests first change settings, the server mode or the language, and
 * then ask the library again. A changed setting or shield list takes effect here only after
 * another Initialize, so the order of those calls is part of what is checked.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "merova/model/alarm_shield.h"
#include "merova/settings/server_version.h"
#include "merova/settings/setting_ids.h"
#include "tests/sirelle/plugin_test.h"

namespace {

using testing::ElementsAre;
using testing::Key;

// The row is copied, so the vector does not depend on the library's pointer after the callback
// returns. The user pointer must be the vector that Shields passes.
void SIRELLE_CALL AddShield(const AlarmShieldItem* item, void* user) {
  static_cast<std::vector<AlarmShieldItem>*>(user)->push_back(*item);
}

// Unlike AddShield, this callback receives the user pointer first.
void SIRELLE_CALL AddLink(void* user, const AlarmLinkInfoItem* item) {
  static_cast<std::vector<AlarmLinkInfoItem>*>(user)->push_back(*item);
}

class CatalogueTest : public PluginTest {
 protected:
  bool Shows(int type) const {
    const GPSVehicleAlarmBody alarm{.type = static_cast<int16_t>(type)};
    return plugin.IsShowAlarm(&alarm) == 1;
  }

  std::vector<int> ShownTypes() const {
    std::vector<int> types;
    // The counter is an int because an int16_t could never exceed INT16_MAX, and the loop would
    // not end.
    for (int type = INT16_MIN; type <= INT16_MAX; ++type) {
      if (Shows(type)) types.push_back(type);
    }
    return types;
  }

  std::vector<AlarmShieldItem> Shields() const {
    std::vector<AlarmShieldItem> items;
    EXPECT_EQ(plugin.GetAlarmShield(&items, AddShield), 0);
    return items;
  }

  std::map<int, std::string> Links(int vehicleId) const {
    std::vector<AlarmLinkInfoItem> items;
    EXPECT_EQ(plugin.GetAlarmLinkInfo(vehicleId, &items, AddLink), 0);
    std::map<int, std::string> names;
    for (const AlarmLinkInfoItem& item : items) {
      // The last key of the map is the highest type so far, so a row that is out of order or there
      // twice fails.
      EXPECT_TRUE(names.empty() || names.rbegin()->first < item.alarmType) << item.alarmType;
      const GPSVehicleAlarmBody body{.type = static_cast<int16_t>(item.alarmType)};
      // Compares the bytes with a body in which only the type is set, so a stray value in another
      // field fails as well.
      EXPECT_EQ(memcmp(&item.body, &body, sizeof(body)), 0) << item.alarmType;
      names[item.alarmType] = Utf8(item.name);
    }
    return names;
  }

  // The rows of the catalogue that a vehicle is not offered.
  std::vector<int> NotLinked(int vehicleId) const {
    const auto links = Links(vehicleId);
    std::vector<int> types;
    for (const AlarmShieldItem& row : Shields()) {
      if (!links.contains(row.startType)) types.push_back(row.startType);
    }
    return types;
  }
};

TEST_F(CatalogueTest, SettingsAddTheirRowsAtTheNextInitialisation) {
  EXPECT_EQ(Shields().size(), 224u);
  Set(setting::kBrindlow, 1);
  EXPECT_FALSE(Shows(415));
  plugin.Initialize();
  EXPECT_TRUE(Shows(415) && Shows(477) && !Shows(639));
  Set(setting::kSubiaoDsmStatus, 1);
  plugin.Initialize();

  const auto rows = Shields();
  EXPECT_EQ(rows.size(), 239u);
  // A row with an end type accounts for two shown types: 239 rows + 184 end types = 423. The sum
  // also shows that no type is in two rows.
  EXPECT_EQ(ShownTypes().size(), 423u);
  EXPECT_EQ(rows.front().startType, -100);
  EXPECT_TRUE(std::ranges::is_sorted(rows, {}, &AlarmShieldItem::startType));
  EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row.endType != -1; }), 184);
  for (const AlarmShieldItem& row : rows) {
    const int start = row.startType;
    // Start 45 ends with 85, start 151 with 152, and start 1 with 51.
    const int step = start == 45 ? 40 : start >= 151 && start <= 196 ? 1 : 50;
    EXPECT_THAT(row.endType, testing::AnyOf(-1, start + step)) << start;
  }
  for (const int type : {-1, 0, 50, 100, 113, 232, 414, 638}) EXPECT_FALSE(Shows(type)) << type;
  EXPECT_EQ(plugin.IsShowAlarm(nullptr), 0);
  EXPECT_EQ(plugin.GetAlarmShield(nullptr, nullptr), 0);
}

TEST_F(CatalogueTest, APeopleServerKeepsThePeopleRowsThatTheInstallationShows) {
  CSvrVer::GetInstance()->SetSvrMode(CSvrVer::kModePeople);
  // Entry 2 hides 2 and also its end type 52. Entry 261 hides nothing, because 261 is the end type
  // of row 211 and not the start of a row.
  Set(setting::kAlarmBlacklist, _T("2,261"));
  CVMgrDeviceUserAlarmShield::GetInstance()->InitLocalShield();
  plugin.Initialize();
  EXPECT_THAT(ShownTypes(), ElementsAre(17, 67, 127, 129, 211, 261, 302, 352));

  // The lists only grow, so this is also what puts the type back for the other tests.
  Set(setting::kAlarmWhitelist, _T("2"));
  CVMgrDeviceUserAlarmShield::GetInstance()->InitLocalShield();
  plugin.Initialize();
  EXPECT_THAT(ShownTypes(), ElementsAre(2, 17, 52, 67, 127, 129, 211, 261, 302, 352));
}

TEST_F(CatalogueTest, FindsARowByEitherTypeAndCutsItsName) {
  UseLanguage(_T("long"), {{31003, std::string(100, 'x')}});
  // The values given beforehand show that a failed search leaves the item as it was.
  AlarmShieldItem item{7, 8, _T("mine")};
  EXPECT_EQ(plugin.FindAlarmShield(50, &item), 0);
  EXPECT_EQ(item.startType, 7);
  EXPECT_EQ(Utf8(item.name), "mine");

  EXPECT_EQ(plugin.FindAlarmShield(51, nullptr), 1);
  EXPECT_EQ(plugin.FindAlarmShield(51, &item), 1);
  EXPECT_EQ(item.startType, 1);
  EXPECT_EQ(item.endType, 51);
  // The name is cut to 63 characters, both here and in the listing.
  EXPECT_EQ(Utf8(item.name), std::string(63, 'x'));
  EXPECT_EQ(Utf8(Shields()[1].name), std::string(63, 'x'));
}

TEST_F(CatalogueTest, DefaultActionsAreNotOfferedReportsDiskStatesOrNamelessRows) {
  // Without words for 31003 the row of type 1 has no name, which is why 1 is in the list below.
  UseLanguage(_T("gap"), {{31003, ""}});
  EXPECT_THAT(NotLinked(-1),
              testing::ElementsAreArray({-100, 1,   39,  40,  48,  101, 102, 103, 104, 105, 106,
                                         107,  108, 109, 110, 111, 114, 115, 116, 119, 127, 129,
                                         134,  135, 136, 137, 140, 145, 164, 196, 443}));
  EXPECT_EQ(Links(-1).at(19), "IO_ 1");
  EXPECT_EQ(plugin.GetAlarmLinkInfo(-1, nullptr, nullptr), 1);
}

TEST_F(CatalogueTest, AVehicleIsOfferedEveryNamedRowAndItsOwnInputs) {
  EXPECT_THAT(NotLinked(kBus), ElementsAre(48, 101, 102, 103, 104, 105, 106, 107, 108, 110, 111,
                                           114, 115, 127, 129, 164, 196));
  const auto links = Links(kBus);
  EXPECT_EQ(links.at(-100), "[31297]");
  // Type 19 is input 1. An input without a name of its own, such as the eighth, gets the general
  // name in the brackets. Type 43 is input 11, beyond the ten of the bus, and has no brackets.
  EXPECT_EQ(links.at(19), "IO_1(Door)");
  EXPECT_EQ(links.at(26), "IO_8(IO_ 8)");
  EXPECT_EQ(links.at(41), "IO_9(Ramp)");
  EXPECT_EQ(links.at(42), "IO_10(IO_ 10)");
  EXPECT_EQ(links.at(43), "IO_11");
}

TEST_F(CatalogueTest, APersonIsOfferedOnlyThePeopleRows) {
  CSvrVer::GetInstance()->SetSvrMode(CSvrVer::kModeVehiclesAndPeople);
  // The terminal has two inputs, yet type 19, the first input, is not among the keys.
  EXPECT_THAT(Links(kOfficer), ElementsAre(Key(2), Key(17), Key(67), Key(211), Key(302)));
}

}  // namespace
