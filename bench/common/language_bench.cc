#include <mutex>
#include <unordered_map>

#include "bench/support/ratio.h"
#include "common/language.h"
#include "tests/support/files.h"

namespace {

constexpr int kTexts = 2000;
constexpr int kStride = 37;

WString Words(int id) { return platform::Sprintf(_T("Display text %d"), id); }

void CachedText(benchmark::State& state) {
  const test_files::TempFolder folder;
  std::string file = "[STRING]\r\n";
  for (int id = 0; id < kTexts; ++id) file += platform::Sprintf("%d=%s\r\n", id, Words(id));
  test_files::Write(folder / _T("texts"), file);
  CLanguage language;
  language.SetLangFile(folder / _T("texts"));
  for (int id = 0; id < kTexts; ++id) {
    if (language.GetString(id) != Words(id)) return state.SkipWithError("a text is missing");
  }

  int id = 0;
  for (auto _ : state) benchmark::DoNotOptimize(language.GetString(id = (id + kStride) % kTexts));
}

void LockedLookup(benchmark::State& state) {
  std::unordered_map<int, WString> texts;
  for (int id = 0; id < kTexts; ++id) texts[id] = Words(id);
  std::mutex mutex;

  int id = 0;
  for (auto _ : state) {
    const std::lock_guard lock(mutex);
    benchmark::DoNotOptimize(WString(texts.find(id = (id + kStride) % kTexts)->second));
  }
}

const bench::Ratio kRow("language-text", 3, CachedText, LockedLookup);

}  // namespace
