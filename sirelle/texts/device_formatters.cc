/*
 * Describes alarms from sensors, cameras, tyres and storage. The formatters read the alarm's info
 * and params as bit masks, as codes or as scaled integers: masks become lists of words, codes pick
 * a text, and scaled values are divided before they are printed. Names of channels and sensors
 * come from the device and the vehicle in the context, while some wording is left to the status
 * managers.
 */
#include <bit>

#include "merova/settings/unit_texts.h"
#include "merova/status/format_string_mgr.h"
#include "merova/status/mgr_jtt.h"
#include "records/alarm_types.h"
#include "sirelle/texts/formatters.h"
#include "sirelle/texts/text_ids.h"
#include "sirelle/texts/words.h"

namespace sirelle::describe {
namespace {

// Bits 0 to 2 of a G-sensor alarm are its axes.
constexpr WCHAR kAxes[] = {'X', 'Y', 'Z'};
// Starts at bit 3 because GSensor writes the axis bits itself.
constexpr CodeText kGSensorBits[] = {
    {3, TextId{84158}},  {4, TextId{84159}},  {5, TextId{84162}}, {6, TextId{84163}},
    {7, TextId{84164}},  {8, TextId{84165}},  {9, TextId{84166}}, {10, TextId{84167}},
    {11, TextId{84168}}, {12, TextId{84169}},
};

constexpr CodeText kFlagBits[] = {{0, TextId{32201}}, {1, TextId{32202}}, {2, TextId{32203}}};
// Must cover the bits in kFlagBits; a flag added there but not here would be reported among the
// other flags when it comes alone.
constexpr uint32_t kNamedFlags = 0b111;

constexpr TextRange kDeviceKinds{63100, 6};  // from 1

// The codes must run from 1 without a gap, since DiskMedium takes the size of this table as the
// highest code.
constexpr CodeText kMedia[] = {{1, text::kMemoryCard}, {2, text::kDisk}, {3, text::kThirdMedium}};

// The medium in a disk alarm, where 0 stands for a memory card too. Empty for an unknown one.
CString DiskMedium(int medium) {
  // The codes count from 1, so a medium equal to the size, 3, is still valid. A 0 passes this test
  // and is raised to 1 below.
  if (medium < 0 || medium > std::ssize(kMedia)) return {};
  return Labelled(text::kStorageType, WordFor(std::max(medium, 1), kMedia));
}

// The tens are the group of a tyre, the ones its number in that group.
CString TyrePosition(int position) {
  // Position 13 is tyre 3 of group 1, and position 3 is tyre 3 of group 0. Position 25 has no
  // group text and is shown as 25.
  const int group = position / 10;
  if (group != 0 && group != 1) return Formatted(_T("%d"), position);
  return Formatted(_T("%s%d"), Text(group == 0 ? text::kTyreGroup0 : text::kTyreGroup1),
                   position % 10);
}

}  // namespace

CString GSensor(const AlarmContext& context) {
  const uint32_t bits = context.alarm.info;
  CString list;
  // The letters are joined without a separator: bits 0 and 2 give "XZ".
  for (int axis = 0; axis < std::ssize(kAxes); ++axis) {
    if (HasBit(bits, axis)) list += kAxes[axis];
  }
  // Must come before the other bits are added, or the axis text would also follow a list that has
  // no axis in it.
  if (!list.IsEmpty()) list.AppendFormat(_T(" %s"), Text(text::kAxisExceeded));
  AddBitWords(list, bits, kGSensorBits);
  return list;
}

CString Channels(const AlarmContext& context) {
  CString list;
  // Joining the two masks lists a channel once even if both have it. Each round clears the lowest
  // set bit, so the order is ascending: 0b1010 gives channel 1, then channel 3.
  for (uint32_t bits = context.alarm.info | context.alarm.param1; bits != 0; bits &= bits - 1) {
    AddListed(list, context.ChannelName(std::countr_zero(bits)));
  }
  return list;
}

CString Temperature(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  // Param 2 is in hundredths of a degree, so 2550 is shown as 25.50.
  return Formatted(_T("%s:%0.2f %s,%s:%s,%s:%s"), Text(text::kTemperature), alarm.param2 / 100.0,
                   Text(text::kCelsius), Text(text::kSensor),
                   context.Vehicle().GetDevStr(vehicle_text::kSensorName, alarm.info),
                   Text(text::kTemperatureKind),
                   Text(alarm.param1 == 1 ? text::kTemperatureKind1 : text::kTemperatureKind0));
}

CString Fuel(const AlarmContext& context) {
  const bool wholeUnits = context.device.IsExistMoudleOilExpand100();
  // Any base type other than kRefuel is worded as a loss.
  const TextId change =
      context.baseType == alarm_type::kRefuel ? text::kFuelAdded : text::kFuelLost;
  return Formatted(_T("%s:%s, %s:%s"), Text(text::kFuelBefore),
                   FormatYouliang2String(context.alarm.param1, wholeUnits), Text(change),
                   FormatYouliang2String(context.alarm.info, wholeUnits));
}

CString Tyre(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  // Temperature, pressure and voltage arrive in tenths: 85 is shown as 8.5. Dividing by 10.0 keeps
  // the fraction and gives the floating-point value that %.1f expects.
  return Formatted(_T("%s(%.1f %s),%s(%.1f P),%s(%.1f V),%s(%s)"), Text(text::kTemperature),
                   alarm.param1 / 10.0, Text(text::kCelsius), Text(text::kPressure),
                   alarm.param2 / 10.0, Text(text::kVoltage), alarm.param3 / 10.0,
                   Text(text::kSensor), TyrePosition(alarm.param4));
}

CString Flags(const AlarmContext& context) {
  const uint32_t flags = context.alarm.param1;
  // With none of the named bits set, the whole value is shown in hexadecimal, so 0x18 appears as
  // 18.
  if ((flags & kNamedFlags) == 0) {
    return Formatted(_T("%s:%s(%X)"), Text(text::kFlags), Text(text::kOtherFlags), flags);
  }
  CString list;
  AddBitWords(list, flags, kFlagBits);
  return Formatted(_T("%s:%s"), Text(text::kFlags), list);
}

CString DeviceKind(const AlarmContext& context) {
  // The info counts from 1 and the range from 0, so info 1 takes the first text.
  return Text(kDeviceKinds[context.alarm.info - 1]);
}

CString Cover(const AlarmContext& context) {
  return FormatStringMgr::FormatTlCoverStatus(context.alarm.info);
}

CString StorageFault(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  CString description;
  // An unknown medium only leaves out this part; the storage states below are still added.
  if (CString medium = WordFor(alarm.info, kMedia); !medium.IsEmpty()) {
    if (alarm.param2 != 0) medium.AppendFormat(_T(" %d"), alarm.param2);
    description = Labelled(text::kStorageType, medium);
  }
  constexpr WCHAR kGap[] = _T("   ");
  const CMgrJTT& codes = *CMgrJTT::GetInstance();
  // Both lookups read the same param 1, each for its own kind of storage.
  AddStringStatus(description, codes.GetMainStorage(alarm.param1), kGap);
  AddStringStatus(description, codes.GetDisasterRecoveryStorage(alarm.param1), kGap);
  return description;
}

CString DiskFault(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  const CString medium = DiskMedium(alarm.param1);
  // Disks count from 0 in the alarm and from 1 on screen. The comma is written only when there is
  // a medium to follow it.
  return Formatted(_T("%s %d %s%s %s(%d %s)"), Text(text::kDisk), alarm.info + 1,
                   medium.IsEmpty() ? _T("") : _T(", "), medium, Text(text::kDiskFaults),
                   alarm.param2, Text(text::kTimes));
}

CString DiskSpace(const AlarmContext& context) {
  const GPSVehicleAlarmBody& alarm = context.alarm;
  return Formatted(_T("%s%d,%s,%s(%dMB),%s(%dMB)"), Text(text::kDisk), alarm.info + 1,
                   DiskMedium(alarm.param1), Text(text::kFirstSize), alarm.param2,
                   Text(text::kSecondSize), alarm.param3);
}

}  // namespace sirelle::describe
