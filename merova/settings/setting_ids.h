// The ids of the settings. Their places, defaults and ranges are in the catalogue_*.cc files.
//
// An id marked "indexed" stands for a numbered family: use ReadIniStrEx and WriteIniStrEx.
#pragma once

namespace setting {

// General client settings
inline constexpr int kPreviewCoverTip = 6;
inline constexpr int kPreviewCover = 7;
inline constexpr int kLoginNameOption = 11;
inline constexpr int kDirectoryServer = 12;
inline constexpr int kDirectoryPort = 13;
inline constexpr int kWebPort = 14;
inline constexpr int kWebGisUrl = 15;
inline constexpr int kServerAddress = 16;
inline constexpr int kDragMainStream = 17;
inline constexpr int kDirectDrawRgb16 = 20;
inline constexpr int kDownloadFolder = 22;
inline constexpr int kCaptureFolder = 23;
inline constexpr int kVideoViewMode = 24;
inline constexpr int kVideoViewSize = 25;
inline constexpr int kCntMode = 26;
inline constexpr int kMinDelay = 27;
inline constexpr int kMaxDelay = 28;
inline constexpr int kAlarmCloseSeconds = 29;
inline constexpr int kAlarmCheckClose = 30;
inline constexpr int kSpeedUnit = 31;  // 0 km, 1 miles, 2 nautical miles
inline constexpr int kGoogleHostCheck = 35;
inline constexpr int kVideoTip3By4 = 62;
inline constexpr int kSoundOn = 63;
inline constexpr int kDeviceLostHours = 67;  // 0 or less: never
inline constexpr int kMapAutoAddress = 340;
inline constexpr int kBrowser = 70;
inline constexpr int kOsd = 73;
inline constexpr int kOsdColor = 74;
inline constexpr int kInsertAlarms = 78;
inline constexpr int kSavePictures = 79;
inline constexpr int kVideoProtocol = 231;
inline constexpr int kShowCity = 85;
inline constexpr int kEventMenu = 86;
inline constexpr int kShowCityWindow = 87;
inline constexpr int kMultiScreen = 90;
inline constexpr int kGpsUpdateInterval = 92;
inline constexpr int kPrintNotes = 93;
inline constexpr int kExpandNodes = 321;
inline constexpr int kExtendTree = 322;
inline constexpr int kTrackKeepsInvalidPoints = 341;
inline constexpr int kDirectionInSectors = 344;
inline constexpr int kDeviceListDelay = 323;
inline constexpr int kExpandSmallGroups = 324;
inline constexpr int kDeviceStatusChangeTime = 108;
inline constexpr int kMonitorInsetLeft = 109;
inline constexpr int kMonitorInsetTop = 110;
inline constexpr int kMonitorInsetRight = 111;
inline constexpr int kMonitorInsetBottom = 112;
inline constexpr int kForceDirectDraw = 127;
inline constexpr int kShowRegions = 136;
inline constexpr int kMapGroups = 349;
inline constexpr int kAlarmMap = 354;
inline constexpr int kAlarmShowsMap = 355;
inline constexpr int kTtsSendsTime = 154;
inline constexpr int kTtsSendTimeSeconds = 155;
inline constexpr int kProcessDeviceRequests = 157;
inline constexpr int kTalkbackRequestSeconds = 158;  // 0: never
inline constexpr int kRequestPlaysVoice = 159;
inline constexpr int kRequestVoiceFile = 160;
inline constexpr int kRequestVoiceInterval = 161;
inline constexpr int kShowAllTrackFiles = 162;
inline constexpr int kChuanStandard = 168;
inline constexpr int kChuanDeviceLostTime = 189;
inline constexpr int kChuanValidTime = 190;
inline constexpr int kPollingTime = 196;
inline constexpr int kPollingCloseTime = 197;
inline constexpr int kPollingVehicleCount = 198;
inline constexpr int kJtt1078 = 218;
inline constexpr int kHide10WindowMode = 233;
inline constexpr int kBigVolume = 236;
inline constexpr int kAutoMainStream = 1047;
inline constexpr int kPtt16k = 1048;
inline constexpr int kAutoShowSafetyAlarmFinish = 1050;
inline constexpr int kPreviewAutoRecord = 1046;

// Login, back-office talk-back and windows
inline constexpr int kAutoLogin = 43;
inline constexpr int kDataWater = 44;
inline constexpr int kBackTalkComPort = 45;
inline constexpr int kBackTalkServer = 46;
inline constexpr int kBackTalkPort = 47;
inline constexpr int kBackTalkBaudRate = 48;
inline constexpr int kBackTalkMsId = 49;
inline constexpr int kBackTalkMsName = 50;
inline constexpr int kBackTalkMsPassword = 51;
inline constexpr int kBackTalkGroupId = 52;
inline constexpr int kDeviceLog = 53;
inline constexpr int kSorvaneServer = 64;
inline constexpr int kSorvanePort = 65;
inline constexpr int kSelectAllOnline = 320;
inline constexpr int kBestViewCount = 80;
inline constexpr int kIoNamesEnabled = 82;
inline constexpr int kIoNameText = 83;
inline constexpr int kShowIoNames = 84;
inline constexpr int kMaxCaptureCount = 95;
inline constexpr int kCurrentTab = 116;

// Small files of the installation
inline constexpr int kShowPlatform = 144;
inline constexpr int kPlatformName = 145;
inline constexpr int kIndustryName = 146;
inline constexpr int kMapMaxVehicles = 352;
inline constexpr int kGpsFix808 = 353;
inline constexpr int kLeftPaneWidth = 371;
inline constexpr int kTreePaneWidth = 372;
inline constexpr int kClientType = 238;
inline constexpr int kCurrentLanguage = 1041;  // index into the language list
inline constexpr int kDeviceImageTypeCount = 1043;

// Kept in the database of the login
inline constexpr int kTrackShowsOneDevice = 520;
inline constexpr int kTrackEventHeight = 521;
inline constexpr int kPtzMedia = 1040;
inline constexpr int kShieldPtz = 643;
inline constexpr int kOrvikAlarmLinkDone = 647;
inline constexpr int kTachographProtocol = 1042;

// In memory only; the host sets it with UpdateIniInt
inline constexpr int kFennickMode = 641;

// Device commands that are offered
inline constexpr int kOfferFormatDisk = 56;
inline constexpr int kOfferClearMileage = 57;
inline constexpr int kOfferRemoveAlarm = 58;
inline constexpr int kOfferRestartDevice = 59;
inline constexpr int kOfferRestoreFactory = 60;
inline constexpr int kOfferDisableFenceAlarm = 61;

// Switches of the installation
inline constexpr int kOneGoodDiskSuffices = 72;
inline constexpr int kAutoShowPictureDialog = 75;
inline constexpr int kShowOilSetupMenu = 88;
inline constexpr int kShow3gNetworkMenu = 89;
inline constexpr int kJudge3gNetwork = 91;
inline constexpr int kOpenVideo = 98;
inline constexpr int kMapInfoShowsSpeed = 342;
inline constexpr int kMapInfoShowsTime = 343;
inline constexpr int kAddressLookup = 345;
inline constexpr int kMapInsertsVehicles = 346;
inline constexpr int kMapUpdatesInfo = 105;
inline constexpr int kIgnoreNewGps = 347;
inline constexpr int kShowPlate = 140;
inline constexpr int kTrackInsertsAlarmPoints = 141;
inline constexpr int kTrackDrawPointCount = 142;
inline constexpr int kMapTipExtraInfo = 147;
inline constexpr int kChannel5Monitor = 149;
inline constexpr int kStartPictureSeconds = 150;
inline constexpr int kShowHeight = 350;
inline constexpr int kAddressCache = 351;
inline constexpr int kKeswinEnabled = 151;
inline constexpr int kKeswinPartition = 152;
inline constexpr int kKeswinWaitTime = 153;
inline constexpr int kShowDeviceFlip = 156;
inline constexpr int kLostAndFound = 163;
inline constexpr int kVehicleSearchButton = 164;
inline constexpr int kTopTagShowsAlarms = 169;
inline constexpr int kMileageOffset = 186;  // percent
inline constexpr int kDiskAlarmSeconds = 188;
inline constexpr int kAbnormalIoEnabled = 200;
inline constexpr int kAbnormalIoHours = 201;
inline constexpr int kPreviewZoomSteps = 207;  // percent
inline constexpr int kMirrorVideo = 208;
inline constexpr int kFullScreenWindowMoves = 213;
inline constexpr int kWebVehicleInfo = 229;
inline constexpr int kAueFunction = 230;
inline constexpr int kLiveViewOnly = 237;
inline constexpr int kYarrelCustom = 1051;
inline constexpr int kBrindlow = 644;
inline constexpr int kMyMapTest = 645;
inline constexpr int kOlvenne = 649;
inline constexpr int kQuendleWifi = 650;
inline constexpr int kDropShieldedAlarms = 651;  // also hides the alarm line of tooltips
inline constexpr int kSubiaoCheck = 652;
inline constexpr int kKeswinBeidouStatus = 653;
inline constexpr int kSubiaoDsmStatus = 654;

// Editions and regional standards
inline constexpr int kTarviskServer = 165;
inline constexpr int kTarviskPort = 166;
inline constexpr int kChuanAlarmCount = 179;
inline constexpr int kChuanTextCount = 180;
inline constexpr int kChuanAddendCount = 181;
inline constexpr int kOnlineTotalDays = 235;
inline constexpr int kUiChange = 370;
inline constexpr int kPttHideCallGroup = 500;
inline constexpr int kPttHideRecording = 501;
inline constexpr int kScrapyard = 640;
inline constexpr int kFennickLogin = 642;
inline constexpr int kStatusByDevice = 541;
inline constexpr int kOrvikCustom = 646;
inline constexpr int kDrumletLogin = 648;

// Video platforms with one section each
inline constexpr int kSabrelServer = 170;
inline constexpr int kSabrelPort = 171;
inline constexpr int kSabrelEnabled = 172;
inline constexpr int kCalvexServer = 173;
inline constexpr int kCalvexPort = 174;
inline constexpr int kCalvexEnabled = 175;
inline constexpr int kCalvexSavesSnapshots = 176;
inline constexpr int kCalvexPlayTitle = 177;
inline constexpr int kVantrelEnabled = 178;
inline constexpr int kGlenmarEnabled = 290;
inline constexpr int kGlenmarUser = 291;
inline constexpr int kGlenmarPassword = 292;
inline constexpr int kGlenmarPort = 295;
inline constexpr int kGlenmarProxy = 293;
inline constexpr int kGlenmarProxyPort = 294;
inline constexpr int kGlenmarType = 296;
inline constexpr int kGlenmarStreamType = 297;
inline constexpr int kFerrowEnabled = 182;
inline constexpr int kFerrowServer = 183;
inline constexpr int kFerrowPort = 184;
inline constexpr int kHarvoltEnabled = 219;
inline constexpr int kHarvoltTcpServer = 220;
inline constexpr int kHarvoltTcpPort = 221;
inline constexpr int kHarvoltUdpServer = 222;
inline constexpr int kHarvoltUdpPort = 223;
inline constexpr int kHarvoltUdpOpen = 224;
inline constexpr int kHarvoltMsId = 225;
inline constexpr int kHarvoltPassword = 226;
inline constexpr int kHarvoltDatabaseServer = 227;
inline constexpr int kHarvoltDatabasePort = 228;

// Map
inline constexpr int kMapVehicleCount = 8;
inline constexpr int kMapType = 9;
inline constexpr int kMapGpsFix = 10;
inline constexpr int kMapStartAddress = 38;
inline constexpr int kMapLongitude = 39;
inline constexpr int kMapLatitude = 40;
inline constexpr int kMapZoom = 41;
inline constexpr int kGeocoderMapType = 203;  // -1: the same as kMapType
inline constexpr int kMapbarUserId = 204;

// Shields, style and version
inline constexpr int kLocalPrivilegeShield = 128;  // comma-separated privilege ids
inline constexpr int kUiStyle = 37;                // 2: the blue palette
inline constexpr int kLoginDialogStyle = 217;
inline constexpr int kProductVersion = 117;
inline constexpr int kMapMarkers = 348;
inline constexpr int kNoGpsKeepsState = 120;
inline constexpr int kMapTypeCount = 42;
inline constexpr int kTrackAutoPlay = 135;
inline constexpr int kTopTagDirection = 400;
inline constexpr int kTopTagDistance = 401;

// Numbered texts and sizes
inline constexpr int kTtsText = 121;         // indexed
inline constexpr int kHotKey = 122;          // indexed
inline constexpr int kEventText = 125;       // indexed
inline constexpr int kInfoText = 126;        // indexed
inline constexpr int kAnswerText = 148;      // indexed
inline constexpr int kMapTypeCaption = 123;  // indexed
inline constexpr int kMapTypeValue = 124;    // indexed
inline constexpr int kWebPageWidth = 1044;   // indexed
inline constexpr int kWebPageHeight = 1045;  // indexed

// Automatic closing: a switch, a tip and a time for each
inline constexpr int kAutoLogout = 283;
inline constexpr int kTimedLogout = 280;
inline constexpr int kVideoAutoClose = 240;
inline constexpr int kVideoClose = 250;
inline constexpr int kVoiceClose = 260;
inline constexpr int kDataLinkClose = 270;
inline constexpr int kAutoLogoutTip = 284;
inline constexpr int kTimedLogoutTip = 281;
inline constexpr int kVideoAutoCloseTip = 241;
inline constexpr int kVideoCloseTip = 251;
inline constexpr int kDataLinkCloseTip = 271;
inline constexpr int kAutoLogoutTime = 285;
inline constexpr int kTimedLogoutTime = 282;
inline constexpr int kVideoAutoCloseTime = 242;
inline constexpr int kVideoCloseTime = 252;
inline constexpr int kDataLinkCloseTime = 272;

// Recordings
inline constexpr int kHideRecordSearch = 300;
inline constexpr int kRecordAlarmMask = 310;
inline constexpr int kInspection = 301;
inline constexpr int kInspectionInterval = 302;
inline constexpr int kRecordLocalAndTypeSelection = 303;
inline constexpr int kRecordShowsMap = 304;
inline constexpr int kRecordPlaybackWindowSize = 305;
inline constexpr int kTimeRangeMoreParameters = 306;
inline constexpr int kRecordViewLayout = 307;
inline constexpr int kRecordFileFormat = 308;  // 1: mp4
inline constexpr int kRecordFirstWindowFullSize = 309;

// Check post
inline constexpr int kCheckPostVoice = 620;
inline constexpr int kCheckPostVoiceFile = 621;
inline constexpr int kCheckPostVoiceTime = 622;
inline constexpr int kCheckPostPlaysNote = 623;
inline constexpr int kCheckPostQuestion = 624;
inline constexpr int kCheckPostAnswer = 625;

// Layout
inline constexpr int kShowViewTitle = 660;
inline constexpr int kSnapshotButton = 663;
inline constexpr int kEventWindowSize = 667;
inline constexpr int kLayout = 661;
inline constexpr int kLayoutViewMode = 662;
inline constexpr int kMaxVideoPanes = 664;
inline constexpr int kShowRunningStatusPane = 665;
inline constexpr int kShowPaneNavigator = 666;
inline constexpr int kCameraWindowMode = 668;

// Custom menus
inline constexpr int kCustomMenusEnabled = 360;
inline constexpr int kCustomMenuCount = 361;
inline constexpr int kCustomMenuTextId = 362;  // indexed
inline constexpr int kCustomMenuUrl = 363;     // indexed
inline constexpr int kCustomMenuWidth = 364;   // indexed
inline constexpr int kCustomMenuHeight = 365;  // indexed

// Accounts, kept in the host's profile store
inline constexpr int kAccountVersion = 390;
inline constexpr int kRememberedLogin = 391;    // indexed
inline constexpr int kRememberedAccount = 392;  // indexed

// Alarms
inline constexpr int kAlarmAddressLookup = 410;
inline constexpr int kDeleteAbnormalAlarms = 411;
inline constexpr int kAlarmSnapshotRight = 415;
inline constexpr int kAlarmSnapshotMaxCount = 416;
inline constexpr int kAlarmTypeClass = 412;     // indexed
inline constexpr int kAlarmHandlingText = 413;  // indexed
inline constexpr int kAlarmHandlingSendsTts = 414;
inline constexpr int kAlarmVideoBackground = 420;
inline constexpr int kAlarmWhitelist = 418;  // comma-separated alarm types
inline constexpr int kAlarmBlacklist = 419;  // comma-separated alarm types
inline constexpr int kAlarmClassCount = 421;
inline constexpr int kAlarmClassName = 422;   // indexed
inline constexpr int kAlarmClassTypes = 423;  // indexed

// Subtitles
inline constexpr int kSubtitlesEnabled = 440;
inline constexpr int kSubtitleEnabled = 441;   // indexed
inline constexpr int kSubtitleLeft = 442;      // indexed
inline constexpr int kSubtitleTop = 443;       // indexed
inline constexpr int kSubtitlePosition = 444;  // indexed
inline constexpr int kSubtitleColor = 445;     // indexed

// Attention lists
inline constexpr int kAttentionListVehicles = 460;  // indexed
inline constexpr int kAttentionListTextId = 461;    // indexed
inline constexpr int kAttentionListEnabled = 462;   // indexed
inline constexpr int kAttentionListMaxCount = 463;  // indexed
inline constexpr int kAttentionEnabled = 464;
inline constexpr int kAttentionFromServer = 465;

// Texts on the login window
inline constexpr int kLoginTextCount = 560;
inline constexpr int kLoginTextEnabled = 561;  // indexed
inline constexpr int kLoginTextFont = 562;     // indexed
inline constexpr int kLoginTextColor = 563;    // indexed
inline constexpr int kLoginText = 564;         // indexed
inline constexpr int kLoginTextRect = 565;     // indexed

// Other servers
inline constexpr int kOtherServerCount = 600;
inline constexpr int kOtherServerAddress = 601;   // indexed
inline constexpr int kOtherServerPort = 602;      // indexed
inline constexpr int kOtherServerMenuText = 603;  // indexed

// Video controls
inline constexpr int kOstrelEnabled = 380;
inline constexpr int kOstrelServer = 381;
inline constexpr int kOstrelPort = 382;
inline constexpr int kOstrelUser = 383;
inline constexpr int kOstrelPassword = 384;
inline constexpr int kOstrelGroup = 385;
inline constexpr int kHikOcxCount = 480;
inline constexpr int kHikOcxEnabled = 481;    // indexed
inline constexpr int kHikOcxMode = 482;       // indexed
inline constexpr int kHikOcxServer = 483;     // indexed
inline constexpr int kHikOcxPort = 484;       // indexed
inline constexpr int kHikOcxUser = 485;       // indexed
inline constexpr int kHikOcxPassword = 486;   // indexed
inline constexpr int kHikOcxVagServer = 487;  // indexed
inline constexpr int kHikOcxVagPort = 488;    // indexed
inline constexpr int kHikOcxPreview = 489;    // indexed
inline constexpr int kHikOcxPlayback = 490;   // indexed
inline constexpr int kHikOcxMenuText = 491;   // indexed
inline constexpr int kDhOcxEnabled = 580;
inline constexpr int kDhOcxServer = 581;
inline constexpr int kDhOcxPort = 582;
inline constexpr int kDhOcxUser = 583;
inline constexpr int kDhOcxPassword = 584;

// The full paths of the settings files; read-only
inline constexpr int kConfigIniPath = 10000;
inline constexpr int kMapTypeIniPath = 10001;
inline constexpr int kUiStyleIniPath = 10002;
inline constexpr int kMapMarkerIniPath = 10003;
inline constexpr int kVerIniPath = 10004;
inline constexpr int kAppIniPath = 10005;
inline constexpr int kTreeInfoIniPath = 10006;  // only after a login
inline constexpr int kPlatformIniPath = 10007;
inline constexpr int kMapIniPath = 10009;
inline constexpr int kCustomMenuIniPath = 10010;
inline constexpr int kCommImgIniPath = 10011;

}  // namespace setting
