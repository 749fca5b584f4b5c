#include "merova/ui/color_scheme.h"

#include <algorithm>

#include "merova/settings/variants.h"
#include "platform/mfc/combo_box.h"
#include "tests/merova_support/merova_test.h"
#include "tests/support/files.h"

namespace {

using namespace ui_color;

class ColorSchemeTest : public MerovaTest {
 protected:
  void Load(std::string_view file = {}) {
    if (!file.empty()) test_files::Write(path_, file);
    scheme_.InitUIRGB(theme_.path().c_str());
  }

  CUIManager& scheme_ = *CUIManager::GetInstance();
  const test_files::TempFolder theme_;
  const WString path_ = theme_ / _T("color_config.ini");
};

TEST_F(ColorSchemeTest, StyleSettingPicksThePalette) {
  Load();
  EXPECT_EQ(scheme_.GetTreeCtrlBK(), RGB(242, 245, 249));
  EXPECT_EQ(scheme_.GetListHeadColorStart(), RGB(255, 255, 255));
  EXPECT_EQ(scheme_.GetVideoInterval(), 8);

  for (int id = kFirstId; id <= kLastId; ++id) scheme_.SetUIColor(id, 0);
  Set(setting::kUiStyle, 2);
  Load();
  EXPECT_EQ(scheme_.GetTreeCtrlBK(), RGB(198, 225, 252));
  EXPECT_EQ(scheme_.GetListHeadColorStart(), RGB(171, 173, 178));
  // Blue has no list colours of its own, and must not leave them black.
  EXPECT_EQ(scheme_.GetListItemBKColorOdd(), RGB(255, 255, 255));
  EXPECT_EQ(scheme_.GetListItemBKColorFocus(), RGB(49, 106, 197));
  EXPECT_EQ(scheme_.GetListHeadColorEndFocus(), RGB(230, 233, 239));
}

TEST_F(ColorSchemeTest, FileOverridesThePaletteEvenWhenMalformed) {
  const std::pair<std::string, COLORREF> cases[] = {
      {"1,2,3", RGB(1, 2, 3)},    {"10,20", RGB(10, 20, 0)}, {"300,0,0", RGB(44, 0, 0)},
      {"1, 2,3,4", RGB(1, 2, 3)}, {"x,,9", RGB(0, 0, 9)},    {"-1,0,0", RGB(255, 0, 0)},
  };
  for (const auto& [text, color] : cases) {
    Load("[SIZE]\r\nm_nSizeVideoInterval=3\r\n[COLOR]\r\nm_dwListItem[1]=" + text + "\r\n");
    EXPECT_EQ(scheme_.GetListItemBKColorEven(), color) << text;
    EXPECT_EQ(scheme_.GetVideoInterval(), 3);
  }
}

TEST_F(ColorSchemeTest, VariantsOverrideTheFile) {
  const struct {
    int variants, subVariants;
    COLORREF slider, search;
  } cases[] = {
      {0, 1, RGB(1, 1, 1), RGB(2, 2, 2)},
      {1 << 12, 0, RGB(111, 90, 209), RGB(240, 240, 240)},
      {1 << 18 | 1 << 12, 0, RGB(79, 145, 205), RGB(2, 2, 2)},
      {1 << 18, 1, RGB(138, 138, 138), RGB(2, 2, 2)},
  };
  for (const auto& c : cases) {
    CVersionsMgr::GetInstance()->SetVersionValue(c.variants);
    CVersionsMgr::GetInstance()->SetSubVersionValue(c.subVariants);
    Load("[COLOR]\r\nm_dwRGBPlaybackSilderCtrl[0]=1,1,1\r\nm_dwRGBRecSearch=2,2,2\r\n");
    EXPECT_EQ(scheme_.GetPlaybackSliderCtrlBKColor(), c.slider) << c.variants;
    EXPECT_EQ(scheme_.GetDlgRecSearchRGB(), c.search) << c.variants;
  }
}

TEST_F(ColorSchemeTest, GetterNumbersAreReadOnly) {
  for (int id = -1; id < 200; ++id) scheme_.SetUIColor(id, id);
  std::vector<COLORREF> colors;
  for (int id = 0; id <= 21; ++id) colors.push_back(scheme_.GetUIColorEx(id));
  EXPECT_EQ(colors, (std::vector<COLORREF>{0,   100, 118, 147, 139, 140, 141, 142, 147, 150, 151,
                                           152, 153, 154, 155, 156, 157, 159, 160, 161, 158, 0}));
  EXPECT_EQ(scheme_.GetUIColorEx(99), 0u);
  EXPECT_EQ(scheme_.GetUIColorEx(167), 167u);
  EXPECT_EQ(scheme_.GetUIColorEx(168), 0u);
}

TEST_F(ColorSchemeTest, SavedColorsComeBack) {
  Load();
  for (int id = kFirstId; id <= kLastId; ++id) scheme_.SetUIColor(id, RGB(id, 2, 255));
  scheme_.SavaUIColorToFile(_T(""));
  const std::string file = test_files::Read(path_);
  EXPECT_EQ(std::ranges::count(file, '='), 68);
  EXPECT_NE(file.find("[COLOR]\r\nm_dwRGBTreeCtrlBK=100,2,255\r\nm_dwRGBQUARLDlg=101,"), file.npos);
  EXPECT_NE(file.find("[3]=127,2,255\r\nm_dwRGBPVTitleWnd[4]=166,"), file.npos);
  EXPECT_TRUE(
      file.ends_with("m_dwListItem[3]=162,2,255\r\nm_dwRGBTreeCtrlText=163,2,255\r\n"
                     "m_dwRGBNormalText=164,2,255\r\nm_dwRGBOverText=165,2,255\r\n"));

  for (int id = kFirstId; id <= kLastId; ++id) scheme_.SetUIColor(id, 0);
  const WString other = theme_ / _T("other.ini");
  scheme_.SavaUIColorToFile(other.c_str());
  EXPECT_TRUE(test_files::Exists(other));
  Load();
  for (int id = kFirstId; id <= kLastId; ++id) {
    EXPECT_EQ(scheme_.GetUIColorEx(id), id == kListItemSpare ? 0 : RGB(id, 2, 255)) << id;
  }
}

TEST_F(ColorSchemeTest, ListsTheInstalledStyles) {
  test_files::Write(AppFile(_T("UIStyle.ini")),
                    "[CONFIG]\r\nUI_COUNT=3\r\n[STYLE1]\r\nNAME1=Grey\r\nNAME2=Grau\r\n"
                    "[STYLE2]\r\nNAME1=Blue\r\n");
  CWnd frame;
  CComboBox box;
  ASSERT_TRUE(frame.Create(nullptr, nullptr, WS_POPUP, {}, nullptr, 0));
  ASSERT_TRUE(box.Create(WS_CHILD | CBS_DROPDOWNLIST, {}, &frame, 1));
  scheme_.InitUICombx(box);

  std::string items;
  for (int index = 0; index < box.GetCount(); ++index) {
    CString text;
    box.GetLBText(index, text);
    items += Utf8(text) + "=" + std::to_string(box.GetItemData(index)) + " ";
  }
  EXPECT_EQ(items, "Grey=1 Blue=2 =3 ");
}

}  // namespace
