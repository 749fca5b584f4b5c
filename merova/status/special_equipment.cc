// The status of buses, muck trucks, remotely controlled vehicles, load sensors and long-standby
// devices. Most of their texts are fixed: they are the same in every language.

#include "merova/status/status_sections.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"
#include "records/alarm_types.h"

namespace merova {
namespace {

// Null where a state has no text.
struct BitWords {
  LPCWSTR whenSet;
  LPCWSTR whenClear = nullptr;
};

// Empty, half loaded, reserved, full.
constexpr LPCWSTR kBusLoads[] = {_T("空车"), _T("半载"), _T("保留"), _T("满载")};

// Open and closed.
constexpr BitWords kBusDoors[] = {
    {_T("门 1 开（前门）"), _T("门 1 关（前门）")},          // front
    {_T("门 2 开（中门）"), _T("门 2 关（中门）")},          // middle
    {_T("门 3 开（后门）"), _T("门 3 关（后门）")},          // rear
    {_T("门 4 开（驾驶席门）"), _T("门 4 关（驾驶席门）")},  // driver's
    {_T("门 5 开（自定义）"), _T("门 5 关（自定义）")},      // user-defined
};

constexpr BitWords kMuckTruckStates[] = {
    {_T("锁车"), _T("未锁车")},        // locked
    {_T("限速"), _T("未限速")},        // speed limited
    {_T("限举"), _T("未限举")},        // tipping limited
    {_T("重车"), _T("空车")},          // loaded
    {_T("箱盖开"), _T("箱盖关")},      // cover open
    {_T("举升"), _T("平放")},          // body raised
    {_T("维护模式"), _T("正常模式")},  // maintenance mode
    {_T("越界")},                      // out of bounds
    {_T("闯禁")},                      // in a forbidden zone
    {_T("偷运")},                      // illicit haul
    {_T("无证")},                      // no permit
    {_T("核准证无效")},                // permit not valid
    {_T("重车核准证无效")},            // loaded, and permit not valid
    {_T("违规"), _T("未违规")},        // violation
};

constexpr LPCWSTR kControlReasons[] = {
    _T(""),
    _T("平台管制"),                // by the platform
    _T("超速管制"),                // speeding
    _T("一级围栏内超速管制"),      // speeding inside a level-1 fence
    _T("进入二级围栏管制"),        // entered a level-2 fence
    _T("进入三级围栏管制"),        // entered a level-3 fence
    _T("SIM 卡异常管制"),          // SIM card fault
    _T("人脸抓拍摄像头异常管制"),  // face camera fault
};

constexpr BitWords kControlAlarms[] = {
    {_T("SIM 卡异常")},                // SIM card fault
    {_T("主机强拆报警")},              // main unit forced out
    {_T("管制控制器强拆报警")},        // controller forced out
    {_T("人脸抓拍摄像头异常报警")},    // face camera fault
    {_T("非法启动报警")},              // illegal start
    {_T("频繁地不打转向灯变道预警")},  // frequent lane changes without indicating
    {_T("撞击行人报警")},              // hit a pedestrian
    {_T("撞击车辆报警")},              // hit a vehicle
    {_T("有意撞击报警")},              // deliberate impact
    {_T("无意撞击报警")},              // accidental impact
    {_T("燃油异常报警")},              // fuel abnormal
};

constexpr LPCWSTR kReportingModes[] = {
    _T(""),
    _T("超长待机设备上报模式:震动检测模式"),  // on vibration
    _T("超长待机设备上报模式:固定上报模式"),  // at fixed times
};

constexpr int kParkingAlarmCount = 3;

// Row n of the table is bit n.
void AddBitWords(CString& out, uint32_t bits, std::span<const BitWords> table) {
  for (int bit = 0; bit < std::ssize(table); ++bit) {
    AddStringStatus(out, HasBit(bits, bit) ? table[bit].whenSet : table[bit].whenClear, kComma);
  }
}

void AddLoadSensor(const GpsMultiUse& word, const StatusReport& report) {
  const auto& sensor = word.loadSensor;
  AddStringStatus(report.status,
                  Formatted(_T("%s: %.1lf(T)"), Text(text::kLoad), sensor.load / 10.0), kComma);
  if (sensor.coverOpen) {
    report.InsertAlarmStatus(alarm_type::kCover, Text(text::kCoverOpen));
  } else {
    AddStringStatus(report.status, Text(text::kCoverClosed), kComma);
  }
  if (sensor.alarm) report.InsertAlarmStatus(alarm_type::kLoadSensor, Text(text::kLoadSensorAlarm));
}

void AddParkingAlarms(unsigned alarms, const StatusReport& report) {
  for (int bit = 0; bit < kParkingAlarmCount; ++bit) {
    if (HasBit(alarms, bit)) report.AddAlarmStatus(alarm_type::kParking1 + bit);
  }
}

void AddMuckTruck(const GpsMultiUse& word, CString& status) {
  AddBitWords(status, word.muckTruck.states, kMuckTruckStates);
  AddStringStatus(status, Formatted(_T("载重:%.1lf T"), word.muckTruck.load / 10.0), kComma);
}

void AddControl(const GpsMultiUse& word, const StatusReport& report) {
  if (word.control.on) {
    AddStringStatus(report.alarm, CString(_T("管制开启:")) + kControlReasons[word.control.reason],
                    kComma);
  } else {
    AddStringStatus(report.status, _T("管制关闭"), kComma);
  }
  AddBitWords(report.alarm, word.control.alarms, kControlAlarms);
}

void AddStandby(const GpsSensors& sensors, CString& status) {
  const auto& standby = sensors.standby;
  AddStringStatus(status, Formatted(_T("超长待机设备电池剩余电量:%d%%"), standby.batteryPercent),
                  kComma);
  if (standby.reportingMode < std::size(kReportingModes)) {
    AddStringStatus(status, kReportingModes[standby.reportingMode], kComma);
  }
  AddStringStatus(status,
                  Formatted(_T("MCC:%d,LAC:%d,CELL ID:%d"), standby.mobileCountryCode,
                            standby.locationAreaCode, standby.cellId),
                  kComma);
}

}  // namespace

void AddBusLoad(const _tagGPSVehicleGps& gps, CString& status) {
  AddStringStatus(status, kBusLoads[gps.sensors.bus.load], kComma);
}

void AddBusDoors(const _tagGPSVehicleGps& gps, CString& status) {
  AddBitWords(status, gps.sensors.bus.openDoors, kBusDoors);
}

void AddSpecialEquipment(const _tagGPSVehicleGps& gps, const StatusReport& report) {
  if (gps.hasLoadSensorWord) AddLoadSensor(gps.multiUse, report);
  if (gps.hasParkingTime) AddParkingAlarms(gps.parkingAlarms, report);
  if (gps.hasMuckTruckWord) AddMuckTruck(gps.multiUse, report.status);
  if (gps.hasControlWord) AddControl(gps.multiUse, report);
  if (gps.hasStandbyData) AddStandby(gps.sensors, report.status);
}

}  // namespace merova
