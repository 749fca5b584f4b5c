// The sections that the composers put together. Each adds what one record says about its topic.
//
// A section is defined in the file of its topic, beside the members of CGPSStatusParse that offer
// it on its own.
#pragma once

#include "merova/status/status_report.h"
#include "records/vehicle_gps.h"

class CDevBase;
class CVehicleBase;

namespace merova {

class Reporter;

// composers.cc: the whole status of a device, from the records that fit its kind and vehicle.
void AddAllStatus(const _tagGPSVehicleGps& gps, const Reporter& reporter, bool showTemperature,
                  const StatusReport& report, CString& extra);
// composers.cc: the same from this record alone; nothing for a mobile terminal.
void AddOwnStatus(const _tagGPSVehicleGps& gps, const Reporter& reporter,
                  const StatusReport& report, CString& extra);

// composers.cc
CString HeightWithLabel(const _tagGPSVehicleGps& gps);

// base_status.cc
void AddBaseStatus(const _tagGPSVehicleGps& gps, const Reporter& reporter, bool showTemperature,
                   const StatusReport& report);
void AddMobileStatus(const _tagGPSVehicleGps& gps, const Reporter& reporter,
                     const StatusReport& report);
CString GetPositionStatus(const _tagGPSVehicleGps& gps);

// temperatures.cc
int ShownSensorCount(const _tagGPSVehicleGps& gps, CVehicleBase& vehicle);
void AddTemperatures(const _tagGPSVehicleGps& gps, CVehicleBase& vehicle,
                     const StatusReport& report);

// special_equipment.cc
void AddBusLoad(const _tagGPSVehicleGps& gps, CString& status);
void AddBusDoors(const _tagGPSVehicleGps& gps, CString& status);
// Load sensor, parking alarms, muck truck, remote control and long-standby devices.
void AddSpecialEquipment(const _tagGPSVehicleGps& gps, const StatusReport& report);

// alarm_word.cc; the vehicle may be null.
void AddAlarmWord(const _tagGPSVehicleGps& gps, CVehicleBase* vehicle, const StatusReport& report);

// video_alarms.cc
void AddVideoAlarms(const _tagGPSVehicleGps& gps, int channelCount, const StatusReport& report);

// active_safety.cc
void AddSafetyAlarms(const _tagGPSVehicleGps& gps, const StatusReport& report);

// media_status.cc
void AddMediaStatus(const _tagGPSVehicleGps& gps, const Reporter& reporter,
                    const StatusReport& report, CString& extra);

// tooltip_status.cc: the status of a tooltip. The device may be null.
void AddTooltipStatus(const _tagGPSVehicleGps& gps, CVehicleBase& vehicle, const Reporter& reporter,
                      bool track, const StatusReport& report, CString& extra);
// tooltip_status.cc: the driver's name, followed by the telephone number if there is one.
CString WithPhone(const CString& driver, const CString& phone);
// tooltip_status.cc: the number in the device's own record; only recorders have one.
CString DriverPhoneOf(const CDevBase& device);

}  // namespace merova
