// The folders of the theme that UIStyle.ini names when the library loads. Each ends with a
// backslash. They never change afterwards, so any thread may ask.
#pragma once

#include "merova/settings/static_object.h"
#include "platform/mfc/string.h"

DECLARE_SINGLETON(, CPathManager);

class CPathManager : public CStaticObject<CPathManager> {
 public:
  // The style that the file names now.
  static int GetUIStyle();

  CString GetThemePath() const { return themeFolder_; }
  CString GetCommonPath() const { return commonFolder_; }
  CString GetLogoPath() const { return logoFolder_; }

 private:
  friend class CStaticObject<CPathManager>;
  CPathManager();
  virtual ~CPathManager();

  void InitPath();

  CString themeFolder_;
  CString commonFolder_;
  CString logoFolder_;
};

MEROVA_API CString GetUIThemePath();
MEROVA_API CString GetUIThemeLogoPath();
