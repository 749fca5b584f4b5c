// The settings for accounts, alarms, subtitles, attention lists and numbered texts.

#include "merova/settings/catalogue.h"
#include "merova/settings/language_manager.h"
#include "merova/settings/settings_store.h"

using namespace merova::catalogue;
using namespace setting;
using namespace setting_flag;

// clang-format off

void CConfigHaldenINI::InitAccountInfo() {
  Register(InProfile(_T("Account")), {
      Int(kAccountVersion, _T("Version")),
  });
  Register(InProfile(_T("user-psw-ip")), {
      Str(kRememberedLogin, _T("#%d")),
  });
  Register(InProfile(_T("user-account")), {
      Str(kRememberedAccount, _T("#%d")),
  });
}

void CConfigHaldenINI::InitAlarm() {
  Register(InFile(m_strAppIni, _T("CONFIG")), {
      Int(kAlarmAddressLookup, _T("AlarmAddressParse"), 1),
      Int(kDeleteAbnormalAlarms, _T("ArnormalAlarmDelete"), 1),
      Int(kAlarmSnapshotRight, _T("AlarmSnapshotRight"), 1),
      Int(kAlarmSnapshotMaxCount, _T("AlarmSnapshotMaxCount"), 30).Range(10, 100),
  });
  Register(InDatabase(_T("AlarmClassify_")), {
      Int(kAlarmTypeClass, _T("Type%d")),
  });
  Register(InDatabase(_T("AlarmDeal_")), {
      Int(kAlarmHandlingText, _T("text%d")),
  });
  Register(InDatabase(), {
      Int(kAlarmHandlingSendsTts, _T("DealSendTTS")),
      Int(kAlarmVideoBackground, _T("AlarmVideoBKColor")),
  });
  Register(InFile(m_strAppIni, _T("Alarm")), {
      Str(kAlarmWhitelist, _T("Whitelist")).With(kLong | kReadOnly),
      Str(kAlarmBlacklist, _T("Blacklist")).With(kLong | kReadOnly),
  });
  Register(InFile(m_strAlarmIni, _T("CLASSIFY")), {
      Int(kAlarmClassCount, _T("COUNT")).With(kReadOnly),
  });
  Register(InFile(m_strAlarmIni, _T("CLASSIFY_%d")), {
      Str(kAlarmClassName, _T("LANGID")).With(kReadOnly | kTextId),
      Str(kAlarmClassTypes, _T("TYPES")).With(kLong | kReadOnly),
  });
}

void CConfigHaldenINI::InitSubtitle() {
  Register(InDatabase(), {
      Int(kSubtitlesEnabled, _T("SubtitleEnable")),
  });
  Register(InDatabase(_T("Subtitle_")), {
      Int(kSubtitleEnabled, _T("Enable%d")),
      Int(kSubtitleLeft, _T("Left%d")).AsText(_T("15")),
      Int(kSubtitleTop, _T("Top%d")).AsText(_T("15")),
      Int(kSubtitlePosition, _T("Pos%d")),
      Int(kSubtitleColor, _T("Color%d")).AsText(_T("16777215")),
  });
}

void CConfigHaldenINI::InitAttention() {
  Register(InFile(m_strTreeInfoIni, _T("ADDITIONAL_%d")), {
      Str(kAttentionListVehicles, _T("VehiID")).With(kLong),
  });
  Register(InFile(m_strConfigIni, _T("ADDITIONAL_%d")), {
      Str(kAttentionListTextId, _T("LangID")),
      Str(kAttentionListEnabled, _T("Enable"), _T("1"), 1),
      Str(kAttentionListMaxCount, _T("MaxCount"), _T("5000")),
  });
  Register(InFile(m_strConfigIni, _T("CONFIG")), {
      Int(kAttentionEnabled, _T("AttentionEnable"), 1),
  });
  Register(InFile(m_strAppIni, _T("CONFIG")), {
      Int(kAttentionFromServer, _T("AttentionSvrData")),
  });
}

void CConfigHaldenINI::InitEx() {
  // The captions stay in this language until the next Init.
  const CString captionKey =
      Formatted(_T("Caption_%d"), CLangMgr::GetInstance()->GetCurrentLangType());

  Register(InFile(m_strConfigIni, _T("TTS")), {
      Str(kTtsText, _T("tts%d")),
  });
  Register(InFile(m_strConfigIni, _T("HOTKEY")), {
      Str(kHotKey, _T("HOTKEY_%d")),
  });
  Register(InFile(m_strConfigIni, _T("EVENT")), {
      Str(kEventText, _T("%d")),
  });
  Register(InFile(m_strConfigIni, _T("INFO")), {
      Str(kInfoText, _T("%d")),
  });
  Register(InFile(m_strConfigIni, _T("Answer")), {
      Str(kAnswerText, _T("%d")),
  });
  Register(InFile(m_strMapTypeIni, _T("MAP_%d")), {
      Str(kMapTypeCaption, captionKey),
      Int(kMapTypeValue, _T("VALUE")),
  });
  Register(InFile(m_strConfigIni, _T("WEB_PAGE")), {
      Int(kWebPageWidth, _T("%d_WIDTH")),
      Int(kWebPageHeight, _T("%d_HEIGHT")),
  });
}
