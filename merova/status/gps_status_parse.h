// CGPSStatusParse turns one status record into display texts in the user's language.
//
// A parser is a pointer to a record that it neither owns nor changes; build one on the stack where
// it is needed. The record must outlive it and stay as it is while a text is made. It runs on the
// caller's thread and takes no lock of its own.
//
// Outputs are appended to, with "," or ", " between the texts, unless a member says otherwise:
//   status  the states of the vehicle, and the alarms that the user has shielded
//   alarm   the alarms
//   extra   values: height, satellites, inputs, video loss, recording
// With `stop` set, a member only finds out whether there is an alarm: it skips most other texts
// and returns as soon as `alarm` is not empty.
//
// A member that needs a device or a vehicle gives nothing (an empty text, or 0) for a null one.
// Only the tooltips are HTML; everything else is plain text, but for a "</br>" that breaks a long
// list of channels.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"
#include "records/vehicle_gps.h"

class CDevBase;
class CDevDvs;
class CDevMDVR;
class CVehicleBase;
using CDevMoblie = CDevBase;

// Results of CGPSStatusParse::SGetDevStatus.
namespace device_status {
inline constexpr int kMoving = 1;
inline constexpr int kOffline = 2;
inline constexpr int kAlarm = 3;
inline constexpr int kStoppedAccOn = 4;
inline constexpr int kStoppedAccOff = 5;
inline constexpr int kNoPosition = 6;
}  // namespace device_status

// CGPSStatusParse::IsValidGPS and IsValidLastGPS without a parser.
MEROVA_API int IsValidGPSState(const _tagGPSVehicleGps* gps);
MEROVA_API int IsValidLastGPSState(const _tagGPSVehicleGps* gps);

class MEROVA_API CGPSStatusParse {
 public:
  CGPSStatusParse(const _tagGPSVehicleGps& gps) : gps_(&gps) {}
  // Null stands for a record of zeros.
  CGPSStatusParse(const _tagGPSVehicleGps* gps);

  // Predicates: 1 or 0.

  // The fix flag is set and neither coordinate is 0.
  int IsValidGPS() const;
  // The position is the last known one, not a current fix.
  int IsValidLastGPS() const;
  // The position is valid and current.
  int RegetValidStatus() const;
  int IsStopAndAccOn() const;
  int IsStopAndAccOff() const;
  // The device is on a metered mobile network.
  int IsTollNetwork() const;
  // The device has an alarm that the user has not shielded.
  int IsAlarmStatus(CDevBase* device) const;
  // One of `device_status`. Whether there is an alarm is for the caller to say.
  int SGetDevStatus(int inAlarm, CDevBase* device) const;
  int SGetDevStatusNoOnline(int inAlarm) const;

  // Single values. Distances and speeds are in the user's unit.

  CString FormatGpsTime() const;
  CString FormatLiCheng2String() const;  // mileage
  CString FormatHeight2String() const;
  CString FormatSatellites2String() const;
  CString FormaCountPeopeleString() const;  // passengers; empty without OBD data
  // Fuel. With `raw` set the reading counts whole units, else hundredths.
  CString FormatYouliang2String(int raw) const;
  CString FormatSpeed2String() const;
  CString GetRecorderSpeed() const;
  // The sector 0 to 7 from north, or the degrees when direction calibration is off.
  int GetGpsDirection() const;
  CString FormatDirection2String() const;
  CString FormatGpsSpeedAndDirection() const;
  CString GetLang() const;  // longitude
  CString GetLat() const;
  CString GetLangType() const;  // hemisphere
  CString GetLatType() const;
  // Latitude first; only a valid and current position is shown.
  CString FormatGPSToStr() const;
  // Latitude first as well; a position is shown whether valid and current or not, unless one of
  // its coordinates is 0.
  CString FormatGPSToStrEx() const;
  // The address when it is known. Otherwise the coordinates, and a lookup is queued.
  CString GetAddressStr() const;
  CString FormatOBD2String() const;  // empty without OBD data
  CString GetNetWorkStatus() const;
  // Speed, height and the states of the regional status word.
  CString FormatSubiaoStatus() const;

  // Composers. They store the data-flow state in the device and the input state in its vehicle.

  // All texts of a device, by the composer that fits its kind. The device may be null.
  void FormatStatus2String(CDevBase* device, CString& status, CString& alarm, CString& extra,
                           int showTemperature, int stop) const;
  // Video recorders and GPS terminals. On a vehicle with several devices, the media texts come
  // from its video device's record and the base texts from the other's. The device may be null.
  void FormatMDVRStatus2Str(CDevBase* device, CString& status, CString& alarm, CString& extra,
                            int showTemperature, int stop) const;
  // The same for a device that a person carries.
  void FormatPeopleStatus2Str(CDevBase* device, CString& status, CString& alarm, CString& extra,
                              int showTemperature, int stop) const;
  // Mobile terminals. The device may be null.
  void FormatMobileStatus2Str(CDevMoblie* device, CString& status, CString& alarm) const;
  // From this record alone, whatever other devices the vehicle has.
  void FormatMDVRStatus2StrEx(CDevBase* device, CString& status, CString& alarm,
                              CString& extra) const;
  // FormatMDVRStatus2StrEx, but nothing for a mobile terminal.
  void FormatDevStatus2Str(CDevBase* device, CString& status, CString& alarm, CString& extra) const;

  // Base status.

  // Everything but disks, signal, inputs and channels. The device may be null.
  void GetBaseStatusInfo(CDevBase* device, CString& status, CString& alarm, CString& extra,
                         int showTemperature, int stop) const;
  void GetACCStatus(int unused, CString& status) const;
  void GetGPSStatus(CString& status) const;
  // Parking and stop times, or the speed alarm.
  void GetSpeedStatus(CString& status, CString& alarm) const;
  void GetDirectionStatus(CString& status) const;
  void GetRunStatus(CString& status) const;
  void GetEncipherStatus(CString& status) const;
  void GetOilStatus(CString& status) const;
  void GetElectricStatus(CString& status) const;
  void GetVehiDoorStatus(CString& status) const;
  // Data-flow warnings and alarms. 1 when there is such an alarm.
  int FormatFlowStatusEx(CString& status, CString& alarm) const;
  int FormatFlowStatus(CString& out) const;
  // Replaces `name` and `value`. Sensors count from 0.
  void FormatTemperatureStr(CVehicleBase* vehicle, int sensor, CString& name, CString& value) const;
  void FormatTemperatureInfo(CVehicleBase* vehicle, CString& status) const;
  // The alarm word and the platform's alarms, with the details kept in the device's vehicle. The
  // device may be null.
  void AnalyseAlarmStatus(CDevBase* device, CString& status, CString& alarm, int stop) const;
  // Fence alarms are part of the alarm word, so this adds nothing.
  void GetMapFenceStatus(CString& alarm) const;

  // States of car trackers. Other devices use their flags differently, so no composer shows them.

  void GetPowerDownStatus(CString& out) const;
  void GetCarDoorStatus(CString& out) const;
  void GetCarZoneStatus(CString& out) const;
  void GetCarBatteryStatus(CString& out) const;
  void GetCarEngineStatus(CString& out) const;

  // Disks, signal, inputs and video.

  void GetMediaStatusInfo(CDevBase* device, CString& status, CString& alarm, CString& extra,
                          int unused, int stop) const;
  // Sets `diskAlarm` to 1 for a disk in alarm and never clears it. Without a vehicle, a missing
  // disk is an alarm at once.
  void GetHDDStatus(CString& status, CString& alarm, short diskType, CVehicleBase* vehicle,
                    int& diskAlarm) const;
  // 1 when a disk of the vehicle's video device is in alarm.
  int ParseIsDiskAlarm(CVehicleBase* vehicle, CString& alarm) const;
  void Get3GSingal(CString& status) const;
  // Disks and signal of a vehicle that has a video device, from the parser's own record.
  void Format3GAndHDDStatus2Str(const _tagGPSVehicleGps& unused, CVehicleBase* vehicle,
                                CString& status, CString& alarm) const;
  // Active inputs, and alarms for inputs that have not changed for too long.
  void GetIOStatus(CVehicleBase* vehicle, CString& out, CString& alarm) const;
  void GetVideoLostStatus(CVehicleBase* vehicle, CString& out) const;
  int IsVideoLost(CVehicleBase* vehicle) const;
  // With `namesOnly` set, only the bare names of the channels that fail to record, to `alarm`.
  void GetRecordStatus(CVehicleBase* vehicle, CString& out, CString& alarm, int namesOnly) const;
  // Adds the names of the channels that fail to record. 1 when `names` is not empty afterwards.
  int ParseIsNoRecord(CVehicleBase* vehicle, CString& names) const;
  // The driver and the fuel reading of a video recorder.
  CString FormatDevOtherStatus(CDevBase* device) const;

  // JT/T 1078 video alarms and active safety.

  void GetVideo1078Status(CString& status, CString& alarm, int channelCount, int stop) const;
  int IsVideo1078Lost() const;
  int IsVideo1078Mask() const;
  int IsVideo1078OtherAlarm() const;
  // There is a storage fault that the user's disk shields do not cover.
  int IsVideo1078DiskError() const;
  // Names all faulty units, shielded or not, when IsVideo1078DiskError holds.
  CString GetVideo1078DiskError() const;
  void GetSB1078Status(CString& status, CString& alarm, int stop) const;

  // Pieces of the tooltips, as plain text. With `track` set, the record is a point of a stored
  // track and not the device's newest state.

  void GetVehicleGpsStatus(CVehicleBase* vehicle, CDevBase* device, int track, CString& status,
                           CString& alarm, CString& extra, CString& unused1, CString& unused2,
                           CString& unused3) const;
  // Puts the online or offline text in front, without a separator.
  void FormatOnlineStatus(CString& status, int online) const;
  void FormatNetworkStatus(CDevBase* device, CString& status) const;
  // Replaces `out`.
  void FormatRideStatus2Str(CString& out) const;
  // Returns `info` after adding to it.
  CString GetDriverInfoEx(CDevBase* device, CString& info) const;

  // Tooltips: HTML, in which all names, addresses and driver texts are escaped.
  // `trackMileage` is in km; with `singleMileage` set it is shown without the odometer reading.

  // The tooltip that fits the device's kind.
  CString GetVehicleRunningStaus(CDevBase* device, int track, float trackMileage, int singleMileage,
                                 const CString& trackAddress) const;
  // This and the next are empty for a device that belongs to no vehicle.
  CString GetMDVRRunningStatus(CDevMDVR* device, int track, float trackMileage, int singleMileage,
                               const CString& trackAddress) const;
  CString GetPeopleRunningStatus(CDevMDVR* device, int track, float trackMileage, int singleMileage,
                                 const CString& trackAddress) const;
  CString GetDVRRunningStatus(CDevDvs* device, int unused) const;
  CString GetMoblieRunningStatus(CDevMoblie* device, int unused) const;

 private:
  const _tagGPSVehicleGps* gps_;
};
