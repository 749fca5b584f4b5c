#include "merova/model/vehicle_handle.h"

#include <utility>

#include "merova/model/vehicle.h"
#include "merova/settings/exported_array.h"

namespace {

bool AnyPropertyIs(bool set, const CVehicleFunc& vehicle, const int* ids, int count) {
  for (int i = 0; ids != nullptr && i < count; ++i) {
    if (ids[i] != 0 && (vehicle.GetDevInt(ids[i]) != 0) == set) return true;
  }
  return false;
}

}  // namespace

CVehicleFunc::CVehicleFunc(CVehicleBase* vehicle) : vehicle_(CRefCount::Retain(vehicle)) {}
CVehicleFunc::CVehicleFunc(const CVehicleFunc& other) : CVehicleFunc(other.vehicle_) {}
CVehicleFunc::CVehicleFunc(CVehicleFunc&& other) noexcept
    : vehicle_(std::exchange(other.vehicle_, nullptr)) {}
CVehicleFunc::~CVehicleFunc() { ReleaseData(); }

CVehicleFunc& CVehicleFunc::operator=(CVehicleBase* vehicle) {
  return *this = CVehicleFunc(vehicle);
}
CVehicleFunc& CVehicleFunc::operator=(const CVehicleFunc& other) {
  if (this != &other) *this = other.vehicle_;
  return *this;
}
CVehicleFunc& CVehicleFunc::operator=(CVehicleFunc&& other) noexcept {
  CVehicleBase* previous = std::exchange(vehicle_, std::exchange(other.vehicle_, nullptr));
  CRefCount::Release(previous);
  return *this;
}

void CVehicleFunc::ReleaseData() { CRefCount::Release(vehicle_); }
CVehicleBase* CVehicleFunc::GetData() const { return vehicle_; }
int CVehicleFunc::IsValid() const { return vehicle_ != nullptr; }

void CVehicleFunc::GetConstsStatus(int& state, int& days) const {
  if (vehicle_) vehicle_->GetConstsStatus(state, days);
}

int CVehicleFunc::IsExistStr(TextArg pattern, int id, LONG_PTR index) const {
  return pattern.empty() || GetDevStr(id, index).Find(pattern) >= 0;
}

int CVehicleFunc::IsExistLowerStr(TextArg pattern, int id, LONG_PTR index) const {
  return pattern.empty() || GetDevStr(id, index).MakeLower().Find(pattern) >= 0;
}

int CVehicleFunc::IsExistUpperStr(TextArg pattern, int id, LONG_PTR index) const {
  return pattern.empty() || GetDevStr(id, index).MakeUpper().Find(pattern) >= 0;
}

int CVehicleFunc::CheckMutliParamExistZero(const int* ids, int count) const {
  return AnyPropertyIs(false, *this, ids, count);
}

int CVehicleFunc::CheckMutliParamExistNonZero(const int* ids, int count) const {
  return AnyPropertyIs(true, *this, ids, count);
}

int CVehicleFunc::GetID() const { return vehicle_ ? vehicle_->GetID() : 0; }

const char* CVehicleFunc::GetVehicleIDNOForChar() const {
  return vehicle_ ? vehicle_->GetVehicleIDNOForChar() : nullptr;
}

const char* CVehicleFunc::GetVehiIDNO() const { return GetVehicleIDNOForChar(); }

const _tagGPSDevInfo* CVehicleFunc::GetDeviceInfo() const {
  return vehicle_ ? vehicle_->GetDeviceInfo() : nullptr;
}

void CVehicleFunc::SetDevInfo(const _tagGPSDevInfo* record) {
  if (vehicle_) vehicle_->SetDevInfo(record);
}

void CVehicleFunc::UpdateDevInfo(const _tagGPSDEVDevInfo* older) {
  if (vehicle_) vehicle_->UpdateDevInfo(older);
}

void CVehicleFunc::SetOnline(int online) {
  if (vehicle_) vehicle_->SetOnline(online);
}

void CVehicleFunc::SetGroup(int groupId) {
  if (vehicle_) vehicle_->SetGroup(groupId);
}

void CVehicleFunc::SetProtocol(int protocol) {
  if (vehicle_) vehicle_->SetProtocol(protocol);
}

int CVehicleFunc::UpdateVehiRunning(const _GPSVehicleState* state, int checkTime) {
  return vehicle_ ? vehicle_->UpdateVehiRunning(state, checkTime) : 0;
}

const _GPSVehicleState* CVehicleFunc::GetVehiRunning() const {
  return vehicle_ ? vehicle_->GetVehiRunning() : nullptr;
}

const _GPSVehicleState* CVehicleFunc::GetVehiInitialStatus() const {
  return vehicle_ ? vehicle_->GetVehiInitialStatus() : nullptr;
}

const _tagGPSVehicleGps& CVehicleFunc::GetVehiGps() const {
  return vehicle_ ? vehicle_->GetVehiGps() : merova::kZeroGps;
}

const _tagGPSVehicleGpsNew& CVehicleFunc::GetVehiGpsNew() const { return GetVehiGps(); }

int CVehicleFunc::GetVehiMapRunning(_GPSVehicleState* state) const {
  return vehicle_ ? vehicle_->GetVehiMapRunning(state) : 0;
}

_tagGPSTime CVehicleFunc::GetVehiTime() const {
  return vehicle_ ? vehicle_->GetVehiTime() : _tagGPSTime();
}

void CVehicleFunc::SetUpdateVehiRunning(int unused) {
  if (vehicle_) vehicle_->SetUpdateVehiRunning(unused);
}

void CVehicleFunc::SetVehiFixGPS(int value1, int value2, int value3, int value4) {
  if (vehicle_) vehicle_->SetVehiFixGPS(value1, value2, value3, value4);
}

int CVehicleFunc::IsEnableGPS(const _GPSVehicleState& state) const {
  return vehicle_ ? vehicle_->IsEnableGPS(state) : 0;
}

void CVehicleFunc::SetGPSAddress(TextArg address) {
  if (vehicle_) vehicle_->SetGPSAddress(address);
}

void CVehicleFunc::SetGPSCity(TextArg city) {
  if (vehicle_) vehicle_->SetGPSCity(city);
}

void CVehicleFunc::SetParseAddressState(int state) {
  if (vehicle_) vehicle_->SetParseAddressState(state);
}

void CVehicleFunc::SetParseAddressSuc(int succeeded) {
  if (vehicle_) vehicle_->SetParseAddressSuc(succeeded);
}

void CVehicleFunc::SetParseAddressGps(int longitude, int latitude) {
  if (vehicle_) vehicle_->SetParseAddressGps(longitude, latitude);
}

int CVehicleFunc::IsParseAddressGpsSame(int longitude, int latitude) const {
  return vehicle_ ? vehicle_->IsParseAddressGpsSame(longitude, latitude) : 0;
}

int CVehicleFunc::IsDiskAlarm(CString& text) const {
  return vehicle_ ? vehicle_->IsDiskAlarm(text) : 0;
}

int CVehicleFunc::IsNoRecord(CString& text) const {
  return vehicle_ ? vehicle_->IsNoRecord(text) : 0;
}

int CVehicleFunc::GetLostInfo(_tagGPSTime& time, int& seconds) const {
  return vehicle_ ? vehicle_->GetLostInfo(time, seconds) : 0;
}

void CVehicleFunc::FormatCostsStatus(CString& text) const {
  if (vehicle_) vehicle_->FormatCostsStatus(text);
}

void CVehicleFunc::SetAlarm(int alarm) {
  if (vehicle_) vehicle_->SetAlarm(alarm);
}

void CVehicleFunc::SetEleDeclaration(TextArg text) {
  if (vehicle_) vehicle_->SetEleDeclaration(text);
}

void CVehicleFunc::SetDriverNameEx(TextArg text) {
  if (vehicle_) vehicle_->SetDriverNameEx(text);
}

void CVehicleFunc::SetDriverID(TextArg text) {
  if (vehicle_) vehicle_->SetDriverID(text);
}

void CVehicleFunc::SetLicense(TextArg text) {
  if (vehicle_) vehicle_->SetLicense(text);
}

void CVehicleFunc::SetOrgName(TextArg text) {
  if (vehicle_) vehicle_->SetOrgName(text);
}

_tagGPSVehicleStateExDataAlarm CVehicleFunc::GetGPSVehicleStateExData() const {
  return vehicle_ ? vehicle_->GetGPSVehicleStateExData() : _tagGPSVehicleStateExDataAlarm();
}

void CVehicleFunc::SetGPSVehicleStateExData(const _tagGPSVehicleStateExDataAlarm& data) {
  if (vehicle_) vehicle_->SetGPSVehicleStateExData(data);
}

void CVehicleFunc::SetVehiState(int state) {
  if (vehicle_) vehicle_->SetVehiState(state);
}

void CVehicleFunc::SetIOStatusAlarm(int alarm) {
  if (vehicle_) vehicle_->SetIOStatusAlarm(alarm);
}

void CVehicleFunc::SetMonthOnlineStatus(int status) {
  if (vehicle_) vehicle_->SetMonthOnlineStatus(status);
}

void CVehicleFunc::SetVehicleLongStr(int key, const char* text) {
  if (vehicle_) vehicle_->SetVehicleLongStr(key, text);
}

CString CVehicleFunc::GetLinesOperation() const {
  return vehicle_ ? vehicle_->GetLinesOperation() : CString();
}

int CVehicleFunc::GetInstallFlag() const { return vehicle_ ? vehicle_->GetInstallFlag() : 0; }

void CVehicleFunc::SetInstallFlag(int flags) {
  if (vehicle_) vehicle_->SetInstallFlag(flags);
}

void CVehicleFunc::AddDevice(CDevBase* device) {
  if (vehicle_) vehicle_->AddDevice(device);
}

void CVehicleFunc::ClearDevice() {
  if (vehicle_) vehicle_->ClearDevice();
}

void CVehicleFunc::GetDevList(CDevBase*** devices, int& count) const {
  if (vehicle_) merova::ExportArray(vehicle_->GetDevList(), devices, count);
}

void CVehicleFunc::GetDevTTS(CDevBase*** devices, int& count) const {
  if (vehicle_) merova::ExportArray(vehicle_->GetDevTTS(), devices, count);
}

void CVehicleFunc::GetAllDevIDNO(_tagGPSDeviceIDNO** idnos, int& count) const {
  if (vehicle_) vehicle_->GetAllDevIDNO(idnos, count);
}

CDevFunc CVehicleFunc::GetDevice(const char* idno) const {
  return vehicle_ ? vehicle_->Hold(&CVehicleBase::GetDevice, idno) : CDevFunc();
}

CDevFunc CVehicleFunc::GetOtherInTwoDev(const CDevBase* device) const {
  return vehicle_ ? vehicle_->Hold(&CVehicleBase::GetOtherInTwoDev, device) : CDevFunc();
}

const char* CVehicleFunc::GetMainDevIDNO() const {
  return vehicle_ ? vehicle_->GetMainDevIDNO() : nullptr;
}

int CVehicleFunc::IsExistMoudleChn(unsigned position) const {
  return vehicle_ ? vehicle_->IsExistMoudleChn(position) : 0;
}

int CVehicleFunc::IsExistMoudleIOIn(unsigned number) const {
  return vehicle_ ? vehicle_->IsExistMoudleIOIn(number) : 0;
}

int CVehicleFunc::IsExistMoudleIOOut(unsigned number) const {
  return vehicle_ ? vehicle_->IsExistMoudleIOOut(number) : 0;
}

int CVehicleFunc::IsEnableOpenVedio(int& reason) const {
  return vehicle_ ? vehicle_->IsEnableOpenVedio(reason) : 0;
}

int CVehicleFunc::IsChannelStatus(int index) const {
  return vehicle_ ? vehicle_->IsChannelStatus(index) : 0;
}

int CVehicleFunc::IsChannelPTZStatus(int index) const {
  return vehicle_ ? vehicle_->IsChannelPTZStatus(index) : 0;
}
