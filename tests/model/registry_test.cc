/*
 * Checks how the registry answers when it holds two lists at once, the fleet and the push-to-talk
 * list. The fixture loads both, with vehicle 3 and its device in each under different vehicle
 * names, so a test can tell which list an answer came from. On this base the tests cover lookups,
 * filtered listings, searches, counts and the login company. Some load further lists or replace
 * the fleet, and the later expectations in a test depend on those steps.
 */
#include <cstring>

#include "merova/settings/code_texts.h"
#include "merova/settings/host_callbacks.h"
#include "tests/model/model_test.h"

namespace {

using fleet_filter::kAll;
using test_fleet::Fleet;
using test_fleet::GpsTime;
using test_fleet::SetServer;
using test_fleet::State;

CString PLATFORM_STDCALL AnyAlarmName(int, int, int) { return _T("alarm"); }

class RegistryTest : public ModelTest {
 protected:
  RegistryTest() {
    // Vehicles are added out of id order, so the sorted listings below owe nothing to the input.
    // By position, vehicles[1] is TRAM and vehicles[2] is BUS.
    fleet.AddGroup(1, "Transit");
    fleet.AddGroup(2, "North", 1);
    fleet.AddVehicle(3, "CAB", 1).AddDevice(30, "C").relation.online = 1;
    FillField(fleet.AddVehicle(1, "TRAM", 2).AddDevice(10, "T").relation.sim, "sim-x");
    fleet.AddVehicle(5, "BUS", 2).AddDevice(50, "B").relation.online = 1;
    fleet.Load();

    radios.AddGroup(9, "Radios");
    radios.AddVehicle(3, "RADIO-3", 9).AddDevice(30, "C");
    radios.AddVehicle(2, "RADIO-2", 9).AddDevice(20, "A").relation.online = 1;
    radios.LoadPtt();
  }

  Fleet radios;
};

TEST_F(RegistryTest, LookupsTryTheFleetAndThenThePushToTalkList) {
  EXPECT_STREQ(registry.FindVehicleByID(3).GetVehiIDNO(), "CAB");
  EXPECT_STREQ(registry.FindVehicleFromDev("C").GetVehiIDNO(), "CAB");
  EXPECT_EQ(registry.FindVehicleFromDev("A").GetID(), 2);
  EXPECT_EQ(registry.FindDevByName(_T("RADIO-2")).GetID(), 2);
  EXPECT_EQ(registry.FindDevByVehicleID(2).GetID(), 20);
  EXPECT_EQ(registry.FindDvsDeviceByIDNO(CString(_T("A"))).GetID(), 20);
  // Group names match in any case, but a device id such as "a" does not find "A", and part of a
  // vehicle name finds nothing.
  EXPECT_EQ(COMMONGROUP_GetGroupID(registry.FindGroupByName(_T("rADIOS"))), 9);
  EXPECT_EQ(COMMONGROUP_GetGroupID(registry.FindCompanyGroupByID(2)), 1);
  EXPECT_FALSE(registry.FindVehicleFromDev("a").IsValid());
  EXPECT_FALSE(registry.FindVehicleFromDev(nullptr).IsValid());
  EXPECT_FALSE(registry.FindDevByName(_T("BU")).IsValid());
  EXPECT_FALSE(registry.FindVehicleByIDNO("BU").IsValid());
}

TEST_F(RegistryTest, FindsAPlateByItsColour) {
  UseWords({{84264, "light (new)"}});
  fleet.vehicles.clear();
  // Three vehicles share a name, and only the plate colour tells them apart. The name has brackets
  // itself, so cutting the query at its first bracket would leave just "B".
  for (int id = 1; id <= 3; ++id) fleet.AddVehicle(id, "B(1)").info.details.mdvr.plateColor = id;
  fleet.AddVehicle(4, "B(1) A");
  fleet.Load();
  for (const bool utf8 : {true, false}) {
    SetServer({.utf8 = utf8});
    for (int id = 1; id <= 3; ++id) {
      EXPECT_EQ(registry.FindDevByNameAndPlate(CString(_T("B(1)(")) + GetColorByIndex(id) + _T(")"))
                    .GetID(),
                id);
    }
    EXPECT_FALSE(registry.FindDevByNameAndPlate(_T("B(1)")).IsValid());
  }
  SetServer();
  // With plates hidden the bare name is enough, and the lowest of the three ids answers.
  Set(setting::kShowPlate, 0);
  EXPECT_EQ(registry.FindDevByNameAndPlate(_T("B(1)")).GetID(), 1);
}

TEST_F(RegistryTest, ListingsFilterAndStopAtTheirLimit) {
  const auto vehicles = [&](int online, int limit) {
    return ListedIds<CVehicleBase>(LISTING(GetAllVehiMap(array, count, online, kAll, kAll)), limit);
  };
  // A limit other than 0 gives fleet vehicles only here; 0 adds vehicle 2 from the push-to-talk
  // list.
  EXPECT_EQ(vehicles(kAll, 2), (Ids{1, 3}));
  EXPECT_EQ(vehicles(kAll, -1), (Ids{1, 3, 5}));
  EXPECT_EQ(vehicles(kAll, 0), (Ids{1, 2, 3, 5}));
  EXPECT_EQ(vehicles(fleet_filter::kOnline, 1), Ids{3});
  // Each list is filtered by its own states. Vehicle 3 is online in the fleet but offline as a
  // radio, so it is listed here through the push-to-talk list.
  EXPECT_EQ(vehicles(fleet_filter::kOffline, 0), (Ids{1, 3}));
  EXPECT_EQ(vehicles(0, 0), Ids{});
  EXPECT_STREQ(Listed<CVehicleBase*>(LISTING(GetAllVehiMap(array, count, kAll, kAll, kAll)))[2]
                   ->GetVehicleIDNOForChar(),
               "CAB");

  EXPECT_EQ(ListedIds<CVehicleBase>(LISTING(GetAllPttVehiMap(array, count, 1, 0, 1))), Ids{2});
  EXPECT_EQ(ListedIds<CVehicleBase>(LISTING(GetGroupAllDevID(1, array, count, 1, 0, 1))),
            (Ids{3, 5}));
  EXPECT_EQ(ListedIds<CDevBase>(LISTING(GetAllDevMap(array, count, 1, 0, 1))), (Ids{30, 50}));
  EXPECT_EQ(ListedIds<CDevBase>(LISTING(GetAllPttDevMap(array, count, 0x11, 0, 256))), Ids{});

  std::string idnos;
  for (const auto& idno : Listed<_tagGPSDeviceIDNO>(LISTING(GetExistGPSDeviceIDNO(array, count)))) {
    idnos += idno.devIdno;
  }
  // Sorted by the id text and not by the numbers 10 to 50, with "C" once although both lists have
  // it.
  EXPECT_EQ(idnos, "ABCT");
}

TEST_F(RegistryTest, FiltersAListingAgainByProperties) {
  const auto filtered = [&](const Ids& ids) {
    return ListedIds<CVehicleBase>([&](CVehicleBase*** array, int& count) {
      registry.GetAllVehiIDMap(array, count);
      // Narrows the listing in place. When nothing is left the array must be null, as Listed
      // checks. A property of 0 is skipped, and a vehicle must have all the others.
      registry.VehicleAgainFilter(array, count, ids.data(), static_cast<int>(ids.size()));
    });
  };
  EXPECT_EQ(filtered({0, 0}), (Ids{1, 3, 5}));
  EXPECT_EQ(filtered({0, vehicle_int::kOnline}), (Ids{3, 5}));
  EXPECT_EQ(filtered({vehicle_int::kOnline, vehicle_int::kExpired}), Ids{});
}

TEST_F(RegistryTest, SearchesInAnyCaseAndListsByKey) {
  fleet.AddVehicle(7, "BUS", 1);
  fleet.Load();
  const auto search = [&](LPCWSTR query, int limit = 0) {
    return ListedIds<CVehicleBase>(LISTING(SearchDevice(query, array, count)), limit);
  };
  // Ordered by name, with one vehicle for each name: 7 is also called BUS and gives way to 5.
  EXPECT_EQ(search(_T("")), (Ids{5, 3, 1}));
  // The limit is used up by ids 1 and 3 before the order by name applies. Vehicle 5 is in the same
  // group as 1 and would sort first, but is not reached.
  EXPECT_EQ(search(_T("transit"), 2), (Ids{3, 1}));
  EXPECT_EQ(search(_T("SIM-X")), Ids{1});
  EXPECT_EQ(search(_T("nor")), (Ids{5, 1}));
  EXPECT_EQ(search(_T("(c)")), Ids{3});
  EXPECT_EQ(search(_T("radio")), Ids{});

  const auto inNorth = [&](LPCWSTR name) {
    // Null and empty terms do not narrow the search.
    return ListedIds<CVehicleBase>(LISTING(SearchDevice(nullptr, _T(""), _T("TRANSIT"), _T("north"),
                                                        name, nullptr, nullptr, array, count)));
  };
  EXPECT_EQ(inNorth(_T("a")), Ids{1});
  EXPECT_EQ(inNorth(_T("(b)")), Ids{});
  // Device ids count in this name search only with this setting on, whereas the single query above
  // found "(c)" without it.
  Set(setting::kShowPlatform, 1);
  EXPECT_EQ(inNorth(_T("(b)")), Ids{5});

  EXPECT_EQ(ListedIds<CDevGroup>(LISTING(SearchGroup(_T("T"), array, count))), (Ids{1, 2}));
  EXPECT_EQ(ListedIds<CDevGroup>(LISTING(SearchGroup(_T("T"), array, count)), 1), Ids{1});
}

TEST_F(RegistryTest, CountsVehiclesByState) {
  const auto statistics = [&] {
    int32_t words[32];
    _tagStatusStatistics_S counts;
    // Filled with ones first, so the zeros expected in words 9 to 31 prove that the call writes
    // them.
    std::memset(&counts, 0xFF, sizeof(counts));
    registry.GetStaticsInfo(&counts);
    std::memcpy(words, &counts, sizeof(words));
    EXPECT_EQ(Ids(words + 9, words + 32), Ids(23));
    return Ids(words, words + 9);
  };
  SetFormatAlarmString(AnyAlarmName);
  _GPSVehicleState faulty = State("B");
  faulty.gps.status1 |= 2 << 8;
  faulty.gps.status2 |= gps_status2::kRecordingExpected;
  fleet.vehicles[2].devices[0].state = faulty;
  fleet.vehicles[2].info.serviceState = 2;
  fleet.vehicles[1].devices[0].state = State("T", GpsTime(2019, 9, 1));
  fleet.AddVehicle(7, "VAN").AddDevice(70, "V").state = State("V");
  fleet.Load();
  registry.FindVehicleByID(1).SetMonthOnlineStatus(1);

  EXPECT_EQ(statistics(), (Ids{4, 2, 3, 1, 1, 0, 0, 1, 4}));
  SetServer({.level = 6});
  EXPECT_EQ(statistics(), (Ids{4, 2, 3, 1, 1, 0, 1, 1, 4}));
  Ids counts;
  for (int kind = 1; kind <= 7; ++kind) counts.push_back(registry.GetCount(kind));
  for (int kind = 1; kind <= 5; ++kind) counts.push_back(registry.GetCount(1, kind));
  // Group 1 holds one vehicle itself and three with its subgroup; one and two of these are online.
  // VAN has no group and shows up only in the fleet's total of 4.
  EXPECT_EQ(counts, (Ids{4, 2, 2, 1, 1, 4, 0, 1, 3, 1, 2, 0}));

  Fleet().Load();
  // The push-to-talk list is counted only now that the fleet is empty.
  EXPECT_EQ(statistics(), (Ids{2, 1, 1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(RegistryTest, TheLoginCompanyEndsACircleAndThenStandsForTheRun) {
  const auto logIn = [](LPCWSTR user) {
    CMgrAppInfo::GetInstance()->SetLoginInfo(nullptr, 0, nullptr, user, nullptr, nullptr);
  };
  logIn(_T("alice"));
  registry.FreeDevInfo();
  // With both lists gone there is no company, and this 0 is not kept as the answer for the run.
  EXPECT_EQ(registry.GetLoginCompanyID(), 0);
  Fleet circle;
  circle.AddGroup(1, "team", 2);
  circle.AddGroup(2, "depot", 3);
  circle.AddGroup(3, "branch", 4).level = 1;
  circle.AddGroup(4, "head office", 3).level = 1;
  circle.Load();
  // The climb goes 1, 2, 3, 4 and would return to 3, so it ends at 4. That answer then outlasts
  // the next load, where group 1 is the top.
  EXPECT_EQ(registry.GetLoginCompanyID(), 4);
  fleet.Load();
  EXPECT_EQ(registry.GetLoginCompanyID(), 4);
  logIn(_T("Querk"));
  EXPECT_EQ(registry.GetLoginCompanyID(), -1);
}

}  // namespace
