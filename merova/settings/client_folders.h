// The folders of the installation, of the user and of the current login. Safe from any thread.
#pragma once

#include "common/mutex_lock.h"
#include "merova/settings/static_object.h"
#include "platform/mfc/string.h"

DECLARE_SINGLETON(MEROVA_API, CMgrConfig);

class MEROVA_API CMgrConfig : public CStaticObject<CMgrConfig> {
 public:
  // With 0, once at start-up: creates the application-data folder, and tells the settings store and
  // the language selection where their files are. Non-zero, after each login: sets up the folders,
  // logos and databases of the login that CMgrAppInfo names.
  void Init(int loggedIn);

  // The program folder, with a closing backslash.
  CString GetAppPath() const;
  // Without a closing backslash.
  CString GetAppDataPath() const;
  // The login's folder, without a closing backslash; before a login, the application-data folder.
  CString GetUserAppDataPath() const;

  // Each is created when it is missing, and ends with a backslash. Empty before a login.
  CString GetPreviewPath() const;
  CString GetArmActionPath() const;
  CString GetAlarmWavPath() const;
  CString GetDevUserInfoPath() const;
  CString GetMarkerPicturFolder() const;
  CString GetAlarmPicturePath() const;
  CString GetLocalTrackPath() const;
  CString GetPttAccPath() const;
  CString GetPttLogPath() const;

  void InitTempPath();
  CString GetTempPathW() const;
  // The path of a new, empty file in the temporary folder; empty when none could be made.
  CString GetTempFileNameW(LPCTSTR prefix) const;

 private:
  struct LoginFolders {
    CString preview;
    CString alarmAction;
    CString alarmSound;
    CString deviceUserInfo;
    CString markerPicture;
    CString alarmPicture;
    CString track;
    CString audio;
    CString pttLog;
  };

  friend class CStaticObject<CMgrConfig>;
  CMgrConfig();
  virtual ~CMgrConfig();

  void InitAppPath();
  void InitAppDataPath();
  void SetUpStart();
  void SetUpLogin();
  CString Copy(const CString& folder) const;
  CString Created(const CString& folder) const;

  CString programFolder_;
  CString appDataFolder_;

  mutable CMutexLock lock_;  // guards all below
  CString tempFolder_;
  CString userFolder_;
  LoginFolders login_;
};
