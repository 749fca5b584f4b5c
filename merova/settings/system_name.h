// The name of the system that stands beside the logo, and its position. The installation's logo.ini
// may fix both; otherwise they come from the login's. Safe from any thread.
#pragma once

#include "common/mutex_lock.h"
#include "merova/settings/static_object.h"
#include "platform/mfc/string.h"

DECLARE_SINGLETON(MEROVA_API, CConfigSystemName);

class MEROVA_API CConfigSystemName : public CStaticObject<CConfigSystemName> {
 public:
  // A login that has no logo.ini yet gets a copy of the installation's.
  void CheckQuarlClientIni(const CString& userFolder, const CString& programFolder);
  // The login's logo.ini; empty before a login.
  CString GetConfigPath() const;
  // Where the server offers its logo.ini.
  CString GetSvrConfigURL() const;

  CString GetLogoText() const;
  // 1 when the installation fixes no name, so that the server's may be used.
  int IsUpdateLogoText() const;
  // The installation's own name for the system, which fixes nothing.
  CString GetDefineLogoText() const;

  // The side on which the name stands. The setter always writes the login's file.
  int GetLogoShowRect() const;
  void SetLogoShowRect(int side);

 private:
  friend class CStaticObject<CConfigSystemName>;
  CConfigSystemName();
  ~CConfigSystemName();

  CString GetLocalLogoText() const;
  int GetLocalLogoShowRect() const;

  mutable CMutexLock lock_;  // guards the path
  CString path_;
};
