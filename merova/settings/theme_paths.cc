#include "merova/settings/theme_paths.h"

#include "common/paths.h"
#include "merova/settings/ini_file.h"

namespace {

merova::IniFile StyleFile() { return merova::AppIniFile(_T("UIStyle.ini")); }

}  // namespace

CPathManager::CPathManager() { InitPath(); }
CPathManager::~CPathManager() = default;

int CPathManager::GetUIStyle() { return StyleFile().Int(_T("CONFIG"), _T("UI_STYLE")); }

void CPathManager::InitPath() {
  const CString themes = CString(GetAppPath()) + _T("Theme\\");
  const CString style = Formatted(_T("STYLE%d"), GetUIStyle());
  themeFolder_ = themes + StyleFile().Text(style, _T("FOLDER"), _T("Default")) + _T("\\");
  commonFolder_ = themes + _T("Common\\");
  logoFolder_ = themes + _T("Logo\\");
}

CString GetUIThemePath() { return CPathManager::GetInstance()->GetThemePath(); }
CString GetUIThemeLogoPath() { return CPathManager::GetInstance()->GetLogoPath(); }
