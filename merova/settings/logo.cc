#include "merova/settings/logo.h"

#include "merova/settings/file_tools.h"
#include "merova/settings/logo_file.h"
#include "merova/settings/theme_paths.h"
#include "merova/settings/web_url.h"

using merova::LogoFile;

namespace {

LogoFile ThemeLogoFile() { return LogoFile(GetUIThemeLogoPath() + LogoFile::kFileName); }

}  // namespace

CMgrLogo::CMgrLogo() = default;
CMgrLogo::~CMgrLogo() = default;

void CMgrLogo::Init(const CString& userFolder) {
  const CAutoLock guard(&lock_);
  folder_ = userFolder + _T("\\logo\\");
  CheckQuarlConfigPath(folder_);
}

CString CMgrLogo::GetLogoFilePath() {
  unsigned size = 0;
  if (CString path = GetDefineLogoPath(); IsFileEixt(path, size)) {
    level_ = kUserLogo;
    return path;
  }
  if (CString path = GetLocalLogoPath(); IsFileEixt(path, size)) {
    level_ = kThemeLogo;
    return path;
  }
  level_ = kServerLogo;
  return GetLogoFloderPath() + _T("svrlogo.png");
}

CString CMgrLogo::InFolder(LPCTSTR name) const {
  const CAutoLock guard(&lock_);
  return folder_.IsEmpty() ? CString() : folder_ + name;
}

CString CMgrLogo::GetLocalLogoPath() const { return GetUIThemeLogoPath() + _T("logo_ex.png"); }
CString CMgrLogo::GetLogoFloderPath() const { return InFolder(_T("")); }
CString CMgrLogo::GetDefineLogoPath() const { return InFolder(_T("logo.png")); }
CString CMgrLogo::GetTmpLogoFile() const { return InFolder(_T("svrlogo.png.tmp")); }
CString CMgrLogo::GetSvrLogoURL() const { return CWebUrl::GetInstance()->GetSvrLogoURL(); }

int CMgrLogo::GetLogoShowRect() const { return ThemeLogoFile().Side(); }
void CMgrLogo::SetLogoShowRect(int side) { ThemeLogoFile().SetSide(side); }
