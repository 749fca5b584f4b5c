// Sets merova up as an English-speaking host does, for benchmarks and fuzzers. It writes into the
// application folder. Header only, so that it links with libmerova and with its static form alike.
#pragma once

#include "merova/settings/client_folders.h"
#include "merova/settings/host_callbacks.h"
#include "merova/settings/language_manager.h"
#include "merova/settings/settings_store.h"
#include "tests/support/files.h"

namespace test_host {

inline CString PLATFORM_STDCALL AlarmName(int /*deviceId*/, int type, int /*reserved*/) {
  return Formatted(_T("Alarm of type %d"), type);
}

inline void StartInEnglish() {
  test_files::Write(test_files::AppFolder() + _T("Language\\english"),
                    test_files::Read(test_files::SourceFolder() + _T("data\\Language\\english")));
  SetFormatAlarmString(AlarmName);
  CMgrConfig::GetInstance()->Init(0);
  merova::Settings().Init();
  CLangMgr::GetInstance()->Init();
}

}  // namespace test_host
