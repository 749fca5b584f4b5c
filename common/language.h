// Display texts by id, from section STRING of the current language file. Wide build only.
#pragma once

#include <unordered_map>

#include "common/mutex_lock.h"
#include "common/text_id.h"
#include "platform/mfc/string.h"

// Safe from any thread. A text is cached once it is found; a missing id is looked for every time.
class CLanguage {
 public:
  using Cache = std::unordered_map<int, WString>;

  virtual ~CLanguage() = default;

  // 1 when it switched and emptied the cache; 0 for the current file or one that cannot be opened.
  int SetLangFile(TextArg path);
  // Leaves `text` as it is when the file has none. A text is cut to 258 characters.
  bool ReadString(int id, WString& text);
  // Empty when the file has none.
  WString GetString(int id);

 private:
  CMutexLock lock_;
  WString file_;
  Cache cache_;
};

bool FindStringInCache(const CLanguage::Cache& cache, int id, WString& text);

// This library's own table, made on first use.
CLanguage* GetLanguage();
// Destroys it; no other thread may be using it. The next use makes an empty one.
void ReleaseLanguage();

// The words for an id in the current language.
CString Text(TextId id);
