#include "merova/settings/language_list.h"

namespace merova {
namespace {

constexpr WCHAR kFileSection[] = _T("FILE_NAME");
constexpr WCHAR kCountSection[] = _T("LANGUAGE");
constexpr WCHAR kCountKey[] = _T("COUNT");

CString FileKey(int index) { return Formatted(_T("FILE%d"), index); }
CString NameSection(int writtenIn) { return Formatted(_T("LANG%d"), writtenIn); }
CString NameKey(int named) { return Formatted(_T("NAME%d"), named); }

}  // namespace

int LanguageList::Count() const { return file_.Int(kCountSection, kCountKey, 1); }
void LanguageList::SetCount(int count) const { file_.WriteInt(kCountSection, kCountKey, count); }

CString LanguageList::FileToUse(int index) const {
  if (file_.Int(_T("CONFIG"), _T("OnlyEnglish")) != 0) return kEnglish;
  return file_.Text(kFileSection, FileKey(index), kEnglish);
}

CString LanguageList::WebCode(const CString& fileName) const {
  return file_.Text(_T("WEBLANGUAGE"), fileName, _T("en"));
}

CString LanguageList::FileName(int index) const { return file_.Text(kFileSection, FileKey(index)); }

CString LanguageList::Name(int writtenIn, int named) const {
  return file_.Text(NameSection(writtenIn), NameKey(named));
}

void LanguageList::SetFileName(int index, const CString& fileName) const {
  file_.Write(kFileSection, FileKey(index), fileName.IsEmpty() ? nullptr : fileName.GetString());
}

void LanguageList::SetName(int writtenIn, int named, const CString& name) const {
  file_.Write(NameSection(writtenIn), NameKey(named), name.IsEmpty() ? nullptr : name.GetString());
}

void LanguageList::Append(const CString& fileName) const {
  const int count = Count();
  SetFileName(count, fileName);
  SetCount(count + 1);
}

void LanguageList::Remove(int index) const {
  const int last = Count() - 1;
  const auto earlierIndex = [index](int now) { return now < index ? now : now + 1; };
  // In ascending order, everything is read before it is overwritten.
  for (int language = 0; language < last; ++language) {
    if (language >= index) SetFileName(language, FileName(language + 1));
    for (int named = language < index ? index : 0; named < last; ++named) {
      SetName(language, named, Name(earlierIndex(language), earlierIndex(named)));
    }
    SetName(language, last, {});
  }
  file_.Write(NameSection(last), nullptr, nullptr);
  SetFileName(last, {});
  SetCount(last);
}

void LanguageList::Swap(int a, int b) const {
  const CString fileOfA = FileName(a);
  SetFileName(a, FileName(b));
  SetFileName(b, fileOfA);

  const auto swapNames = [this](int writtenIn, int named, int otherWrittenIn, int otherNamed) {
    const CString name = Name(writtenIn, named);
    SetName(writtenIn, named, Name(otherWrittenIn, otherNamed));
    SetName(otherWrittenIn, otherNamed, name);
  };
  const int count = Count();
  for (int writtenIn = 0; writtenIn < count; ++writtenIn) swapNames(writtenIn, a, writtenIn, b);
  for (int named = 0; named < count; ++named) swapNames(a, named, b, named);
}

}  // namespace merova
