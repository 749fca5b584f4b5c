// Chooses the logo image that the client shows. Safe from any thread.
#pragma once

#include <atomic>

#include "common/mutex_lock.h"
#include "merova/settings/static_object.h"
#include "platform/mfc/string.h"

DECLARE_SINGLETON(MEROVA_API, CMgrLogo);

class MEROVA_API CMgrLogo : public CStaticObject<CMgrLogo> {
 public:
  // The levels, in the order of preference.
  static constexpr int kUserLogo = 1;
  static constexpr int kThemeLogo = 2;
  static constexpr int kServerLogo = 3;

  CMgrLogo();
  virtual ~CMgrLogo();

  // Creates the logo folder inside the login's folder.
  void Init(const CString& userFolder);

  // The user's logo or the theme's, when it exists; otherwise the server's, which may not.
  CString GetLogoFilePath();
  // What GetLogoFilePath chose last; 0 before its first call.
  int GetLevel() const { return level_; }

  // The theme's logo.
  CString GetLocalLogoPath() const;
  // The login's logo folder, the user's logo in it, and the file that the server's logo is
  // downloaded to. Empty before a login.
  CString GetLogoFloderPath() const;
  CString GetDefineLogoPath() const;
  CString GetTmpLogoFile() const;
  CString GetSvrLogoURL() const;

  // The side on which the logo stands; kept with the theme.
  int GetLogoShowRect() const;
  void SetLogoShowRect(int side);

 private:
  CString InFolder(LPCTSTR name) const;

  std::atomic<int> level_ = 0;
  mutable CMutexLock lock_;  // guards the folder
  CString folder_;
};
