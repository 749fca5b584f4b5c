#include "merova/settings/vocabulary.h"

#include "common/language.h"
#include "merova/settings/server_version.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/variants.h"

namespace {

bool People() { return IsOnlySupportSvrPeople() != 0; }
bool Fennick() { return merova::Settings().ReadIniInt(setting::kFennickMode) != 0; }
bool PeopleOrFennick() { return People() || Fennick(); }
bool V7() { return IsSvrVerV7() != 0; }
bool MultiPicture() { return merova::HasVariant(variant::kMultiPicture); }
bool Orvik() { return merova::Settings().ReadIniInt(setting::kOrvikCustom) != 0; }
bool Otherwise() { return true; }

struct Word {
  int kind;
  bool (*applies)();
  TextId text;
  LPCWSTR literal = nullptr;  // the same in every language
};

// The first row that applies wins.
// clang-format off
constexpr Word kWords[] = {
    // kind  when          text
    { 1, People,          TextId{11013}},
    { 1, Fennick,         kNoText, _T("Fennick设备号")},
    { 1, V7,              TextId{1001}},
    { 1, Otherwise,       TextId{39782}},
    { 2, PeopleOrFennick, TextId{11015}},
    { 2, Otherwise,       TextId{39786}},
    { 3, PeopleOrFennick, TextId{11016}},
    { 3, Otherwise,       TextId{39788}},
    { 4, PeopleOrFennick, TextId{69101}},
    { 4, Otherwise,       TextId{39790}},
    { 5, People,          TextId{39834}},
    { 5, Fennick,         kNoText, _T("单位")},
    { 5, Otherwise,       TextId{39789}},
    { 6, People,          TextId{39835}},
    { 6, Otherwise,       TextId{27124}},
    { 7, People,          TextId{10048}},
    { 7, Otherwise,       TextId{10045}},
    { 8, PeopleOrFennick, TextId{39534}},
    { 8, Otherwise,       TextId{39532}},
    { 9, MultiPicture,    TextId{39807}},
    { 9, People,          TextId{84312}},
    { 9, Fennick,         kNoText, _T("Fennick信息")},
    { 9, Otherwise,       TextId{82311}},
    {10, PeopleOrFennick, TextId{16169}},
    {10, Otherwise,       TextId{16155}},
    {11, PeopleOrFennick, TextId{10047}},
    {11, Otherwise,       TextId{10046}},
    {12, PeopleOrFennick, TextId{39092}},
    {12, Otherwise,       TextId{39078}},
    {13, PeopleOrFennick, TextId{63048}},
    {13, Otherwise,       TextId{63024}},
    {14, Otherwise,       TextId{30056}},
    {15, Orvik,           TextId{85001}},
    {15, Otherwise,       TextId{11003}},
    {16, PeopleOrFennick, TextId{63048}},
    {16, Otherwise,       TextId{19992}},
    {17, Otherwise,       TextId{10242}},
};
// clang-format on

}  // namespace

CString GetLanguageStr(int kind) {
  for (const Word& word : kWords) {
    if (word.kind != kind || !word.applies()) continue;
    return word.literal ? CString(word.literal) : Text(word.text);
  }
  return {};
}
