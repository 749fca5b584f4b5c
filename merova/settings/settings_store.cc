#include "merova/settings/settings_store.h"

#include <vector>

#include "common/paths.h"
#include "merova/settings/file_tools.h"
#include "merova/settings/ini_file.h"
#include "merova/settings/language_markers.h"
#include "merova/settings/setting_location.h"
#include "platform/shell.h"

using merova::SettingLocation;
using namespace setting_flag;

namespace {

constexpr int kPlainTextLength = 255;
constexpr int kLongTextLength = 51199;

// Stands above a number in its slot.
constexpr uint64_t kNumberKnown = uint64_t{1} << 32;

bool Has(const CConfigInfo& info, uint32_t flags) { return (info.m_nFlags & flags) == flags; }

bool IsCurrent(const CConfigInfo& info) { return Has(info, kCached) && !Has(info, kReread); }

int TextLength(const CConfigInfo& info) {
  return Has(info, kLong) ? kLongTextLength : kPlainTextLength;
}

int NumberOf(const CConfigInfo& info) {
  if (info.m_strValue.IsEmpty()) return info.m_nDefault;
  const int number = platform::ToInt(info.m_strValue.view());
  const bool outside = Has(info, kRange) && (number < info.m_nMin || number > info.m_nMax);
  return outside ? info.m_nDefault : number;
}

// True for a value that is stored by deleting the key.
bool IsDefault(const CConfigInfo& info, const CString& defaultText, const CString& value) {
  if (Has(info, kKeepDefault)) return false;
  return value == (Has(info, kInt) ? Formatted(_T("%d"), info.m_nDefault) : defaultText);
}

// C for a program that runs from a path without a drive.
WCHAR ProgramDrive() {
  const CString folder = GetAppPath();
  return folder.GetAt(1) == ':' ? folder.GetAt(0) : _T('C');
}

}  // namespace

CConfigHaldenINI::CConfigHaldenINI() = default;
CConfigHaldenINI::~CConfigHaldenINI() = default;

int CConfigHaldenINI::ReadIniInt(int id) {
  if (static_cast<unsigned>(id) < kNumberSlots) {
    if (const uint64_t slot = numbers_[id]) return static_cast<int>(slot);
  }
  return LoadInt(id);
}

int CConfigHaldenINI::LoadInt(int id) {
  {
    const CAutoLock guard(&lock_);
    const Entry* entry = Find(m_mapConfig, id);
    if (entry == nullptr || !Has(entry->info, kInt)) return 0;
  }
  Load(id, merova::IniFile::kUsualLength);

  const CAutoLock guard(&lock_);
  const Entry* entry = Find(m_mapConfig, id);
  if (entry == nullptr) return 0;
  const int number = NumberOf(entry->info);
  if (IsCurrent(entry->info) && static_cast<unsigned>(id) < kNumberSlots) {
    numbers_[id] = kNumberKnown | static_cast<uint32_t>(number);
  }
  return number;
}

CString CConfigHaldenINI::ReadIniStr(int id) {
  Load(id, kPlainTextLength);
  const CAutoLock guard(&lock_);
  const Entry* entry = Find(m_mapConfig, id);
  return entry ? entry->info.m_strValue : CString();
}

void CConfigHaldenINI::Load(int id, int maxLength) {
  CAutoLock guard(&lock_);
  const Entry* before = Find(m_mapConfig, id);
  if (before == nullptr || IsCurrent(before->info)) return;
  const Entry seen = *before;
  const SettingLocation location(seen.info, database_);
  guard.Release();

  std::optional<CString> text =
      location.Read(seen.info.m_strValue, Has(seen.info, kLong) ? kLongTextLength : maxLength);
  if (!text) return;
  if (id == setting::kDownloadFolder || id == setting::kCaptureFolder) CheckPathExist(id, *text);

  const CAutoLock again(&lock_);
  Entry* entry = Find(m_mapConfig, id);
  if (entry == nullptr || entry->revision != seen.revision) return;
  SetValue(id, *entry, text->IsEmpty() ? seen.info.m_strValue : *text);
}

CString CConfigHaldenINI::ReadIniStrEx(int id, int index) {
  CAutoLock guard(&lock_);
  const Entry* family = Find(m_mapConfigEx, id);
  if (family == nullptr) {
    guard.Release();
    return ReadIniStr(id);
  }
  const CConfigInfo info = family->info;
  const SettingLocation location(info, database_);
  guard.Release();

  CString text = location.At(index).Read(info.m_strValue, TextLength(info)).value_or(CString());
  if (text.IsEmpty()) text = info.m_strValue;
  if (Has(info, kLangId)) return FormatStrLangID(text);
  return Has(info, kTextId) ? FormatStrLangIDEx(text) : text;
}

int CConfigHaldenINI::WriteIniInt(int id, int value) {
  return WriteIniStr(id, Formatted(_T("%d"), value));
}

int CConfigHaldenINI::WriteIniStr(int id, LPCTSTR text) {
  const CString value = text;
  const CAutoLock writing(&writeLock_);
  CAutoLock guard(&lock_);
  const Entry* entry = Find(m_mapConfig, id);
  if (entry == nullptr || Has(entry->info, kReadOnly)) return 0;
  const bool deletes =
      !Has(entry->info, kDatabase) && IsDefault(entry->info, entry->defaultText, value);
  const SettingLocation location(entry->info, database_);
  guard.Release();

  const int result = location.Write(deletes ? nullptr : value.GetString());
  // The text as the storage keeps it, so that its lines read alike in this run and the next. A
  // deleted key keeps the text written, which reads as the default number until the next Init.
  if (result != 0) UpdateIniStr(id, location.Kept(value));
  return result;
}

int CConfigHaldenINI::WriteIniStrEx(int id, int index, LPCTSTR text) {
  const CString value = text;
  const CAutoLock writing(&writeLock_);
  CAutoLock guard(&lock_);
  const Entry* family = Find(m_mapConfigEx, id);
  if (family == nullptr) {
    guard.Release();
    return WriteIniStr(id, value);
  }
  if (Has(family->info, kReadOnly)) return 0;
  const bool deletes = value.IsEmpty() && !Has(family->info, kKeepDefault);
  const SettingLocation location(family->info, database_);
  guard.Release();

  return location.At(index).Write(deletes ? nullptr : value.GetString());
}

int CConfigHaldenINI::UpdateIniInt(int id, int value) {
  return UpdateIniStr(id, Formatted(_T("%d"), value));
}

int CConfigHaldenINI::UpdateIniStr(int id, LPCTSTR text) {
  const CAutoLock guard(&lock_);
  Entry* entry = Find(m_mapConfig, id);
  if (entry == nullptr) return 0;
  SetValue(id, *entry, text);
  return 1;
}

void CConfigHaldenINI::SaveINIToFile(LPCTSTR target) {
  const CAutoLock writing(&writeLock_);
  std::vector<int> ids;
  {
    const CAutoLock guard(&lock_);
    for (const auto& [id, entry] : m_mapConfig) {
      if (Has(entry.info, kReadOnly) || Has(entry.info, kProfile)) continue;
      // What was never touched is in its own storage already.
      if (target ? !Has(entry.info, kDatabase) : entry.touched) ids.push_back(id);
    }
  }
  for (const int id : ids) Save(id, target);
}

void CConfigHaldenINI::Save(int id, LPCTSTR target) {
  CAutoLock guard(&lock_);
  const Entry entry = m_mapConfig.at(id);
  const SettingLocation own(entry.info, database_);
  guard.Release();

  CString value = entry.info.m_strValue;
  if (!entry.touched) {
    const std::optional<CString> stored = own.Read(value, kLongTextLength);
    if (stored && !stored->IsEmpty()) value = *stored;
  }
  const bool emptyZero = Has(entry.info, kInt) && entry.info.m_nDefault == 0 && value.IsEmpty();
  const bool deletes = emptyZero || IsDefault(entry.info, entry.defaultText, value);
  // Memory keeps its value, also where the storage keeps less of it: the host and the privileges
  // force values with UpdateIniStr, and those stand until the next Init.
  (target ? own.InFile(target) : own).Write(deletes ? nullptr : value.GetString());
}

int CConfigHaldenINI::GetConfigInfo(int id, const CConfigInfo*& info) {
  const CAutoLock guard(&lock_);
  const CConfigInfo* found = FindEither(id);
  if (found != nullptr) info = found;
  return found != nullptr;
}

int CConfigHaldenINI::IsCheckNumRange(int id) { return ReadMinInt(id) < ReadMaxInt(id); }

int CConfigHaldenINI::ReadMaxInt(int id) {
  const CAutoLock guard(&lock_);
  const CConfigInfo* info = FindEither(id);
  return info && Has(*info, kInt | kRange) ? info->m_nMax : 0;
}

int CConfigHaldenINI::ReadMinInt(int id) {
  const CAutoLock guard(&lock_);
  const CConfigInfo* info = FindEither(id);
  return info && Has(*info, kInt | kRange) ? info->m_nMin : 0;
}

void CConfigHaldenINI::SetDatabase(merova::SettingsDatabase* database) {
  const CAutoLock guard(&lock_);
  const merova::SettingsDatabase* earlier = std::exchange(database_, database);
  if (earlier == nullptr || earlier == database) return;
  for (auto& [id, entry] : m_mapConfig) {
    if (!Has(entry.info, kDatabase)) continue;
    SetValue(id, entry, entry.defaultText);
    entry.info.m_nFlags &= ~kCached;
    entry.touched = false;
  }
}

void CConfigHaldenINI::CheckQuarlClientIni(const CString& configFolder,
                                           const CString& programFolder) {
  const CAutoLock guard(&lock_);
  m_strConfigIni = configFolder + _T("\\config.ini");
  m_strLangIni = configFolder + _T("\\Lang.ini");
  m_strAppIni = programFolder + _T("app.ini");
  m_strVerIni = programFolder + _T("ver.ini");
  m_strUIStyleIni = programFolder + _T("UIStyle.ini");
  m_strMapTypeIni = programFolder + _T("MapType.ini");
  m_strMapMarkerIni = programFolder + _T("MapMarker.ini");
  m_strPlatformIni = programFolder + _T("Platform.ini");
  m_strMapIni = programFolder + _T("Map\\map.ini");
  m_strWinPosIni = programFolder + _T("WinPos.ini");
  m_strCustomSetMenuIni = programFolder + _T("customsetmenu.ini");
  m_strCommImgIni = programFolder + _T("Theme\\Common\\CommImg.ini");
  m_strAlarmIni = programFolder + _T("alarm.ini");

  merova::CopyIfMissing(programFolder + _T("config.ini.bak"), m_strConfigIni);
}

void CConfigHaldenINI::SetTreeAttentionCfg(const CString& treeFolder) {
  const CAutoLock guard(&lock_);
  m_strTreeInfoIni = treeFolder + _T("TreeInfo.ini");
  RegisterPath(setting::kTreeInfoIniPath, m_strTreeInfoIni);
}

int CConfigHaldenINI::CheckPathExist(int id, CString& folder) {
  if (!folder.IsEmpty() && PathFileExistsW(folder)) return 0;
  folder.Format(_T("%c:\\GPS_DOWNLOAD\\%s\\"), ProgramDrive(),
                id == setting::kDownloadFolder ? _T("DOWNLOAD_FILE") : _T("CAPTURE_IMAGE"));
  CreateMultiDirectory(folder.str());
  return 1;
}

void CConfigHaldenINI::InsertNewConfig(int id, const CConfigInfo& info) {
  const CAutoLock guard(&lock_);
  m_mapConfig.emplace(id, Entry{info, info.m_strValue, ++lastRevision_});
}

void CConfigHaldenINI::InsertNewConfigEx(int id, const CConfigInfo& info) {
  const CAutoLock guard(&lock_);
  m_mapConfigEx.emplace(id, Entry{info, info.m_strValue, ++lastRevision_});
}

CConfigHaldenINI::Entry* CConfigHaldenINI::Find(Entries& entries, int id) {
  const auto found = entries.find(id);
  return found != entries.end() ? &found->second : nullptr;
}

const CConfigInfo* CConfigHaldenINI::FindEither(int id) {
  const Entry* entry = Find(m_mapConfig, id);
  if (entry == nullptr) entry = Find(m_mapConfigEx, id);
  return entry ? &entry->info : nullptr;
}

void CConfigHaldenINI::SetValue(int id, Entry& entry, const CString& value) {
  entry.info.m_strValue = value;
  entry.info.m_nFlags |= kCached;
  entry.touched = true;
  entry.revision = ++lastRevision_;
  if (static_cast<unsigned>(id) < kNumberSlots) numbers_[id] = 0;
}
