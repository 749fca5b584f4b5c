// The switches of the installation, its map, style, menus, login texts and other servers.

#include "merova/settings/catalogue.h"
#include "merova/settings/deployment.h"
#include "merova/settings/settings_store.h"

using namespace merova::catalogue;
using namespace setting;
using namespace setting_flag;

// clang-format off

void CConfigHaldenINI::InitSwitches() {
  Register(InFile(m_strAppIni, _T("FUNCTION")), {
      Int(kOfferFormatDisk, _T("FORMATHDD")),
      Int(kOfferClearMileage, _T("MileageClear"), 1),
      Int(kOfferRemoveAlarm, _T("RemoveAlarm"), 1),
      Int(kOfferRestartDevice, _T("RestartDev"), 1),
      Int(kOfferRestoreFactory, _T("RestoreFactory"), 1),
      Int(kOfferDisableFenceAlarm, _T("DisableFenceAlarm")),
  });
  Register(InFile(m_strAppIni, _T("CONFIG")), {
      Int(kOneGoodDiskSuffices, _T("Disk"), 1),
      Int(kAutoShowPictureDialog, _T("AutoShowPictureDlg"), 1),
      Int(kShowOilSetupMenu, _T("SHOW_OIL_SETUP_MENU"), 1),
      Int(kShow3gNetworkMenu, _T("SHOW_3G_NETWORK_MENU"), 1),
      Int(kJudge3gNetwork, _T("3G_NETWORK_JUDGE"), 1),
      Int(kOpenVideo, _T("OpenVideo")),
      Int(kMapInfoShowsSpeed, _T("IsShowMapinfoSpeed"), 1),
      Int(kMapInfoShowsTime, _T("IsShowMapinfoTime"), 1),
      Int(kAddressLookup, _T("IsMapParseAddress"), 1),
      Int(kMapInsertsVehicles, _T("IsMapInsertVehicle"), 1),
      Int(kMapUpdatesInfo, _T("IsMapUpdateInfo"), 1),
      Int(kIgnoreNewGps, _T("IsIgnoreNewGps")),
      Int(kShowPlate, _T("IsShowPlate"), 1),
      Int(kTrackInsertsAlarmPoints, _T("TrackInsertAlarmPoint")),
      Int(kTrackDrawPointCount, _T("TrackDrawPointCount"), 1000).Range(1, 10000),
      Int(kMapTipExtraInfo, _T("MapTipAddendInfo")),
      Int(kChannel5Monitor, _T("IsChannel5Monitor")),
      Int(kStartPictureSeconds, _T("StartPictureShowTime")).Range(0, 30),
      Int(kShowHeight, _T("IsShowHeight")),
      Int(kAddressCache, _T("IsEnableSqlite"), 1),
      Int(kKeswinEnabled, _T("EnableKeswin")).AsText(_T("0")),
      Int(kKeswinPartition, _T("PartitionKeswin"), 1).Range(1, 4),
      Int(kKeswinWaitTime, _T("WaitTimeKeswin"), 10),
      Int(kShowDeviceFlip, _T("IsShowDevFlip")),
      Int(kLostAndFound, _T("LostAndFound"), 1),
      Int(kVehicleSearchButton, _T("VehicleSearchBtn")),
      Int(kTopTagShowsAlarms, _T("DlgTopTagShowAlarm")).AsText(_T("0")),
      Int(kMileageOffset, _T("LiChengOffset")).AsText(_T("0")),
      Int(kDiskAlarmSeconds, _T("DiskAlarmTime"), 180).Range(0, 3600),
      Int(kAbnormalIoEnabled, _T("VRQIOEnable")).AsText(_T("0")),
      Int(kAbnormalIoHours, _T("VRQIOTimeOut"), 72),
      Str(kPreviewZoomSteps, _T("PreviewZoom"), _T("100,120,140,170,200,240,290,340,400")),
      Int(kMirrorVideo, _T("MirrorEnable")).AsText(_T("0")),
      Int(kFullScreenWindowMoves, _T("FullScreenWndMove")).AsText(_T("0")),
      Int(kWebVehicleInfo, _T("WEB_VEHICLE_INFO")),
      Int(kAueFunction, _T("AueFunc")).AsText(_T("0")),
      Int(kLiveViewOnly, _T("ViewModeOnlyReal")).AsText(_T("0")),
      Int(kYarrelCustom, _T("YARRELCustom")).AsText(_T("0")),
      Int(kBrindlow, _T("Brindlow")).AsText(_T("0")),
      Int(kMyMapTest, _T("MyMapTest")).AsText(_T("0")),
      Int(kOlvenne, _T("Olvenne")).AsText(_T("0")),
      Int(kQuendleWifi, _T("QUENDLE_WIFI")).AsText(_T("0")),
      Int(kDropShieldedAlarms, _T("TRACKBACK_SHIELD_ALARM")).AsText(_T("0")),
      Int(kSubiaoCheck, _T("SUBIAO_CHECK")).AsText(_T("0")),
      Int(kKeswinBeidouStatus, _T("BDStatusKeswinCustom")).AsText(_T("0")),
      Int(kSubiaoDsmStatus, _T("SUBIAO_DSM_ZT")).AsText(_T("0")),
  });
  Register(InFile(m_strAppIni, _T("TARVISK")), {
      Str(kTarviskServer, _T("ServerIP"), deployment::kTarviskServer),
      Int(kTarviskPort, _T("Port"), 9052),
  });
  Register(InFile(m_strAppIni, _T("CHUAN")), {
      Int(kChuanAlarmCount, _T("AlarmCount"), 200).Range(5, 1000),
      Int(kChuanTextCount, _T("TextCount"), 200).Range(5, 1000),
      Int(kChuanAddendCount, _T("AddendCount"), 3).Range(0, 10),
  });
  Register(InFile(m_strAppIni, _T("ONLINE")), {
      Int(kOnlineTotalDays, _T("OnlineTotalDay")),
  });
  Register(InFile(m_strAppIni, _T("UI")), {
      Int(kUiChange, _T("IsChange"), 1),
  });
  Register(InFile(m_strAppIni, _T("PTT")), {
      Int(kPttHideCallGroup, _T("HideCallGroup")).AsText(_T("0")),
      Int(kPttHideRecording, _T("HideRecording")).AsText(_T("0")),
  });
  Register(InFile(m_strAppIni, _T("Scrapyard")), {
      Int(kScrapyard, _T("Enable")).AsText(_T("0")),
  });
  Register(InFile(m_strAppIni, _T("FENNICK")), {
      Int(kFennickLogin, _T("Login")).AsText(_T("0")),
  });
  Register(InFile(m_strAppIni, _T("ByDevice")), {
      Int(kStatusByDevice, _T("State")).AsText(_T("0")),
  });
  Register(InFile(m_strAppIni, _T("ORVIK")), {
      Int(kOrvikCustom, _T("Custom")).AsText(_T("0")),
  });
  Register(InFile(m_strAppIni, _T("Drumlet")), {
      Int(kDrumletLogin, _T("Login")).AsText(_T("0")),
  });
}

void CConfigHaldenINI::InitMapInfo() {
  Register(InFile(m_strConfigIni, _T("MAP")), {
      Int(kMapVehicleCount, _T("VEHICOUNT"), 3),
      Int(kMapType, _T("MAPTYPE")),
      Int(kMapGpsFix, _T("GPSFIX"), 1),
      Str(kMapStartAddress, _T("ADDR")),
      Str(kMapLongitude, _T("LONGITUDE"), _T("113.93428055555556")),
      Str(kMapLatitude, _T("LATITUDE"), _T("22.553338888888891")),
      Int(kMapZoom, _T("ZOOM"), 14),
  });
  Register(InFile(m_strMapIni, _T("Geocoder")), {
      Int(kGeocoderMapType, _T("MapType"), -1),
  });
  Register(InFile(m_strMapIni, _T("MAPBAR")), {
      Str(kMapbarUserId, _T("UID")),
  });
  Register(InFile(m_strAppIni, _T("SHIELD")), {
      Str(kLocalPrivilegeShield, _T("LocalPrivilege")).With(kLong),
  });
}

void CConfigHaldenINI::InitOtherInfo() {
  Register(InFile(m_strUIStyleIni, _T("CONFIG")), {
      Int(kUiStyle, _T("UI_STYLE"), 1),
      Int(kLoginDialogStyle, _T("DlgLoginStyle")).Range(0, 1),
  });
  Register(InFile(m_strVerIni, _T("FILE_VERSION")), {
      Str(kProductVersion, _T("QUARLIX")),
  });
  Register(InFile(m_strMapMarkerIni, _T("MARKER")), {
      Int(kMapMarkers, _T("bMarker"), 1),
  });
  Register(InFile(m_strAppIni, _T("NO_ALARM")), {
      Int(kNoGpsKeepsState, _T("NO_GPS")),
  });
  Register(InFile(m_strMapTypeIni, _T("CONFIG")), {
      Int(kMapTypeCount, _T("COUNT")),
  });
  Register(InFile(m_strAppIni, _T("CONFIG")), {
      Int(kTrackAutoPlay, _T("TrackAutoPlay"), 1),
  });
  Register(InFile(m_strWinPosIni, _T("IDD_DLG_TOP_TAG")), {
      Int(kTopTagDirection, _T("TOP_DIRECTION"), 1),
      Int(kTopTagDistance, _T("TOP_APART_FRAME"), 100),
  });

  RegisterPath(kConfigIniPath, m_strConfigIni);
  RegisterPath(kMapTypeIniPath, m_strMapTypeIni);
  RegisterPath(kUiStyleIniPath, m_strUIStyleIni);
  RegisterPath(kMapMarkerIniPath, m_strMapMarkerIni);
  RegisterPath(kVerIniPath, m_strVerIni);
  RegisterPath(kAppIniPath, m_strAppIni);
  RegisterPath(kPlatformIniPath, m_strPlatformIni);
  RegisterPath(kMapIniPath, m_strMapIni);
  RegisterPath(kCustomMenuIniPath, m_strCustomSetMenuIni);
  RegisterPath(kCommImgIniPath, m_strCommImgIni);
}

void CConfigHaldenINI::InitCustomSetMenu() {
  Register(InFile(m_strCustomSetMenuIni, _T("CONFIG")), {
      Int(kCustomMenusEnabled, _T("Enable")),
      Int(kCustomMenuCount, _T("Count")),
  });
  Register(InFile(m_strCustomSetMenuIni, _T("MENU%d")), {
      Str(kCustomMenuTextId, _T("LangID")),
      Str(kCustomMenuUrl, _T("Url")),
      Str(kCustomMenuWidth, _T("Width"), _T("800"), 800),
      Str(kCustomMenuHeight, _T("Height"), _T("600"), 600),
  });
}

void CConfigHaldenINI::InitLoginText() {
  Register(InFile(m_strAppIni, _T("LoginText")), {
      Int(kLoginTextCount, _T("Count")),
      Str(kLoginTextEnabled, _T("Enable%d"), _T("1")),
      Str(kLoginTextFont, _T("Font%d"), _T("22,8")),
      Str(kLoginTextColor, _T("TextColor%d"), _T("0")),
      Str(kLoginText, _T("Text%d")),
      Str(kLoginTextRect, _T("Rect%d"), _T("0,0,0,0")),
  });
}

void CConfigHaldenINI::InitOtherSer() {
  Register(InFile(m_strAppIni, _T("OtherServer")), {
      Int(kOtherServerCount, _T("Count")),
      Str(kOtherServerAddress, _T("IP%d")),
      Str(kOtherServerPort, _T("PORT%d"), _T("6605")),
      Str(kOtherServerMenuText, _T("Menu%d")).With(kLangId),
  });
}
