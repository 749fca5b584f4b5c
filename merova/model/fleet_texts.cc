#include "merova/model/fleet_texts.h"

#include <string>

#include "common/encoding.h"
#include "common/language.h"
#include "common/paths.h"
#include "merova/model/device.h"
#include "merova/model/property_ids.h"
#include "merova/model/registry.h"
#include "merova/model/vehicle.h"
#include "merova/settings/code_texts.h"
#include "merova/settings/file_tools.h"
#include "merova/settings/host_callbacks.h"
#include "merova/settings/text_tools.h"
#include "records/field_text.h"

namespace {

// The detail mode in which a recording's alarm is a set of bits.
constexpr int kAlarmAsBits = 1;

// In the order in which they are listed; the inputs come last.
constexpr struct {
  int bit;
  TextId text;
} kRecordingAlarms[] = {
    {0, TextId{31004}},  {1, TextId{31013}},  {2, TextId{31026}},  {3, TextId{31005}},
    {4, TextId{31011}},  {5, TextId{31024}},  {6, TextId{31142}},  {7, TextId{84119}},
    {8, TextId{31072}},  {17, TextId{31172}}, {18, TextId{31173}}, {19, TextId{31174}},
    {20, TextId{31175}}, {21, TextId{31170}}, {22, TextId{31171}},
};
constexpr int kFirstInputBit = 9;
constexpr int kInputBits = 8;

bool HasBit(uint32_t bits, int bit) { return (bits >> (bit % 32) & 1) != 0; }

CVehicleFunc VehicleWith(const char* devIdno) {
  return CVehicleBaseMgr::GetInstance()->FindVehicleFromDev(devIdno);
}

CString RecordingAlarmList(CVehicleBase* vehicle, int bits) {
  constexpr WCHAR kSeparator[] = _T("; ");
  CString list;
  for (const auto& alarm : kRecordingAlarms) {
    if (HasBit(bits, alarm.bit)) AddStringStatus(list, Text(alarm.text), kSeparator);
  }
  for (int input = 0; vehicle != nullptr && input < kInputBits; ++input) {
    if (HasBit(bits, kFirstInputBit + input)) {
      AddStringStatus(list, vehicle->GetIOInName(input), kSeparator);
    }
  }
  return list;
}

}  // namespace

CString GetColorByDevIDNO(const char* devIdno) {
  const CVehicleFunc vehicle = VehicleWith(devIdno);
  return vehicle.IsValid() ? vehicle.GetDevStr(vehicle_text::kColor, 0) : CString();
}

CString GetChannelString(int deviceId, int channelMask) {
  const CDevFunc handle = CVehicleBaseMgr::GetInstance()->FindDvsDeviceByID(deviceId);
  if (!handle.IsValid()) return {};
  CDevBase& device = *handle.GetData();
  CString list;
  for (int channel = 0, count = device.GetChnCount(); channel < count; ++channel) {
    if (HasBit(channelMask, channel)) AddStringStatus(list, device.GetChnName(channel), _T(","));
  }
  return list;
}

int GetDevAndChnName(LPCWSTR devIdno, int channel, CString& device, CString& channelName) {
  const CVehicleFunc vehicle = VehicleWith(WStringToUtf8(devIdno).c_str());
  if (!vehicle.IsValid()) return 0;
  channelName = vehicle.GetData()->GetChnName(channel);
  device = vehicle.GetData()->GetDevIDNO();
  return 1;
}

CString GetFileTypeEx(CVehicleBase* vehicle, int type, int alarm, int detailMode) {
  CString details;
  if (type == recording_type::kAlarm && alarm != 0) {
    details = detailMode == kAlarmAsBits
                  ? RecordingAlarmList(vehicle, alarm)
                  : FormatAlarmString(vehicle != nullptr ? vehicle->GetMainDevID() : 0, alarm, 0);
  }
  return details.IsEmpty() ? GetFileType(type) : details;
}

CString GetDownFilePath(LPCWSTR root, const _tagGPSFile* file) {
  if (file == nullptr) return {};
  const std::string devIdno(FieldText(file->devIdno));
  const CVehicleFunc vehicle = VehicleWith(devIdno.c_str());
  const CString idno = AnsiStringToWString(devIdno);
  const CString name = vehicle.IsValid() ? vehicle.GetData()->GetVehiName() : idno;
  CString folder = Formatted(_T("%s%s(%s)\\%04d-%02d-%02d\\"), root, merova::SafeFileName(name),
                             merova::SafeFileName(idno), file->year, file->month, file->day);
  CreateMultiDirectory(folder.str());
  return folder;
}
