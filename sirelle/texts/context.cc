/*
 * Gathers what the formatters need to know about one alarm. The base type and the device are
 * resolved once, in the constructor; vehicle, channel names and texts are fetched anew on each
 * call.
 */
#include "sirelle/texts/context.h"

#include "common/encoding.h"
#include "merova/model/registry.h"
#include "records/field_text.h"
#include "sirelle/alarm_type_mgr.h"

namespace sirelle {
namespace {

CVehicleFunc VehicleOf(int deviceId) {
  return CVehicleBaseMgr::GetInstance()->FindVechicleFromDevID(deviceId);
}

}  // namespace

// Keeps references to `body` and `nameOut`, so both must outlive the context.
AlarmContext::AlarmContext(const GPSVehicleAlarmBody& body, int deviceId,
                           const AlarmTypeText& nameOut)
    : alarm(body),
      name(nameOut),
      baseType(CAlarmTypeMgr::Instance().GetBaseAlarmType(body.type)),
      device(VehicleOf(deviceId).GetDevInfo(vehicle_device::kMain)) {}

// Starts from the id of the main device, not from the id given to the constructor.
CVehicleFunc AlarmContext::Vehicle() const { return VehicleOf(device.GetDevInt(device_int::kId)); }

CString AlarmContext::ChannelName(int channel) const {
  return device.GetDevStr(device_text::kChannelName, channel);
}

CString AlarmContext::Text1() const { return AnsiStringToWString(FieldText(alarm.text1)); }

CString AlarmContext::Text2() const { return AnsiStringToWString(FieldText(alarm.text2)); }

}  // namespace sirelle
