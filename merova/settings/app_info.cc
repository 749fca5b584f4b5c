#include "merova/settings/app_info.h"

#include "common/encoding.h"
#include "merova/settings/deployment.h"
#include "merova/settings/variants.h"
#include "records/field_text.h"

namespace {

constexpr WCHAR kAdministratorName[] = _T("Querk");

// Null when the text is no developer's alias.
LPCWSTR DeveloperAddress(const CString& text) {
  for (const deployment::Alias& alias : deployment::kDeveloperAliases) {
    if (text == alias.name) return alias.address;
  }
  return nullptr;
}

// A developer may type only the last number of an address on the LAN. 0 for any other text.
int LanHostNumber(const CString& text) {
  const int number = text.GetLength() <= 3 ? platform::ToInt(text.view()) : 0;
  return number >= 1 && number <= 254 ? number : 0;
}

}  // namespace

CMgrAppInfo::CMgrAppInfo() = default;

CMgrAppInfo::~CMgrAppInfo() = default;

void CMgrAppInfo::SetLoginInfo(LPCWSTR directoryAddress, uint16_t port, LPCWSTR company,
                               LPCWSTR user, LPCWSTR password, LPCWSTR enteredAddress) {
  const CAutoLock guard(&lock_);
  directoryAddress_ = directoryAddress;
  directoryPort_ = port;
  company_ = company;
  user_ = user;
  password_ = password;
  enteredAddress_ = enteredAddress;
}

CString CMgrAppInfo::GetDirSvrIP(int resolved) const {
  const CAutoLock guard(&lock_);
  const std::string_view webAddress = FieldText(info_.webAddress);
  if (!webAddress.empty()) return AnsiStringToWString(webAddress);
  return resolved != 0 ? directoryAddress_ : enteredAddress_;
}

uint16_t CMgrAppInfo::GetDirSvrPort() const {
  const CAutoLock guard(&lock_);
  return directoryPort_;
}

CString CMgrAppInfo::GetLoginCmp() const {
  const CAutoLock guard(&lock_);
  return company_;
}

CString CMgrAppInfo::GetLoginUsr() const {
  const CAutoLock guard(&lock_);
  return user_;
}

CString CMgrAppInfo::GetLoginPwd() const {
  const CAutoLock guard(&lock_);
  return password_;
}

int CMgrAppInfo::IsAdmin() const { return GetLoginUsr().CompareNoCase(kAdministratorName) == 0; }

void CMgrAppInfo::SetAppInfo(const _tagGPSAppInfo& info) {
  const CAutoLock guard(&lock_);
  info_ = info;
  version_ = info.version;
  level_ = info.versionEx;
}

_tagGPSAppInfo CMgrAppInfo::GetAppInfo() const {
  const CAutoLock guard(&lock_);
  return info_;
}

int CMgrAppInfo::GetWebPort() const { return GetAppInfo().webPort; }

int CMgrAppInfo::GetWebHttps() const { return GetAppInfo().https; }

void CMgrAppInfo::GetWebUrl(LPWSTR url) const {
  platform::CopyText(GetWebUrl().view(), url, MAX_PATH);
}

CString CMgrAppInfo::GetWebUrl() const {
  const CAutoLock guard(&lock_);
  const LPCWSTR scheme = info_.https != 0 ? _T("https") : _T("http");
  return Formatted(_T("%s://%s:%d/"), scheme, GetDirSvrIP(1), info_.webPort).Left(MAX_PATH - 1);
}

int CMgrAppInfo::IsTestIP() {
  const CAutoLock guard(&lock_);
  if (!isTestAddress_ && !enteredAddress_.IsEmpty()) {
    const CString address = CString(enteredAddress_).MakeLower();
    isTestAddress_ = DeveloperAddress(address) != nullptr || LanHostNumber(address) != 0;
  }
  return isTestAddress_.value_or(false);
}

CString CMgrAppInfo::FalseIP2TrueIP(LPCWSTR address) {
  const CAutoLock guard(&lock_);
  InitIPMapping();
  if (const auto found = realAddresses_.find(address); found != realAddresses_.end()) {
    return found->second;
  }
  if (const LPCWSTR developer = DeveloperAddress(address)) return developer;
  const int host = LanHostNumber(address);
  return host >= 2 ? Formatted(_T("%s%d"), deployment::kLanPrefix, host) : CString(address);
}

CString CMgrAppInfo::TrueIP2False(LPCWSTR address) {
  const CAutoLock guard(&lock_);
  InitIPMapping();
  for (const auto& [placeholder, real] : realAddresses_) {
    if (real == address) return placeholder;
  }
  return address;
}

void CMgrAppInfo::InitIPMapping() {
  const CAutoLock guard(&lock_);
  if (!realAddresses_.empty() ||
      !CVersionsMgr::GetInstance()->IsVersions(variant::kMultiPicture, sub_variant::kAlternate)) {
    return;
  }
  for (const deployment::Alias& alias : deployment::kServerAliases) {
    realAddresses_.emplace(alias.name, alias.address);
  }
}

namespace merova {

CString DecodeServerText(std::string_view text) {
  return platform::Decode(CMgrAppInfo::GetInstance()->IsVersionOld() ? CP_ACP : CP_UTF8, text);
}

}  // namespace merova
