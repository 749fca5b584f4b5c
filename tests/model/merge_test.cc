/*
 * Loads list after list into the fleet registry and checks what a merge keeps, moves, drops and
 * reports. Most tests edit the fixture's fleet, load it again and compare lookups, older handles
 * or the change list with the new contents. One replays random lists against PlainModel, a second
 * and simpler reading of the same data. The last two run merges against reads and pushes on other
 * threads, which stop at an atomic flag that must be set before the join.
 */
#include <algorithm>
#include <atomic>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "tests/model/model_test.h"

namespace {

using fleet_filter::kAll;
using test_fleet::DeviceIdno;
using test_fleet::Fleet;
using test_fleet::GpsTime;
using test_fleet::State;
// Flags and id.
using Changes = std::vector<std::pair<int, int>>;

class MergeTest : public ModelTest {
 protected:
  MergeTest() {
    // The tests edit these records by position: groups[1] is North and vehicles[1] is the bus,
    // both with id 2.
    fleet.AddGroup(1, "Transit");
    fleet.AddGroup(2, "North", 1);
    fleet.AddVehicle(1, "TRAM", 1).AddDevice(10, "T");
    fleet.AddVehicle(2, "BUS", 2).AddDevice(20, "B");
  }

  // Nothing when the registry asks for a full reload.
  std::optional<Changes> Reload() {
    fleet.Load();
    // Still -1 after a refusal, which shows that the registry then leaves the count alone.
    int size = -1;
    if (!registry.GetChangeInfo(nullptr, size)) {
      EXPECT_EQ(size, -1);
      return std::nullopt;
    }
    Changes changes;
    for (const auto& change : Listed<_tagChangeInfo_S>(LISTING(GetChangeInfo(array, count)))) {
      changes.emplace_back(change.nChangeFlag, change.nID);
    }
    return changes;
  }
};

TEST_F(MergeTest, ListsWhatChanged) {
  // The first load brings a whole hierarchy and so has no change list. The same list again gives
  // an empty one, which is not the same as nullopt.
  EXPECT_EQ(Reload(), std::nullopt);
  const CVehicleFunc bus = registry.FindVehicleByID(2);
  EXPECT_EQ(Reload(), Changes());

  FillField(fleet.vehicles[1].info.idno, "COACH");
  EXPECT_EQ(Reload(), (Changes{{0x42, 2}}));
  // The handle is older than the rename, so the merge must have updated the vehicle in place.
  EXPECT_EQ(bus.GetDevStr(vehicle_text::kName), _T("COACH"));

  // A change of case alone counts as a rename.
  FillField(fleet.groups[1].name, "north");
  fleet.AddGroup(3, "South", 1);
  fleet.vehicles[1].info.groupId = 3;
  FillField(fleet.vehicles[1].info.details.mdvr.channelNames[3], "rear");
  fleet.vehicles[0].info.id = 0;
  // Group 2 was renamed and group 3 added. Vehicle 1 now has id 0, which counts as one vehicle
  // removed and another added. The bus changed both its group and a channel name, and the two
  // share its single entry 0x182.
  EXPECT_EQ(Reload(), (Changes{{0x41, 2}, {0x21, 3}, {0x12, 1}, {0x182, 2}, {0x22, 0}}));

  Fleet().LoadPtt();
  EXPECT_EQ(Listed<_tagChangeInfo_S>(LISTING(GetChangeInfo(array, count))).size(), 5u);
}

TEST_F(MergeTest, AsksForAFullReloadWhenTheHierarchyChanges) {
  fleet.Load();
  // A new group below a known one fits in a change list, as South did above. A new group below
  // another new one does not.
  fleet.AddGroup(3, "parent", 1);
  fleet.AddGroup(4, "child of a new group", 3);
  EXPECT_EQ(Reload(), std::nullopt);
  fleet.groups.back().parentId = 2;
  EXPECT_EQ(Reload(), std::nullopt);
  fleet.groups.pop_back();
  EXPECT_EQ(Reload(), std::nullopt);
  EXPECT_EQ(Reload(), Changes());
}

TEST_F(MergeTest, ADeviceKeepsTheNewerStateEvenInAnotherVehicle) {
  fleet.Load();
  for (const char* idno : {"T", "B"}) {
    const _GPSVehicleState pushed = State(idno, GpsTime(2019, 9, 10));
    registry.FindVehicleFromDev(idno).UpdateVehiRunning(&pushed, 1);
  }
  const auto days = [&] {
    // Reloads on each call, so the pushed states must outlive a merge before their days are read.
    fleet.Load();
    return std::pair<int, int>(registry.FindDvsDeviceByID(10).GetVehiGps().time.day,
                               registry.FindDvsDeviceByID(20).GetVehiGps().time.day);
  };
  EXPECT_EQ(days(), std::pair(10, 10));
  std::swap(fleet.vehicles[0].devices, fleet.vehicles[1].devices);
  EXPECT_EQ(days(), std::pair(10, 10));
  // After the swap this is device 20, and day 11 beats the day 10 it holds. Device 10 is offered
  // day 9 and stays at 10.
  fleet.vehicles[0].devices[0].state = State("B", GpsTime(2019, 9, 11));
  fleet.vehicles[1].devices[0].state = State("T", GpsTime(2019, 9, 9));
  EXPECT_EQ(days(), std::pair(10, 11));
}

TEST_F(MergeTest, AppendingRemovesNothingButMovesDevices) {
  fleet.LoadPtt();
  Fleet more;
  more.AddVehicle(3, "CAB").AddDevice(10, "T");
  // Device 10 leaves vehicle 1 for vehicle 3, but vehicle 1 stays listed without it. Group 2 also
  // stays, though this list has no groups.
  more.AppendPtt();
  Fleet().AppendPtt();
  EXPECT_EQ(ListedIds<CVehicleBase>(LISTING(GetAllPttVehiIDMap(array, count))), (Ids{1, 2, 3}));
  EXPECT_EQ(registry.FindVehicleFromDev("T").GetID(), 3);
  EXPECT_EQ(registry.FindVechicleFromDevID(20).GetID(), 2);
  EXPECT_EQ(registry.CheckGroupID(2), 1);

  more.LoadPtt();
  EXPECT_EQ(ListedIds<CVehicleBase>(LISTING(GetAllPttVehiIDMap(array, count))), Ids{3});
  EXPECT_EQ(registry.CheckGroupID(2), 0);
}

TEST_F(MergeTest, AHandleIsTheLastHolderOfWhatWasRemoved) {
  fleet.AddVehicle(3, "BUS").AddDevice(30, "C");
  fleet.Load();
  const CVehicleFunc twin = registry.FindVehicleByID(3);
  const CDevFunc rebuilt = registry.FindDvsDeviceByID(10);
  fleet.vehicles.pop_back();
  fleet.Load();
  EXPECT_EQ(twin.GetData()->ReferenceCount(), 1);
  EXPECT_EQ(twin.GetDevStr(vehicle_text::kNameWithDevices), _T("BUS(C)"));
  // Vehicle 1 and its device are still listed, yet the old device handle is the last holder: a
  // load builds devices anew, while it keeps the objects of known vehicles.
  EXPECT_EQ(rebuilt.GetData()->ReferenceCount(), 1);
  EXPECT_EQ(rebuilt.GetDevStr(device_text::kVehicleName), _T("TRAM"));
}

// Small ranges, so that successive lists share, swap and repeat ids and names, and parents form
// circles.
constexpr int kLastId = 12;

Fleet RandomFleet(std::mt19937& random) {
  const auto any = [&random] { return static_cast<int>(random() % (kLastId + 1)); };
  Fleet fleet;
  for (int n = any(); n > 0; --n) {
    // Each draw has a statement of its own, because C++ leaves the order in which arguments are
    // evaluated open. The same seed thus gives the same lists with every compiler.
    const int id = 1 + any() % kLastId;
    const std::string name = "G" + std::to_string(any());
    fleet.AddGroup(id, name, any());
  }
  for (int n = 2 * any(); n > 0; --n) {
    const int id = 1 + any() % kLastId;
    const std::string name = "V" + std::to_string(any());
    test_fleet::Vehicle& vehicle = fleet.AddVehicle(id, name, any());
    for (int devices = any() % 3; devices > 0; --devices) {
      const int device = 1 + any() % kLastId;
      vehicle.AddDevice(device, DeviceIdno(device)).relation.online = any() % 2;
    }
  }
  return fleet;
}

// What a list means, worked out the plain way.
struct PlainModel {
  std::map<int, _tagGPSDEVGroup> groups;
  std::map<int, test_fleet::Vehicle> vehicles;
  std::map<int, int> vehicleOfDevice;
  std::map<std::string, int> vehicleOfName;
  std::set<int> online;

  explicit PlainModel(const Fleet& fleet) {
    // emplace leaves an existing key alone, so the first record with a repeated id counts.
    for (const auto& group : fleet.groups) groups.emplace(group.id, group);
    for (const auto& vehicle : fleet.vehicles) vehicles.emplace(vehicle.info.id, vehicle);
    // Runs by rising id, so a name or device shared by several vehicles goes to the lowest id.
    for (const auto& [id, vehicle] : vehicles) {
      vehicleOfName.emplace(vehicle.info.idno, id);
      for (const auto& device : vehicle.devices) {
        vehicleOfDevice.emplace(device.relation.id, id);
        // The vehicle counts as online even if the device itself was credited to a lower id.
        if (device.relation.online) online.insert(id);
      }
    }
  }

  // The group and those above it, with repeats when they form a circle.
  std::vector<int> Ancestry(int id) const {
    // Stops at 13 entries, enough for a chain through all 12 ids. If 2 and 3 are each other's
    // parent, the result is 2, 3, 2 and so on up to that length. A parent that is not listed is
    // still added and then ends the climb; a parent of 0 is not added.
    std::vector<int> ids{id};
    while (ids.size() <= kLastId && groups.contains(id) && (id = groups.at(id).parentId) > 0) {
      ids.push_back(id);
    }
    return ids;
  }

  std::vector<int> Members(int group, bool withSubgroups) const {
    std::vector<int> ids;
    for (const auto& [id, vehicle] : vehicles) {
      const int own = vehicle.info.groupId;
      if (withSubgroups ? std::ranges::count(Ancestry(own), group) > 0 : own == group)
        ids.push_back(id);
    }
    return ids;
  }

  int Company(int group) const {
    // The nearest company wins, and a group can be its own. Ancestry may name groups that are not
    // listed, hence the check before at().
    for (const int id : Ancestry(group)) {
      if (groups.contains(id) && groups.at(id).level == 1) return id;
    }
    return 0;
  }
};

template <class Map>
std::vector<int> KeysOf(const Map& map) {
  std::vector<int> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

TEST_F(MergeTest, EverythingAgreesWithTheLastOfAnySequenceOfLists) {
  std::mt19937 random(20190922);
  std::map<int, CVehicleFunc> held;
  // Ends after the first round with a failure, since later rounds build on the same registry.
  for (int round = 0; round < 400 && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const Fleet list = RandomFleet(random);
    list.Load();
    // Not const, because the lookups below use operator[], which adds 0 for an unknown name or
    // device, the id of an invalid handle. Sizes and keys must therefore be compared before the
    // loop over ids.
    PlainModel model(list);

    EXPECT_EQ(ListedIds<CVehicleBase>(LISTING(GetAllVehiIDMap(array, count))),
              KeysOf(model.vehicles));
    EXPECT_EQ(ListedIds<CDevGroup>(LISTING(GetGroup(array, count))), KeysOf(model.groups));
    EXPECT_EQ(ListedIds<CDevBase>(LISTING(GetAllDevMap(array, count, kAll, kAll, kAll))),
              KeysOf(model.vehicleOfDevice));
    EXPECT_EQ(registry.GetVehicleNum(), std::ssize(model.vehicles));
    EXPECT_EQ(registry.GetCount(fleet_count::kOnline), std::ssize(model.online));
    EXPECT_EQ(registry.GetCount(fleet_count::kDevices), std::ssize(model.vehicleOfDevice));

    for (int id = 0; id <= kLastId; ++id) {
      SCOPED_TRACE(id);
      const CVehicleFunc vehicle = registry.FindVehicleByID(id);
      ASSERT_EQ(vehicle.IsValid() != 0, model.vehicles.contains(id));
      if (vehicle.IsValid()) {
        EXPECT_STREQ(vehicle.GetVehiIDNO(), model.vehicles[id].info.idno);
        EXPECT_EQ(vehicle.GetDevInt(vehicle_int::kDeviceCount),
                  std::ssize(model.vehicles[id].devices));
      }
      // A vehicle that is in both lists keeps its object. For one that has gone, the handle from
      // the last round must be the only holder left.
      if (const CVehicleBase* before = held[id].GetData()) {
        EXPECT_TRUE(vehicle.IsValid() ? vehicle.GetData() == before
                                      : before->ReferenceCount() == 1);
      }
      held[id] = vehicle;

      const std::string name = "V" + std::to_string(id);
      EXPECT_EQ(registry.FindVehicleByIDNO(name.c_str()).GetID(), model.vehicleOfName[name]);
      EXPECT_EQ(registry.FindDevByName(Wide(name)).GetID(), model.vehicleOfName[name]);

      const CVehicleFunc owner = registry.FindVehicleFromDev(DeviceIdno(id).c_str());
      EXPECT_EQ(owner.GetID(), model.vehicleOfDevice[id]);
      EXPECT_EQ(registry.FindVechicleFromDevID(id).GetData(), owner.GetData());
      const CDevFunc device = owner.GetDevInfo(vehicle_device::kById, id);
      EXPECT_EQ(registry.FindDvsDeviceByID(id).GetData(), device.GetData());
      EXPECT_EQ(registry.FindDvsDeviceByIDNO(DeviceIdno(id).c_str()).GetData(), device.GetData());

      EXPECT_EQ(Utf8(COMMONGROUP_GetGroupName(registry.FindDvsGroupByID(id))),
                model.groups.contains(id) ? model.groups[id].name : "");
      EXPECT_EQ(COMMONGROUP_GetGroupID(registry.FindCompanyGroupByID(id)), model.Company(id));
      EXPECT_EQ(ListedIds<CVehicleBase>(LISTING(GetGroupDevID(id, array, count, kAll, kAll, kAll))),
                model.Members(id, false));
      EXPECT_EQ(
          ListedIds<CVehicleBase>(LISTING(GetGroupAllDevID(id, array, count, kAll, kAll, kAll))),
          model.Members(id, true));
      EXPECT_EQ(registry.GetCount(id, group_count::kVehiclesWithSubgroups),
                std::ssize(model.Members(id, true)));
    }
  }
}

TEST_F(MergeTest, OtherThreadsReadAndPushStatesDuringMerges) {
  std::atomic<bool> done = false;
  std::atomic<int> passes = 0;
  const auto use = [&] {
    for (int id = 0; !done; id = (id + 1) % kLastId, ++passes) {
      const _GPSVehicleState state = State(DeviceIdno(id));
      CVehicleFunc vehicle = registry.FindVehicleFromDev(state.devIdno);
      vehicle.UpdateVehiRunning(&state, 0);
      const CVehicleFunc copy = vehicle;
      for (const int text :
           {vehicle_text::kNameWithDevices, vehicle_text::kChannelName, vehicle_text::kCompany,
            vehicle_text::kOnline, vehicle_text::kGpsTime}) {
        copy.GetDevStr(text);
      }
      registry.FindDevByName(_T("V1"))
          .GetDevInfo(vehicle_device::kMain)
          .GetDevStr(device_text::kChannelName);
      registry.FindDvsDeviceByID(id).GetDevInt(device_int::kOnline);
      registry.GetCount(id, group_count::kOnlineWithSubgroups);
      int count = 0;
      registry.SearchDevice(_T("g1"), nullptr, count);
      registry.GetAllDevMap(nullptr, count, kAll, kAll, validity::kValid);
      registry.GetChangeInfo(nullptr, count);
    }
  };
  std::thread first(use);
  std::thread second(use);
  std::mt19937 random(7);
  // Goes on until the readers have made 300 passes too, so that slow threads still overlap with
  // merges.
  for (int round = 0; round < 300 || passes < 300; ++round) {
    RandomFleet(random).Load();
    if (round % 10 == 0) RandomFleet(random).AppendPtt();
    // Empties the registry while the other threads may still hold handles from it.
    if (round % 50 == 0) registry.FreeDevInfo();
  }
  done = true;
  first.join();
  second.join();
}

TEST_F(MergeTest, NoPushedStateIsLostToAReload) {
  fleet.Load();
  std::atomic<bool> done = false;
  std::atomic<int> reloads = 0;
  std::thread reloader([&] {
    for (; !done; ++reloads) fleet.Load();
  });
  // The checks are EXPECTs and the loop ends on a failure, so the thread is always joined. An
  // ASSERT would return early and destroy a joinable std::thread, which ends the program.
  for (uint32_t n = 1; (n < 3000 || reloads < 100) && !HasFailure(); ++n) {
    _GPSVehicleState state = State("B");
    state.gps.mileage = n;
    CVehicleFunc bus = registry.FindVehicleFromDev("B");
    EXPECT_EQ(bus.UpdateVehiRunning(&state, 0), 1);
    // The merge offers a device nothing newer, so only this thread changes its state.
    EXPECT_EQ(bus.GetDevice("B").GetVehiGps().mileage, n);
  }
  done = true;
  reloader.join();
}

}  // namespace
