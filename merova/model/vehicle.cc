// A vehicle's record, and the plain values that the host stores with it.

#include "merova/model/vehicle.h"

#include <cstddef>

#include "merova/model/device.h"
#include "merova/model/record_fields.h"
#include "merova/settings/server_version.h"

using merova::TextField;

namespace {

void CopyField(std::span<char> to, TextField from) { FillField(to, FieldText(from)); }

template <class From>
void CopyNames(std::span<char[16]> to, const From& from) {
  for (size_t i = 0; i < std::size(from); ++i) CopyField(to[i], from[i]);
}

// The long name starts in a short field and runs on over those behind it.
TextField LongNameOf(const _tagGPSDEVDevInfo& older) {
  const TextField whole(reinterpret_cast<const char*>(&older), sizeof(older));
  return whole.subspan(offsetof(_tagGPSDEVDevInfo, infoText6));
}

void ConvertRecorder(const _tagGPSDEVDevInfo& older, MdvrDetails& details) {
  details.inputCount = older.inputCount;
  details.sensorCount = older.sensorCount;
  CopyNames(details.channelNames, older.channelNames);
  CopyNames(details.inputNames1To8, older.inputNames1To8);
  CopyNames(details.inputNames9To12, older.inputNames9To12);
  CopyNames(details.sensorNames1To4, older.sensorNames1To4);
  CopyField(details.infoText1, older.infoText1);
  CopyField(details.infoText2, older.infoText2);
  CopyField(details.infoText3, older.infoText3);
  CopyField(details.infoText4, older.infoText4);
  CopyField(details.infoText5, older.infoText5);
  CopyField(details.infoText6, older.infoText6);
  CopyField(details.infoText7, older.infoText7);
  CopyField(details.infoText7Tail, older.infoText2);
}

void ConvertVideoServer(const _tagGPSDEVDevInfo& older, DeviceDetails& details) {
  const std::span inputNames(details.dvs.inputNames);
  CopyNames(details.dvs.channelNames, older.channelNames);
  CopyNames(inputNames, older.inputNames1To8);
  CopyNames(inputNames.subspan(std::size(older.inputNames1To8)), older.inputNames9To12);
  CopyNames(details.dvs.sensorNames, older.sensorNames1To4);
  CopyField(details.mdvr.infoText1, older.infoText1);
  CopyField(details.mdvr.infoText2, older.infoText2);
}

void Convert(const _tagGPSDEVDevInfo& older, _tagGPSDevInfo& record) {
  CopyField(record.name, older.devIdno);
  CopyField(record.extText, older.extText);
  CopyField(record.longName, LongNameOf(older));
  record.kind = older.kind;
  record.channelCount = older.channelCount;
  record.attributeByte = older.attributeByte;
  record.groupId = older.groupId;
  record.carried1 = older.carried1;
  record.carried2 = older.carried2;
  record.term = older.term;
  if (older.kind == vehicle_kind::kMdvr) ConvertRecorder(older, record.details.mdvr);
  if (older.kind == vehicle_kind::kDvs) ConvertVideoServer(older, record.details);
}

}  // namespace

IMPLEMENT_DYNAMIC(CVehicleBase, CObject)

CVehicleBase::~CVehicleBase() { ClearDevice(); }

void CVehicleBase::SetDevInfo(const _tagGPSDevInfo* record) {
  if (record == nullptr) return;
  const CAutoLock guard(&lock_);
  record_ = *record;
  status_.UpdateValidity(&record_);
  for (CDevBase* device : devices_) device->UpdateValidity(&record_);
  RebuildIDNOName();
  ClearVehicleLongStr();
}

void CVehicleBase::UpdateDevInfo(const _tagGPSDEVDevInfo* older) {
  if (older == nullptr) return;
  const CAutoLock guard(&lock_);
  _tagGPSDevInfo record = record_;
  Convert(*older, record);
  SetDevInfo(&record);
}

// A name that fills all but the last byte of its field continues in the long name.
void CVehicleBase::RebuildIDNOName() {
  constexpr size_t kHeadLength = sizeof(record_.idno) - 1;
  const std::string_view tail = FieldText(record_.longName);
  std::string key(FieldText(tail.empty() || IsSvrVerV7() ? record_.idno : record_.name));
  if (!tail.empty() && key.size() >= kHeadLength) key.erase(kHeadLength).append(tail);
  // Left alone when it stays the same, since another thread may hold a pointer to it.
  if (key != key_) SetFieldText(key_, key);
}

std::string CVehicleBase::CopyKey() const {
  const CAutoLock guard(&lock_);
  return key_;
}

void CVehicleBase::CopyFrom(const CVehicleBase* other) {
  if (other == nullptr) return;
  const _tagGPSDevInfo record = other->Read(other->record_);
  const _GPSVehicleState state = other->CopyRunning();
  SetDevInfo(&record);
  SetOnline(other->IsOnline());
  UpdateVehiRunning(&state, 1);
  Write(noDiskRun_, other->Read(other->noDiskRun_));
}

int CVehicleBase::GetID() const { return Read(record_.id); }
int CVehicleBase::GetChnCount() const { return Read(record_.channelCount); }
int CVehicleBase::GetVehiAttr() const { return Read(record_.attribute); }
int CVehicleBase::GetVehiAttrByte() const { return Read(record_.attributeByte); }
int CVehicleBase::GetIOInCount() const { return Read(record_.details.mdvr.inputCount); }
int CVehicleBase::GetTempSensorCount() const { return Read(record_.details.mdvr.sensorCount); }
int CVehicleBase::GetServiceState() const { return Read(record_.serviceState); }
int CVehicleBase::GetGroup() const { return Read(record_.groupId); }
void CVehicleBase::SetGroup(int groupId) { Write(record_.groupId, groupId); }

void CVehicleBase::SetProtocol(int protocol) {
  Write(record_.protocol, static_cast<uint8_t>(protocol));
}

void CVehicleBase::SetVehiFixGPS(int value1, int value2, int value3, int value4) {
  const CAutoLock guard(&lock_);
  merova::SetFixedPosition(record_, value1, value2, value3, value4);
}

CString CVehicleBase::GetEleDeclaration() const { return Read(declaration_); }
CString CVehicleBase::GetDriverNameEx() const { return Read(driverName_); }
CString CVehicleBase::GetDriverID() const { return Read(driverId_); }
CString CVehicleBase::GetLicense() const { return Read(license_); }
CString CVehicleBase::GetOrgName() const { return Read(organisation_); }
void CVehicleBase::SetEleDeclaration(TextArg text) { Write(declaration_, CString(text)); }
void CVehicleBase::SetDriverNameEx(TextArg text) { Write(driverName_, CString(text)); }
void CVehicleBase::SetDriverID(TextArg text) { Write(driverId_, CString(text)); }
void CVehicleBase::SetLicense(TextArg text) { Write(license_, CString(text)); }
void CVehicleBase::SetOrgName(TextArg text) { Write(organisation_, CString(text)); }

_tagGPSVehicleStateExDataAlarm CVehicleBase::GetGPSVehicleStateExData() const {
  const CAutoLock guard(&lock_);
  return alarmDetails_ ? *alarmDetails_ : _tagGPSVehicleStateExDataAlarm{};
}

void CVehicleBase::SetGPSVehicleStateExData(const _tagGPSVehicleStateExDataAlarm& data) {
  Write(alarmDetails_, std::make_unique<_tagGPSVehicleStateExDataAlarm>(data));
}
