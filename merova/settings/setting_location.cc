#include "merova/settings/setting_location.h"

#include "merova/settings/host_callbacks.h"
#include "merova/settings/ini_file.h"

namespace merova {

SettingLocation::SettingLocation(const CConfigInfo& info, SettingsDatabase* database)
    : flags_(info.m_nFlags),
      section_(info.m_strSection),
      key_(info.m_strKey),
      file_(info.m_pFile ? *info.m_pFile : CString()),
      database_(database) {}

SettingLocation SettingLocation::At(int index) const {
  SettingLocation member = *this;
  CString& pattern = (flags_ & setting_flag::kIndexed) ? member.section_ : member.key_;
  pattern.Replace(_T("%d"), Formatted(_T("%d"), index));
  return member;
}

SettingLocation SettingLocation::InFile(const CString& file) const {
  SettingLocation moved = *this;
  moved.file_ = file;
  return moved;
}

std::optional<CString> SettingLocation::Read(const CString& fallback, int maxLength) const {
  if (flags_ & setting_flag::kProfile) {
    return CHostCallbackTable::Instance().GetProfileString(section_, key_, fallback);
  }
  if (flags_ & setting_flag::kDatabase) {
    return database_ ? database_->ReadSetting(section_ + key_, fallback) : std::nullopt;
  }
  if (file_.IsEmpty()) return std::nullopt;
  return IniFile(file_).Text(section_, key_, fallback, maxLength);
}

int SettingLocation::Write(LPCTSTR value) const {
  if (flags_ & setting_flag::kProfile) return WriteProfileStringEx(section_, key_, value);
  if (flags_ & setting_flag::kDatabase) {
    return database_ != nullptr && database_->WriteSetting(section_ + key_, value);
  }
  return IniFile(file_).Write(section_, key_, value);
}

CString SettingLocation::Kept(const CString& value) const {
  // The profile store and the database keep a text as it is.
  if (flags_ & (setting_flag::kProfile | setting_flag::kDatabase)) return value;
  return IniFile::OneLine(value);
}

}  // namespace merova
