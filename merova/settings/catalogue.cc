#include "merova/settings/catalogue.h"

#include "merova/settings/settings_store.h"

using namespace merova::catalogue;

namespace {

bool IsPattern(const CString& text) { return text.Find(_T("%d")) >= 0; }

CString DefaultText(const Row& row) {
  if (row.text != nullptr) return row.text;
  return row.number == 0 ? CString() : Formatted(_T("%d"), row.number);
}

}  // namespace

void CConfigHaldenINI::Init() {
  const CAutoLock writing(&writeLock_);
  const CAutoLock guard(&lock_);
  for (auto& number : numbers_) number = 0;
  m_mapConfig.clear();
  m_mapConfigEx.clear();

  InitConfig();
  InitMapInfo();
  InitOtherInfo();
  InitCustomSetMenu();
  InitAccountInfo();
  InitAlarm();
  InitSubtitle();
  InitAttention();
  InitLoginText();
  InitOtherSer();
  InitCustomOCX();
  InitCheckPost();
  InitLayout();
  InitEx();
}

void CConfigHaldenINI::InitConfig() {
  InitClientSettings();
  InitSwitches();
  InitVideoPlatforms();
  InitConfigAutoClose();
  InitConfigRec();
}

void CConfigHaldenINI::Register(const Place& place, std::initializer_list<Row> rows) {
  for (const Row& row : rows) {
    CConfigInfo info(place.flags | row.flags, place.section ? place.section : row.key,
                     place.section ? row.key : _T(""), DefaultText(row), row.number, place.file,
                     row.min, row.max);
    if (IsPattern(info.m_strSection)) info.m_nFlags |= setting_flag::kIndexed;
    if (IsPattern(info.m_strSection) || IsPattern(info.m_strKey)) {
      InsertNewConfigEx(row.id, info);
    } else {
      InsertNewConfig(row.id, info);
    }
  }
}

void CConfigHaldenINI::RegisterPath(int id, const CString& path) {
  Register(kInMemory, {Str(id, _T(""), path)});
}
