#include "merova/model/device_handle.h"

#include <utility>

#include "merova/model/device.h"

CDevFunc::CDevFunc(CDevBase* device) : device_(CRefCount::Retain(device)) {}
CDevFunc::CDevFunc(const CDevFunc& other) : CDevFunc(other.device_) {}
CDevFunc::CDevFunc(CDevFunc&& other) noexcept : device_(std::exchange(other.device_, nullptr)) {}
CDevFunc::~CDevFunc() { ReleaseData(); }

CDevFunc& CDevFunc::operator=(CDevBase* device) { return *this = CDevFunc(device); }
CDevFunc& CDevFunc::operator=(const CDevFunc& other) {
  if (this != &other) *this = other.device_;
  return *this;
}
CDevFunc& CDevFunc::operator=(CDevFunc&& other) noexcept {
  CDevBase* previous = std::exchange(device_, std::exchange(other.device_, nullptr));
  CRefCount::Release(previous);
  return *this;
}

void CDevFunc::ReleaseData() { CRefCount::Release(device_); }
CDevBase* CDevFunc::GetData() const { return device_; }
int CDevFunc::IsValid() const { return device_ != nullptr; }

bool CDevFunc::IsExistMoudleChn(unsigned number) const {
  return device_ && device_->IsExistMoudleChn(number);
}

bool CDevFunc::IsExistMoudleIOIn(unsigned number) const {
  return device_ && device_->IsExistMoudleIOIn(number);
}

bool CDevFunc::IsExistMoudleIOOut(unsigned number) const {
  return device_ && device_->IsExistMoudleIOOut(number);
}

bool CDevFunc::IsExistMoudleOilExpand100() const {
  return device_ && device_->IsExistMoudleOilExpand100();
}

int CDevFunc::GetID() const { return device_ ? device_->GetID() : 0; }

const char* CDevFunc::GetDevIDNOForChar() const {
  return device_ ? device_->GetDevIDNOForChar() : nullptr;
}

const char* CDevFunc::GetIDNOForChar() const {
  return device_ ? device_->GetIDNOForChar() : nullptr;
}

const char* CDevFunc::GetSimForChar() const { return device_ ? device_->GetSimForChar() : nullptr; }

void CDevFunc::SetDevRelationInfo(const _tagGPSVehiDevRelation* relation) {
  if (device_) device_->SetDevRelationInfo(relation);
}

const _tagGPSVehiDevRelation* CDevFunc::GetDevRelationInfo() const {
  return device_ ? device_->GetDevRelationInfo() : nullptr;
}

void CDevFunc::UpdateDevInfo(const _tagGPSDEVDevInfo* /*older*/) {}

void CDevFunc::SetDevVehicleHandle(CVehicleBase* vehicle) {
  if (device_) device_->SetDevVehicleHandle(vehicle);
}

CVehicleBase* CDevFunc::GetDevVehicleHandle() const {
  return device_ ? device_->GetDevVehicleHandle() : nullptr;
}

int CDevFunc::UpdateVehiRunning(const _GPSVehicleState* state, int checkTime) {
  return device_ ? device_->UpdateVehiRunning(state, checkTime) : 0;
}

const _GPSVehicleState* CDevFunc::GetVehiRunning() const {
  return device_ ? device_->GetVehiRunning() : nullptr;
}

const _GPSVehicleState* CDevFunc::GetVehiInitialStatus() const {
  return device_ ? device_->GetVehiInitialStatus() : nullptr;
}

const _tagGPSVehicleGps& CDevFunc::GetVehiGps() const {
  return device_ ? device_->GetVehiGps() : merova::kZeroGps;
}

const _tagGPSVehicleGpsNew& CDevFunc::GetVehiGpsNew() const { return GetVehiGps(); }

void CDevFunc::SetUpdateVehiRunning(int unused) {
  if (device_) device_->SetUpdateVehiRunning(unused);
}

void CDevFunc::SetVehiFixGPS(int value1, int value2, int value3, int value4) {
  if (device_) device_->SetVehiFixGPS(value1, value2, value3, value4);
}

void CDevFunc::SetOnline(int online) {
  if (device_) device_->SetOnline(online);
}

int CDevFunc::IsDiskAlarm(CString& text) const { return device_ ? device_->IsDiskAlarm(text) : 0; }

int CDevFunc::GetLostInfo(_tagGPSTime& time, int& seconds) const {
  return device_ ? device_->GetLostInfo(time, seconds) : 0;
}

int CDevFunc::GetLostInfoEx(_tagGPSTime& time, int& seconds, int minutes) const {
  return device_ ? device_->GetLostInfoEx(time, seconds, minutes) : 0;
}

int CDevFunc::GetConstsStatus() const { return device_ ? device_->GetConstsStatus() : 0; }

void CDevFunc::SetIPPort(int ip, int port) {
  if (device_) device_->SetIPPort(ip, port);
}

void CDevFunc::SetAlarm(int alarm) {
  if (device_) device_->SetAlarm(alarm);
}

void CDevFunc::SetFactoryType(char type) {
  if (device_) device_->SetFactoryType(type);
}

void CDevFunc::SetFactoryDevType(char type) {
  if (device_) device_->SetFactoryDevType(type);
}

void CDevFunc::SetProtocol(int protocol) {
  if (device_) device_->SetProtocol(protocol);
}

void CDevFunc::SetExtendedProtocol(int protocol) {
  if (device_) device_->SetExtendedProtocol(protocol);
}

void CDevFunc::SetLoginType(int type) {
  if (device_) device_->SetLoginType(type);
}

void CDevFunc::SetDiskType(char type) {
  if (device_) device_->SetDiskType(type);
}

void CDevFunc::SetFlowStatus(int status) {
  if (device_) device_->SetFlowStatus(status);
}

void CDevFunc::SetPTZStatus(int command, int bit) {
  if (device_) device_->SetPTZStatus(command, bit);
}

int CDevFunc::GetPTZStatus(int mask, int bit) const {
  return device_ ? device_->GetPTZStatus(mask, bit) : 0;
}

int CDevFunc::IsEnableOpenVedio(int& reason) const {
  return device_ ? device_->IsEnableOpenVedio(reason) : 0;
}

int CDevFunc::GetRealChn(int number) const { return device_ ? device_->GetRealChn(number) : 0; }

int CDevFunc::IsChannelStatus(int index) const {
  return device_ ? device_->IsChannelStatus(index) : 0;
}

int CDevFunc::IsChannelPTZStatus(int index) const {
  return device_ ? device_->IsChannelPTZStatus(index) : 0;
}
