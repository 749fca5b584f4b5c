#include "merova/settings/client_folders.h"

#include "common/paths.h"
#include "merova/settings/app_info.h"
#include "merova/settings/file_tools.h"
#include "merova/settings/language_manager.h"
#include "merova/settings/logo.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/system_name.h"

CMgrConfig::CMgrConfig() {
  InitAppPath();
  InitAppDataPath();
  InitTempPath();
  userFolder_ = appDataFolder_;
}

CMgrConfig::~CMgrConfig() = default;

void CMgrConfig::InitAppPath() { programFolder_ = ::GetAppPath(); }

void CMgrConfig::InitAppDataPath() {
  WCHAR roaming[MAX_PATH] = {};
  GetAppDataFolder(roaming);
  appDataFolder_ = CString(roaming) + _T("\\quarlix");
}

void CMgrConfig::InitTempPath() {
  const CAutoLock guard(&lock_);
  WCHAR folder[MAX_PATH + 1] = {};
  if (tempFolder_.IsEmpty() && ::GetTempPathW(std::size(folder), folder) <= MAX_PATH) {
    tempFolder_ = folder;
  }
}

void CMgrConfig::SetUpStart() {
  CheckQuarlConfigPath(appDataFolder_);
  merova::Settings().CheckQuarlClientIni(appDataFolder_, programFolder_);
  CLangMgr::GetInstance()->CheckLanguageIni(appDataFolder_, programFolder_);
}

void CMgrConfig::SetUpLogin() {
  const CString user = merova::SafeFileName(CMgrAppInfo::GetInstance()->GetLoginUsr());
  const CString server = merova::SafeFileName(CMgrAppInfo::GetInstance()->GetDirSvrIP(0));
  const CString folder = Formatted(_T("%s\\%s_%s"), appDataFolder_, user, server);
  const CString treeFolder = folder + _T("\\TreeInfo\\");

  CheckQuarlConfigPath(folder);
  CMgrLogo::GetInstance()->Init(folder);
  CConfigSystemName::GetInstance()->CheckQuarlClientIni(folder, programFolder_);
  CheckQuarlConfigPath(treeFolder);
  merova::Settings().SetTreeAttentionCfg(treeFolder);

  const CAutoLock guard(&lock_);
  userFolder_ = folder;
  login_ = {
      .preview = folder + _T("\\Preview\\"),
      .alarmAction = folder + _T("\\AlarmAction\\"),
      .alarmSound = programFolder_ + _T("AlarmWav\\"),
      .deviceUserInfo = folder + _T("\\DevUserInfo\\"),
      .markerPicture = folder + _T("\\MarkerPicture\\"),
      .alarmPicture = folder + _T("\\AlarmPicture\\"),
      .track = Formatted(_T("%s\\GPSData\\%s-%s\\"), appDataFolder_, server, user),
      .audio = folder + _T("\\AudioFile\\"),
      .pttLog = folder + _T("\\Ptt_Log\\"),
  };
}

CString CMgrConfig::Copy(const CString& folder) const {
  const CAutoLock guard(&lock_);
  return folder;
}

CString CMgrConfig::Created(const CString& folder) const {
  CString copy = Copy(folder);
  CheckQuarlConfigPath(copy);
  return copy;
}

CString CMgrConfig::GetAppPath() const { return programFolder_; }
CString CMgrConfig::GetAppDataPath() const { return appDataFolder_; }
CString CMgrConfig::GetUserAppDataPath() const { return Copy(userFolder_); }
CString CMgrConfig::GetTempPathW() const { return Copy(tempFolder_); }

CString CMgrConfig::GetPreviewPath() const { return Created(login_.preview); }
CString CMgrConfig::GetArmActionPath() const { return Created(login_.alarmAction); }
CString CMgrConfig::GetAlarmWavPath() const { return Created(login_.alarmSound); }
CString CMgrConfig::GetDevUserInfoPath() const { return Created(login_.deviceUserInfo); }
CString CMgrConfig::GetMarkerPicturFolder() const { return Created(login_.markerPicture); }
CString CMgrConfig::GetAlarmPicturePath() const { return Created(login_.alarmPicture); }
CString CMgrConfig::GetLocalTrackPath() const { return Created(login_.track); }
CString CMgrConfig::GetPttAccPath() const { return Created(login_.audio); }
CString CMgrConfig::GetPttLogPath() const { return Created(login_.pttLog); }

CString CMgrConfig::GetTempFileNameW(LPCTSTR prefix) const {
  WCHAR path[MAX_PATH] = {};
  return ::GetTempFileNameW(GetTempPathW(), CString(prefix), 0, path) != 0 ? path : _T("");
}
