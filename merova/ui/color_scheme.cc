// Loading, saving and looking up colours. The painters are in pane_painters.cc.

#include "merova/ui/color_scheme.h"

#include "common/split.h"
#include "merova/settings/ini_file.h"
#include "merova/settings/language_manager.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/variants.h"
#include "merova/ui/palettes.h"
#include "platform/mfc/combo_box.h"

using namespace ui_color;
using merova::IniFile;

namespace {

constexpr WCHAR kColorSection[] = _T("COLOR");
constexpr int kBlueStyle = 2;
constexpr int kDefaultSize = 8;
constexpr int kMaxStyleNameLength = 259;

// The colours of the getters, from number 1 on.
constexpr int kGetterColors[] = {
    kTreeBackground,
    kEventPane,
    kRecordSearch,
    kTrackSpeed,
    kTrackPosition,
    kTrackProgress,
    kTrackProgressBackground,
    kRecordSearch,
    kSliderBackground,
    kSliderThumb,
    kSliderChannel,
    kTopTagText,
    kListHeadStart,
    kListHeadEnd,
    kListHeadFocusStart,
    kListHeadFocusEnd,
    kListItemOdd,
    kListItemEven,
    kListItemFocus,
    kListHeadText,
};

bool IsColorId(int id) { return id >= kFirstId && id <= kLastId; }

CString ColorText(COLORREF color) {
  return Formatted(_T("%d,%d,%d"), int{GetRValue(color)}, int{GetGValue(color)},
                   int{GetBValue(color)});
}

// A channel that is missing or no number is 0; one that is too large keeps its low bits.
COLORREF GetUIColor(const IniFile& file, LPCTSTR key, COLORREF fallback) {
  std::vector<WString> pieces;
  SplitStringW(file.Text(kColorSection, key, ColorText(fallback)), _T(','), pieces);
  pieces.resize(3);
  return RGB(platform::ToInt(pieces[0]), platform::ToInt(pieces[1]), platform::ToInt(pieces[2]));
}

}  // namespace

CUIManager::CUIManager() = default;
CUIManager::~CUIManager() = default;

void CUIManager::InitUIRGB(const CString& themeFolder) {
  colorFile_ = themeFolder + _T("color_config.ini");
  InitDufaultUISize();

  const IniFile file(colorFile_);
  const bool blue = merova::Settings().ReadIniInt(setting::kUiStyle) == kBlueStyle;
  for (const merova::PaletteEntry& entry : merova::PaletteEntries()) {
    if (const std::optional<COLORREF> fallback = blue ? entry.blue : entry.grey) {
      SetUIColor(entry.id, GetUIColor(file, entry.key, *fallback));
    }
  }
  ApplyVariantColors();
}

void CUIManager::ApplyVariantColors() {
  const auto setSlider = [this](COLORREF background, COLORREF thumb, COLORREF channel) {
    SetUIColor(kSliderBackground, background);
    SetUIColor(kSliderThumb, thumb);
    SetUIColor(kSliderChannel, channel);
  };
  if (CVersionsMgr::GetInstance()->IsVersions(variant::kNoPlayback, sub_variant::kAlternate)) {
    setSlider(RGB(138, 138, 138), RGB(255, 255, 255), RGB(225, 117, 42));
  } else if (merova::HasVariant(variant::kNoPlayback)) {
    setSlider(RGB(79, 145, 205), RGB(255, 255, 255), RGB(40, 117, 187));
  } else if (merova::HasVariant(variant::kNoSpeed)) {
    setSlider(RGB(111, 90, 209), RGB(89, 92, 107), RGB(255, 250, 0));
    SetUIColor(kRecordSearch, RGB(240, 240, 240));
  }
}

void CUIManager::SavaUIColorToFile(LPCTSTR path) const {
  const IniFile file(platform::ViewOf(path).empty() ? colorFile_ : CString(path));
  for (const merova::PaletteEntry& entry : merova::PaletteEntries()) {
    file.Write(kColorSection, entry.key, ColorText(Color(entry.id)));
  }
}

void CUIManager::InitDufaultUISize() { videoInterval_ = GetUISize(_T("m_nSizeVideoInterval")); }

int CUIManager::GetUISize(LPCTSTR key) const {
  return IniFile(colorFile_).Int(_T("SIZE"), key, kDefaultSize);
}

void CUIManager::InitUICombx(CComboBox& box) const {
  const IniFile file = merova::AppIniFile(_T("UIStyle.ini"));
  const CString nameKey =
      Formatted(_T("NAME%d"), CLangMgr::GetInstance()->GetCurrentLangType() + 1);
  const int count = file.Int(_T("CONFIG"), _T("UI_COUNT"), 1);
  for (int index = 0; index < count; ++index) {
    const int style = index + 1;
    const CString section = Formatted(_T("STYLE%d"), style);
    box.InsertString(index, file.Text(section, nameKey, _T(""), kMaxStyleNameLength));
    box.SetItemData(index, style);
  }
}

COLORREF CUIManager::GetUIColorEx(int id) const {
  if (id >= 1 && id <= std::ssize(kGetterColors)) return Color(kGetterColors[id - 1]);
  return IsColorId(id) ? Color(id) : 0;
}

void CUIManager::SetUIColor(int id, COLORREF color) {
  if (IsColorId(id)) colors_[id - kFirstId] = color;
}
