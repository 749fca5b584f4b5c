// The library's logger: dated lines in the Log folder of the application folder. Safe from any
// thread. Failures are silent; a line that cannot be written is dropped.
//
// LEVEL and SIZE come from section LOG of the first of these files, read again every minute:
// LOG(<library file>).INI beside the library, LOG(<program>).INI or LOG.INI in the application
// folder.
#pragma once

#include <atomic>
#include <cstdint>

#include "common/mutex_lock.h"
#include "platform/file.h"
#include "platform/format.h"
#include "platform/text.h"

inline constexpr int kLogDetail = 1;
inline constexpr int kLogNotable = 2;

class CLogFile {
 public:
  // Reads the settings; creates no folder and no file.
  CLogFile();
  ~CLogFile();

  // Replaces the module name in the names of later files.
  void SetModuleName(LPCTSTR name);
  // True when messages of this level are written.
  bool CheckLevel(int level);
  // A message too long for a line of 10,239 bytes is cut; the line still ends in CR LF.
  void WriteLine(TStringView message);
  // Closes the file and puts the time of its last line into its name. Always 1.
  int CloseFile();

 private:
  void ReadConfig();
  int OpenFile();
  TString MakeFileName() const;

  std::atomic<int> level_ = kLogNotable;
  std::atomic<int> sizeLimitMiB_ = 0;
  std::atomic<uint32_t> configReadAt_;

  CMutexLock lock_;  // guards all below
  const TString folder_;
  TString moduleName_;
  TString fileName_;
  SYSTEMTIME startTime_{};
  SYSTEMTIME lastTime_{};
  platform::File file_;
  uint64_t fileSize_ = 0;
};

// This library's own logger. It outlives every static object that is built after the first call.
CLogFile& GetGlobalLog();

// Non-zero when the message was due.
template <class... Args>
int WriteLog(CLogFile& log, int level, platform::FormatFor<TCHAR, Args...> format,
             const Args&... args) {
  if (!log.CheckLevel(level)) return 0;
  log.WriteLine(platform::FormatErased(format.view(), {platform::FormatArg(args)...}));
  return 1;
}
