#include "tests/support/text_ids.h"

#include <optional>

#include "tests/support/files.h"
#include "tests/support/wide.h"

namespace {

void Skip(std::string_view& code, std::string_view characters) {
  code.remove_prefix(std::min(code.find_first_not_of(characters), code.size()));
}

std::optional<int> TakeNumber(std::string_view& code) {
  Skip(code, ", \n");
  if (code.empty() || code.front() < '0' || code.front() > '9') return std::nullopt;
  const int number = platform::ToInt(code);
  Skip(code, "0123456789");
  return number;
}

// Finds "TYPE{first" and "TYPE name{first", with ", count" behind it or not.
void AddIds(std::string_view code, std::string_view type, std::set<int>& ids) {
  for (size_t at; (at = code.find(type)) != code.npos;) {
    code.remove_prefix(at + type.size());
    Skip(code, " \n");
    Skip(code, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
    if (!code.starts_with('{')) continue;
    code.remove_prefix(1);
    const auto first = TakeNumber(code);
    if (!first) continue;
    const int count = TakeNumber(code).value_or(1);
    for (int index = 0; index < count; ++index) ids.insert(*first + index);
  }
}

void AddIdsBelow(const WString& folder, std::set<int>& ids) {
  for (const WString& name : test_files::List(folder)) {
    if (name.ends_with(_T(".h")) || name.ends_with(_T(".cc"))) {
      const std::string code = test_files::Read(folder + name);
      AddIds(code, "TextId", ids);
      AddIds(code, "TextRange", ids);
    } else if (test_files::IsFolder(folder + name)) {
      AddIdsBelow(folder + name + _T('\\'), ids);
    }
  }
}

}  // namespace

std::set<int> TextIdsIn(std::string_view sourceFolder) {
  static std::map<std::string, std::set<int>> known;
  const auto [entry, added] = known.try_emplace(std::string(sourceFolder));
  if (added) AddIdsBelow(test_files::SourceFolder() + Wide(sourceFolder) + _T('\\'), entry->second);
  return entry->second;
}

void WriteIdLanguageFile(const WString& path, std::string_view sourceFolder,
                         const std::map<int, std::string>& words) {
  std::map<int, std::string> texts = words;
  for (const int id : TextIdsIn(sourceFolder)) texts.emplace(id, platform::Sprintf("[%d]", id));

  // UTF-16 holds any word, whatever the code page.
  WString file = _T("\uFEFF[STRING]\r\n");
  for (const auto& [id, text] : texts) file += platform::Sprintf(_T("%d=%s\r\n"), id, Wide(text));
  test_files::Write(path,
                    {reinterpret_cast<const char*>(file.data()), file.size() * sizeof(WCHAR)});
}
