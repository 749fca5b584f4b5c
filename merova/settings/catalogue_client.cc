// The general settings of the client, and those for closing, recording and layout.

#include "merova/settings/catalogue.h"
#include "merova/settings/deployment.h"
#include "merova/settings/settings_store.h"

using namespace merova::catalogue;
using namespace setting;
using namespace setting_flag;

// clang-format off

void CConfigHaldenINI::InitClientSettings() {
  Register(InFile(m_strConfigIni, _T("CONFIG")), {
      Int(kPreviewCoverTip, _T("PREVIDEOCOVERTIP"), 1),
      Int(kPreviewCover, _T("PREVIDEOCOVER")),
      Str(kLoginNameOption, _T("QUARL_LONGINNAME"), _T("1"), 1),
      Str(kDirectoryServer, _T("DirSvr")),
      Int(kDirectoryPort, _T("DirPort"), 6605),
      Int(kWebPort, _T("WebPort"), 80),
      Str(kWebGisUrl, _T("WebGIS"), deployment::kWebGisUrl),
      Str(kServerAddress, _T("ServerIP")),
      Int(kDragMainStream, _T("DRAGMAINSTREAM")),
      Int(kDirectDrawRgb16, _T("DDRAWRGB16")),
      Str(kDownloadFolder, _T("DOWNPATH")),
      Str(kCaptureFolder, _T("IMGPATH")),
      Int(kVideoViewMode, _T("VIEWMODE")).Range(0, 1),
      Int(kVideoViewSize, _T("VIEWSIZE")).Range(0, 2),
      Int(kCntMode, _T("CNTMODE")).Range(0, 1),
      Int(kMinDelay, _T("DELAYMINSEC"), 4000).Range(100, 9000),
      Int(kMaxDelay, _T("DELAYMAXSEC"), 8000).Range(100, 9000),
      Int(kAlarmCloseSeconds, _T("ALARMCOLSESEC"), 1).Range(1, 1800),
      Int(kAlarmCheckClose, _T("ALARMCKCLOSE")),
      Int(kSpeedUnit, _T("SPEEDUNIT")).Range(0, 2),
      Int(kGoogleHostCheck, _T("GOOGLE_HOST_CHECK")),
      Int(kVideoTip3By4, _T("VideoTip3_4")),
      Int(kSoundOn, _T("SOUND_OPEN")),
      Int(kDeviceLostHours, _T("DevLostTime"), 72),
      Int(kMapAutoAddress, _T("MAP_AUTO_ADDRESS")),
      Int(kBrowser, _T("Browser")).Range(0, 1),
      Int(kOsd, _T("OSD")),
      Int(kOsdColor, _T("OSDCOLOR"), 2263842),
      Int(kInsertAlarms, _T("IsInsertAlarm"), 1),
      Int(kSavePictures, _T("IsSavePic")),
      Int(kVideoProtocol, _T("VideoProtocol")).AsText(_T("0")),
      Int(kShowCity, _T("SHOW_CITY")),
      Int(kEventMenu, _T("EVENT_MENU")),
      Int(kShowCityWindow, _T("SHOW_CITY_WND"), 1),
      Int(kMultiScreen, _T("MULI_SCREEN"), 1),
      Int(kGpsUpdateInterval, _T("GPS_UPDATE_TIME"), 5000),
      Int(kPrintNotes, _T("PrintNotes")),
      Int(kExpandNodes, _T("ExpandNode"), 1),
      Int(kExtendTree, _T("EXTEND_TREE"), 1),
      Int(kTrackKeepsInvalidPoints, _T("IsEnableTrackbackInvalidPoint")),
      Int(kDirectionInSectors, _T("IsCalibrationDirection"), 1),
      Int(kDeviceListDelay, _T("DevListDelayTime"), 10000).With(kCached),
      Int(kExpandSmallGroups, _T("ExpandSmallGroup"), 10),
      Int(kDeviceStatusChangeTime, _T("DevStatusChangeTime"), 10000).With(kCached),
      Int(kMonitorInsetLeft, _T("MonitorDeflateLeft")),
      Int(kMonitorInsetTop, _T("MonitorDeflateTop")),
      Int(kMonitorInsetRight, _T("MonitorDeflateRight")),
      Int(kMonitorInsetBottom, _T("MonitorDeflateBottom")),
      Int(kForceDirectDraw, _T("IsForceDdraw")),
      Int(kShowRegions, _T("AdministrativeregionShow")),
      Int(kMapGroups, _T("IsEnableMapGroup")),
      Int(kAlarmMap, _T("AlarmMapEnable"), 1),
      Int(kAlarmShowsMap, _T("AlarmAutoShowMap")).AsText(_T("0")),
      Int(kTtsSendsTime, _T("TTSIsSendTime")),
      Int(kTtsSendTimeSeconds, _T("TTSSendTimeSecond")),
      Int(kProcessDeviceRequests, _T("IsProcDevRequest"), 1),
      Int(kTalkbackRequestSeconds, _T("DevRequestTiptime"), 10),
      Int(kRequestPlaysVoice, _T("ReqIsPlayVoice")),
      Str(kRequestVoiceFile, _T("RequestVoiceFile")),
      Int(kRequestVoiceInterval, _T("ReqVoiceIntervalTime")),
      Int(kShowAllTrackFiles, _T("ShowAllTrackFile")),
      Int(kChuanStandard, _T("ChuanStandard")).AsText(_T("0")),
      Int(kChuanDeviceLostTime, _T("ChuanDevLostTime"), 72).Range(0, 999999999),
      Int(kChuanValidTime, _T("ChuanValidTime"), 60).Range(0, 999999999),
      Int(kPollingTime, _T("PollingTime"), 60).Range(10, 9999),
      Int(kPollingCloseTime, _T("PollingCloseTime"), 5).Range(0, 9999),
      Int(kPollingVehicleCount, _T("PollingVehicleCount"), 1).Range(1, 4),
      Int(kJtt1078, _T("JTT1078")).AsText(_T("0")),
      Int(kHide10WindowMode, _T("Hide10WndMode"), 1),
      Int(kBigVolume, _T("BigVolumn"), 100).Range(100, 2500),
      Int(kAutoMainStream, _T("AutoMainStream")).AsText(_T("0")),
      Int(kPtt16k, _T("Ptt16K")).AsText(_T("0")),
      Int(kAutoShowSafetyAlarmFinish, _T("AutoShowSbAlarmFinish"), 1),
      Int(kPreviewAutoRecord, _T("PreviewAutoRecord")).AsText(_T("0")),
  });
  Register(InFile(m_strConfigIni, _T("LOGIN")), {
      Int(kAutoLogin, _T("AUTO_LOGIN")),
  });
  Register(InFile(m_strConfigIni, _T("WATER")), {
      Int(kDataWater, _T("DATA_WATER")),
  });
  Register(InFile(m_strConfigIni, _T("BKTALKBACK")), {
      Int(kBackTalkComPort, _T("COM")),
      Str(kBackTalkServer, _T("IP"), deployment::kBackTalkServer),
      Str(kBackTalkPort, _T("Port"), _T("12030")),
      Str(kBackTalkBaudRate, _T("BaudRate"), _T("115200")),
      Str(kBackTalkMsId, _T("MSID")),
      Str(kBackTalkMsName, _T("MSName")),
      Str(kBackTalkMsPassword, _T("MSPsw")),
      Str(kBackTalkGroupId, _T("GroupID")),
  });
  Register(InFile(m_strConfigIni, _T("DEV_LOG")), {
      Int(kDeviceLog, _T("OPEN_LOG")),
  });
  Register(InFile(m_strConfigIni, _T("SORVANE")), {
      Str(kSorvaneServer, _T("IP"), deployment::kSorvaneServer),
      Int(kSorvanePort, _T("PORT"), 8000),
  });
  Register(InFile(m_strConfigIni, _T("SELECT")), {
      Int(kSelectAllOnline, _T("ALL_ONLINE"), 1),
  });
  Register(InFile(m_strConfigIni, _T("VIEW_WND")), {
      Int(kBestViewCount, _T("ShowBestViewNum"), 4).Range(1, 10),
  });
  Register(InFile(m_strConfigIni, _T("IONAME")), {
      Int(kIoNamesEnabled, _T("ENABLE")),
      Str(kIoNameText, _T("TEXT")),
      Int(kShowIoNames, _T("SHOW"), 1),
  });
  Register(InFile(m_strConfigIni, _T("ALARM")), {
      Int(kMaxCaptureCount, _T("MaxCaptureCount"), 15),
  });
  Register(InFile(m_strConfigIni, _T("CLIENT_LAYOUT")), {
      Int(kCurrentTab, _T("CurSelTab")),
  });
  Register(InFile(m_strPlatformIni, _T("CONFIG")), {
      Int(kShowPlatform, _T("IsShowPlatform")),
      Str(kPlatformName, _T("PlatformName")),
      Str(kIndustryName, _T("IndustryName")),
  });
  Register(InFile(m_strMapIni, _T("VEHICLE")), {
      Int(kMapMaxVehicles, _T("MaxCount"), 100),
  });
  Register(InFile(m_strMapIni, _T("GpsFix")), {
      Int(kGpsFix808, _T("Setup808"), 1),
  });
  Register(InFile(m_strConfigIni, _T("UI")), {
      Int(kLeftPaneWidth, _T("LeftWidth"), 245),
      Int(kTreePaneWidth, _T("LeftWidthTree"), 245).Range(200, 500),
  });
  Register(InFile(m_strVerIni, _T("CLIENT_TYPE")), {
      Int(kClientType, _T("Type"), 1).With(kReread),
  });
  Register(InFile(m_strLangIni, _T("LANGUAGE")), {
      Int(kCurrentLanguage, _T("CUR_LANG")).AsText(_T("0")),
  });
  Register(InFile(m_strCommImgIni, _T("DEV_TYPE")), {
      Int(kDeviceImageTypeCount, _T("COUNT"), 19).Bounds(13, 99),
  });
  Register(InDatabase(), {
      Int(kTrackShowsOneDevice, _T("TrackShowOneDev")),
      Int(kTrackEventHeight, _T("TrackEventHeight"), 38).Bounds(0, 100),
      Int(kPtzMedia, _T("PTZ_MEDIA")),
      Int(kShieldPtz, _T("ShieldPtz")),
      Int(kOrvikAlarmLinkDone, _T("ORVIKAlarmLinkFinish")),
      Int(kTachographProtocol, _T("TachographProtocol")),
  });
  Register(kInMemory, {
      Int(kFennickMode, _T("")),
  });
}

void CConfigHaldenINI::InitConfigAutoClose() {
  Register(InFile(m_strConfigIni, _T("CONFIG")), {
      Int(kAutoLogout, _T("TimeAutoLogout")),
      Int(kTimedLogout, _T("TimeLogout")),
      Int(kVideoAutoClose, _T("VIDEO_AUTO_COLSE")),
      Int(kVideoClose, _T("VIDEO_COLSE")),
      Int(kVoiceClose, _T("VOCIE_CLOSE")),
      Int(kDataLinkClose, _T("LINK_DATA")),
      Int(kAutoLogoutTip, _T("TIP_AUTO_LOGOUT")),
      Int(kTimedLogoutTip, _T("TIP_LOGOUT")),
      Int(kVideoAutoCloseTip, _T("TIP_VIDEOTIME")),
      Int(kVideoCloseTip, _T("TIP_VIDEO")),
      Int(kDataLinkCloseTip, _T("TIP_LINKDATA")),
      Int(kAutoLogoutTime, _T("TIME_AUTO_LOGOUT")),
      Int(kTimedLogoutTime, _T("TIME_LOGOUT")),
      Int(kVideoAutoCloseTime, _T("TIME_VIDEOTIME")),
      Int(kVideoCloseTime, _T("TIME_VIDEO")),
      Int(kDataLinkCloseTime, _T("TIME_LINKDATA")),
  });
}

void CConfigHaldenINI::InitConfigRec() {
  Register(InFile(m_strAppIni, _T("CONFIG")), {
      Int(kHideRecordSearch, _T("RecSearchHide")),
      Int(kRecordAlarmMask, _T("RecOnlyDealCustomAlarm")),
  });
  Register(InFile(m_strConfigIni, _T("CONFIG")), {
      Int(kInspection, _T("Inspection")),
      Int(kInspectionInterval, _T("InspectionTime"), 10).AsText(_T("")).Range(5, 999),
      Int(kRecordLocalAndTypeSelection, _T("RecLocalAndTypeSel")),
      Int(kRecordShowsMap, _T("RecShowMapWnd"), 1).AsText(_T("")),
      Int(kRecordPlaybackWindowSize, _T("RecPlaybackWndSize")),
      Int(kTimeRangeMoreParameters, _T("TimeRangeMoreParam")),
      Int(kRecordViewLayout, _T("RecViewModeLayout"), 1),
      Int(kRecordFileFormat, _T("RecFileFormat")),
      Int(kRecordFirstWindowFullSize, _T("RecFullShowWnd1")),
  });
}

void CConfigHaldenINI::InitCheckPost() {
  Register(InFile(m_strConfigIni, _T("CONFIG")), {
      Int(kCheckPostVoice, _T("IsCheckPostVoice"), 1),
      Str(kCheckPostVoiceFile, _T("CheckPostVoiceFile")),
      Int(kCheckPostVoiceTime, _T("CheckPostVoiceTime")),
      Int(kCheckPostPlaysNote, _T("CheckPostPlayNote"), 1),
  });
  Register(InDatabase(), {
      Str(kCheckPostQuestion, _T("CheckPostQuestion")),
      Str(kCheckPostAnswer, _T("CheckPostAnswer")),
  });
}

void CConfigHaldenINI::InitLayout() {
  Register(InFile(m_strConfigIni, _T("CONFIG")), {
      Int(kShowViewTitle, _T("IS_SHOW_VIWE_TITLE"), 1).Range(0, 1),
      Int(kSnapshotButton, _T("SnapshotCtrlBtn"), 1),
      Int(kEventWindowSize, _T("EventWndSize"), 25).Range(25, 50),
  });
  Register(InFile(m_strConfigIni, _T("CLIENT_LAYOUT")), {
      Int(kLayout, _T("Layout"), 3),
      Int(kLayoutViewMode, _T("VIEWMODE"), 3),
  });
  Register(InFile(m_strAppIni, _T("CLIENT_LAYOUT")), {
      Int(kMaxVideoPanes, _T("PANE_VIEW_MAX"), 4).Range(1, 12),
      Int(kShowRunningStatusPane, _T("ShowRealRun"), 1),
      Int(kShowPaneNavigator, _T("ShowPaneNav"), 1),
  });
  Register(InFile(m_strAppIni, _T("CONFIG")), {
      Int(kCameraWindowMode, _T("CAM_WND_MODE")),
  });
}
