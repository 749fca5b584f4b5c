#include "merova/settings/system_name.h"

#include "common/paths.h"
#include "merova/settings/app_info.h"
#include "merova/settings/file_tools.h"
#include "merova/settings/logo_file.h"

using merova::LogoFile;

namespace {

LogoFile InstalledFile() { return LogoFile(CString(GetAppPath()) + LogoFile::kFileName); }

}  // namespace

CConfigSystemName::CConfigSystemName() = default;
CConfigSystemName::~CConfigSystemName() = default;

void CConfigSystemName::CheckQuarlClientIni(const CString& userFolder,
                                            const CString& programFolder) {
  const CAutoLock guard(&lock_);
  path_ = userFolder + _T("\\") + LogoFile::kFileName;
  merova::CopyIfMissing(programFolder + LogoFile::kFileName, path_);
}

CString CConfigSystemName::GetConfigPath() const {
  const CAutoLock guard(&lock_);
  return path_;
}

CString CConfigSystemName::GetSvrConfigURL() const {
  return Formatted(_T("%sproduct/quarlix/install/%s"), CMgrAppInfo::GetInstance()->GetWebUrl(),
                   LogoFile::kFileName);
}

CString CConfigSystemName::GetLogoText() const {
  const CString fixed = GetLocalLogoText();
  return fixed.IsEmpty() ? LogoFile(GetConfigPath()).SystemName() : fixed;
}

int CConfigSystemName::IsUpdateLogoText() const { return GetLocalLogoText().IsEmpty(); }

CString CConfigSystemName::GetDefineLogoText() const { return InstalledFile().DefinedName(); }

int CConfigSystemName::GetLogoShowRect() const {
  return IsUpdateLogoText() ? LogoFile(GetConfigPath()).Side() : GetLocalLogoShowRect();
}

void CConfigSystemName::SetLogoShowRect(int side) { LogoFile(GetConfigPath()).SetSide(side); }

CString CConfigSystemName::GetLocalLogoText() const { return InstalledFile().SystemName(); }
int CConfigSystemName::GetLocalLogoShowRect() const { return InstalledFile().Side(); }
