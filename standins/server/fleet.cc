#include "standins/server/fleet.h"

#include "platform/clock.h"
#include "platform/format.h"
#include "records/alarm_types.h"
#include "records/field_text.h"
#include "standins/server/messages.h"
#include "standins/server/zip_writer.h"

namespace standin {
namespace {

using platform::Sprintf;

constexpr int kCompanyId = 1;
constexpr int kGroupSize = 50;
constexpr int kFirstIdno = 5'000'000;
constexpr int kChannels = 4;

template <class T>
std::string_view ArrayBytes(const std::vector<T>& records) {
  return {reinterpret_cast<const char*>(records.data()), records.size() * sizeof(T)};
}

template <class T>
std::string Count(const std::vector<T>& records) {
  return Int(static_cast<int32_t>(records.size()));
}

_tagGPSDEVGroup Group(int id, int parentId, std::string_view name) {
  _tagGPSDEVGroup group{
      .id = id, .parentId = parentId, .level = static_cast<int8_t>(parentId == 0 ? 1 : 2)};
  SetFieldText(group.name, name);
  return group;
}

}  // namespace

Fleet::Fleet(int size) {
  groups.push_back(Group(kCompanyId, 0, "Example Haulage"));
  for (int number = 1; number <= size; ++number) {
    const int depot = (number - 1) / kGroupSize + 1;
    if (std::ssize(groups) == depot)
      groups.push_back(Group(kCompanyId + depot, kCompanyId, Sprintf("Depot %d", depot)));

    _tagGPSDevInfo vehicle{.id = number,
                           .kind = vehicle_kind::kMdvr,
                           .groupId = kCompanyId + depot,
                           .channelCount = kChannels};
    SetFieldText(vehicle.idno, Sprintf("TRUCK-%d", number));
    SetFieldText(vehicle.name, FieldText(vehicle.idno));
    vehicles.push_back(vehicle);

    _tagGPSVehiDevRelation relation{.id = number,
                                    .modules = device_module::kVideo,
                                    .devType = vehicle_kind::kMdvr,
                                    .isMain = 1,
                                    .online = 1};
    SetFieldText(relation.vehicleIdno, FieldText(vehicle.idno));
    SetFieldText(relation.devIdno, DeviceIdno(number));
    SetFieldText(relation.channelList, "0,1,2,3");
    relations.push_back(relation);
  }
}

std::string Fleet::V6List() const {
  // Such a server knows no devices: a vehicle has its device's IDNO.
  std::vector<_tagGPSDevInfo> merged = vehicles;
  for (_tagGPSDevInfo& vehicle : merged) SetFieldText(vehicle.idno, DeviceIdno(vehicle.id));
  return (Count(groups) + Count(merged)).append(ArrayBytes(groups)).append(ArrayBytes(merged));
}

std::string Fleet::V7List(bool zipped) const {
  const std::string counts = Count(groups) + Count(vehicles) + Count(relations);
  std::string list = zipped ? "" : counts;
  list.append(ArrayBytes(groups)).append(ArrayBytes(vehicles)).append(ArrayBytes(relations));
  if (!zipped) return list;
  const std::string block = Word(0) + counts;
  return Zeros(counts.size()) + Word(static_cast<uint16_t>(sizeof(uint16_t) + block.size())) +
         block + ZipArchive("Device", list);
}

std::string DeviceIdno(int vehicle) { return Sprintf("%d", kFirstIdno + vehicle); }

int VehicleOfIdno(std::string_view idno) {
  const int number = platform::ToInt(idno);
  return number > kFirstIdno ? number - kFirstIdno : 0;
}

_GPSVehicleState StateOf(int vehicle, int step, _tagGPSTime time) {
  struct Town {
    int32_t longitude, latitude;
  };
  constexpr Town kTowns[] = {{116'404'000, 39'915'000},
                             {121'473'700, 31'230'400},
                             {113'264'400, 23'129'100},
                             {114'057'900, 22'543'100}};
  constexpr uint32_t kSignalLevel4 = 4 << 10;
  constexpr int kStepsPerLap = 200;
  const Town& town = kTowns[vehicle % std::size(kTowns)];
  const bool parked = vehicle % 3 == 0;
  const int travelled = parked ? 0 : step % kStepsPerLap;

  _GPSVehicleState state{};
  SetFieldText(state.devIdno, DeviceIdno(vehicle));
  _tagGPSVehicleGps& gps = state.gps;
  gps.time = time;
  gps.longitude = town.longitude + vehicle % 100 * 100 + travelled * 150;
  gps.latitude = town.latitude + vehicle / 100 % 100 * 100;
  gps.speed = parked ? 0 : 400 + (vehicle * 37 + travelled * 15) % 450;
  gps.direction = 90;
  gps.mileage = 12'000'000 + vehicle * 1000 + travelled * 15;
  gps.satellites = 9;
  gps.status1 = gps_status1::kFixValid | gps_status1::kNoDiskInfo | kSignalLevel4 |
                (parked ? gps_status1::kStopped : gps_status1::kAccOn);
  if (parked) gps.multiUse.stoppedSeconds = 600 + step;
  return state;
}

_GPSVehicleAlarm AlarmOf(int vehicle, int step, _tagGPSTime time) {
  constexpr int16_t kTypes[] = {alarm_type::kEmergency, alarm_type::kVideoLost,
                                alarm_type::kMainPowerLost};
  _GPSVehicleAlarm alarm{};
  SetFieldText(alarm.devIdno, DeviceIdno(vehicle));
  alarm.body.gps = StateOf(vehicle, step, time).gps;
  alarm.body.time = time;
  alarm.body.type = kTypes[step % std::size(kTypes)];
  // The second channel.
  if (alarm.body.type == alarm_type::kVideoLost) alarm.body.info = 1 << 1;
  return alarm;
}

_tagGPSTime Now() {
  const SYSTEMTIME now = platform::LocalTime();
  return {static_cast<uint32_t>(now.wYear - _tagGPSTime::kBaseYear),
          now.wMonth,
          now.wDay,
          now.wHour,
          now.wMinute,
          now.wSecond};
}

}  // namespace standin
