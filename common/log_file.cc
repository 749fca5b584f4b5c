#include "common/log_file.h"

#include "common/calendar.h"
#include "common/folder_trim.h"
#include "common/paths.h"
#include "platform/clock.h"

namespace {

constexpr uint32_t kConfigLifeMs = 60'000;
constexpr int kLeastFolderMiB = 5;
constexpr int kMostFolderMiB = 1024;
constexpr uint64_t kFullFileSize = 0x100000;
constexpr size_t kLongestLine = 10'239;
constexpr std::string_view kLineEnd = "\r\n";

TString SettingsFile() {
  for (const TString& file :
       {platform::Sprintf(_T("%sLOG(%s).INI"), GetModuleDirectory(GetSelfModuleHandle()),
                          GetModuleName(nullptr, false)),
        platform::Sprintf(_T("%sLOG(%s).INI"), GetAppPath(), GetExeName())}) {
    if (IsFileExist(file.c_str())) return file;
  }
  return platform::Sprintf(_T("%sLOG.INI"), GetAppPath());
}

TString NameStamp(const SYSTEMTIME& time) {
  return platform::Sprintf(_T("%4d-%02d-%02d %02d-%02d-%02d"), time.wYear, time.wMonth, time.wDay,
                           time.wHour, time.wMinute, time.wSecond);
}

std::string MakeLine(const SYSTEMTIME& time, TStringView message) {
  std::string line =
      platform::Sprintf("%04d-%02d-%02d   %02d:%02d:%02d   %s", time.wYear, time.wMonth, time.wDay,
                        time.wHour, time.wMinute, time.wSecond, message.substr(0, kLongestLine));
  if (line.size() + kLineEnd.size() > kLongestLine) {
    line.resize(kLongestLine - kLineEnd.size());
    // Half of a two-byte character would swallow the line end.
    if (static_cast<BYTE>(line.back()) >= 0x80) line.back() = '?';
  }
  return line.append(kLineEnd);
}

}  // namespace

CLogFile::CLogFile()
    : configReadAt_(platform::TickCount()),
      folder_(TString(GetAppPath()) + _T("Log\\")),
      moduleName_(GetModuleName(nullptr, true)) {
  ReadConfig();
}

CLogFile::~CLogFile() { CloseFile(); }

void CLogFile::SetModuleName(LPCTSTR name) {
  const CAutoLock guard(&lock_);
  moduleName_ = platform::ViewOf(name);
}

bool CLogFile::CheckLevel(int level) {
  // Of several threads that find the settings old, the one that renews the stamp reads them.
  uint32_t readAt = configReadAt_;
  if (IsTickPassed(readAt, kConfigLifeMs) &&
      configReadAt_.compare_exchange_strong(readAt, platform::TickCount())) {
    ReadConfig();
  }
  return level >= level_;
}

void CLogFile::ReadConfig() {
  const TString file = SettingsFile();
  const auto read = [&](LPCTSTR key, int fallback) {
    return static_cast<int>(GetPrivateProfileInt(_T("LOG"), key, fallback, file.c_str()));
  };
  level_ = read(_T("LEVEL"), kLogNotable);
  const int size = read(_T("SIZE"), kLeastFolderMiB);
  sizeLimitMiB_ = size > kLeastFolderMiB && size <= kMostFolderMiB ? size : kLeastFolderMiB;
}

void CLogFile::WriteLine(TStringView message) {
  const CAutoLock guard(&lock_);
  if (OpenFile() == 0) return;
  lastTime_ = platform::LocalTime();
  const std::string line = MakeLine(lastTime_, message);
  // Another copy of the program may be writing to the same file.
  if (file_.Seek(file_.Size()) && file_.Write(line)) fileSize_ += line.size();
  if (fileSize_ > kFullFileSize) CloseFile();
}

int CLogFile::OpenFile() {
  if (file_) return 1;
  LimitDirSize(folder_.c_str(), sizeLimitMiB_);
  startTime_ = lastTime_ = platform::LocalTime();
  fileName_ = MakeFileName();
  CreateMultiDirectory(folder_);
  file_ = platform::File(fileName_.c_str(), platform::File::Mode::kUpdate);
  fileSize_ = file_.Size();
  return file_ ? 1 : 0;
}

int CLogFile::CloseFile() {
  const CAutoLock guard(&lock_);
  if (!file_) return 1;
  file_ = {};
  fileSize_ = 0;
  const TString finalName = MakeFileName();
  if (finalName != fileName_) MoveFile(fileName_.c_str(), finalName.c_str());
  return 1;
}

TString CLogFile::MakeFileName() const {
  return platform::Sprintf(_T("%s%s----%s----%s----%s.log"), folder_, GetExeName(), moduleName_,
                           NameStamp(startTime_), NameStamp(lastTime_));
}

CLogFile& GetGlobalLog() {
  static CLogFile log;
  return log;
}
