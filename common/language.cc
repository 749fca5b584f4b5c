#include "common/language.h"

#include <iterator>

#include "common/lazy.h"
#include "platform/file.h"

namespace {

constexpr int kLongestText = 258;

// Frees the table at unload if nobody has.
constinit struct GlobalTable : Lazy<CLanguage> {
  ~GlobalTable() { Free(); }
} table;

}  // namespace

int CLanguage::SetLangFile(TextArg path) {
  WString file(path);
  const CAutoLock guard(&lock_);
  if (file == file_ || !platform::File(file.c_str(), platform::File::Mode::kRead)) return 0;
  file_ = std::move(file);
  cache_.clear();
  return 1;
}

bool CLanguage::ReadString(int id, WString& text) {
  const CAutoLock guard(&lock_);
  if (FindStringInCache(cache_, id, text)) return true;
  // Windows takes an empty path for a file in its own folder.
  if (file_.empty()) return false;
  WCHAR buffer[kLongestText + 1] = {};
  if (GetPrivateProfileStringW(_T("STRING"), Formatted(_T("%d"), id), _T(""), buffer,
                               std::size(buffer), file_.c_str()) == 0) {
    return false;
  }
  text = cache_[id] = buffer;
  return true;
}

WString CLanguage::GetString(int id) {
  WString text;
  ReadString(id, text);
  return text;
}

bool FindStringInCache(const CLanguage::Cache& cache, int id, WString& text) {
  const auto found = cache.find(id);
  if (found != cache.end()) text = found->second;
  return found != cache.end();
}

CLanguage* GetLanguage() { return table.Get(); }

void ReleaseLanguage() { table.Free(); }

CString Text(TextId id) {
  if (id == kNoText) return {};
  return GetLanguage()->GetString(static_cast<int>(id));
}
