#include "merova/settings/variants.h"

#include "common/paths.h"
#include "merova/settings/ini_file.h"

namespace {

constexpr WCHAR kKey[] = _T("Client");

uint32_t MaskOf(int bit) { return 1u << (static_cast<uint32_t>(bit) % 32); }

}  // namespace

CVersionsMgr::CVersionsMgr()
    : path_(WString(GetAppPath()) + _T("Versions.ini")),
      version_{_T("VERSIONS"), 0},
      subVersion_{_T("VERSIONS_SUB"), 0} {
  const merova::IniFile file(path_);
  for (Word* word : {&version_, &subVersion_}) word->bits = file.Int(word->section, kKey);
}

CVersionsMgr::~CVersionsMgr() = default;

int CVersionsMgr::IsVersions(int bit) const { return (version_.bits & MaskOf(bit)) != 0; }

int CVersionsMgr::IsVersions(int bit, int subBit) const {
  return IsVersions(bit) && IsSubVersions(subBit);
}

int CVersionsMgr::IsSubVersions(int bit) const { return (subVersion_.bits & MaskOf(bit)) != 0; }

void CVersionsMgr::SetVersions(int bit, int on) { SetBit(version_, bit, on != 0); }

void CVersionsMgr::SetSubVersions(int bit, int on) { SetBit(subVersion_, bit, on != 0); }

void CVersionsMgr::SetVersionValue(int value) { version_.bits = value; }

void CVersionsMgr::SetSubVersionValue(int value) { subVersion_.bits = value; }

void CVersionsMgr::SaveVersionToFile() {
  Save(version_);
  Save(subVersion_);
}

void CVersionsMgr::SetBit(Word& word, int bit, bool on) {
  if (on) {
    word.bits |= MaskOf(bit);
  } else {
    word.bits &= ~MaskOf(bit);
  }
  Save(word);
}

void CVersionsMgr::Save(const Word& word) {
  // The word is read under the lock, so that the last write holds its latest value.
  const CAutoLock guard(&fileLock_);
  merova::IniFile(path_).WriteInt(word.section, kKey, static_cast<int>(word.bits));
}
