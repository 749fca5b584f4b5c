/*
 * Draws on a canvas and reads its pixels back to check the drawing helpers, the scaling, the
 * replaceable font and the painters of the colour scheme. In the painter tests Paint() binds a
 * painter to the window or the pane, and Expect() runs it for each probe with a single colour id
 * white and the others black, so a bright pixel proves which id was used there. Scheme, font and
 * layout are shared objects, so a change outlasts the call that made it.
 */
#include <functional>

#include "merova/settings/app_info.h"
#include "merova/settings/layout_switches.h"
#include "merova/settings/variants.h"
#include "merova/ui/color_scheme.h"
#include "merova/ui/drawing.h"
#include "merova/ui/global_font.h"
#include "merova/ui/screen_dpi.h"
#include "platform/mfc/wnd.h"
#include "tests/merova_support/merova_test.h"
#include "tests/support/canvas.h"

namespace {

using namespace ui_color;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

TEST(DrawingTest, ShapesEndBeforeTheirFarEdge) {
  const Canvas canvas(8, 4);
  FillSolidRect(canvas, {1, 0, 3, 2}, kRed);
  DrawLine(canvas, {4, 0}, {7, 3}, kRed);
  // Run backwards, the line inks columns 3, 2 and 1 and leaves out its end at 0, just as the first
  // line leaves out (7, 3).
  DrawLine(canvas, {3, 3}, {0, 3}, kRed);
  DrawLine(canvas, {0, 2}, {8, 2}, kRed, PS_NULL);
  EXPECT_EQ(canvas.Sketch(),
            ".##.#...\n"
            ".##..#..\n"
            "......#.\n"
            ".###....\n");
}

TEST(DrawingTest, GradientRunsFromTopToBottom) {
  const Canvas canvas(2, 5);
  DrawGradientRect(canvas, {0, 0, 2, 4}, RGB(200, 0, 8), RGB(0, 100, 8));
  EXPECT_EQ(canvas.At(0, 0), RGB(200, 0, 8));
  // Row 2 of 4 is half way: 200 - 200 * 2 / 4 = 100 and 100 * 2 / 4 = 50. The last row is at three
  // quarters, short of the end colour.
  EXPECT_EQ(canvas.At(1, 2), RGB(100, 50, 8));
  EXPECT_EQ(canvas.At(1, 3), RGB(50, 75, 8));
  EXPECT_EQ(canvas.At(1, 4), Canvas::kBare);
}

TEST(DrawingTest, NothingIsDrawnWithoutAnArea) {
  const Canvas canvas(2, 2);
  DrawGradientRect(canvas, {2, 2, 0, 0}, kRed, kRed);
  DrawGradientRect(nullptr, {0, 0, 2, 2}, kRed, kRed);
  DrawLine(nullptr, {0, 0}, {2, 2}, kRed);
  FillClientRect(canvas, nullptr, kRed);
  DrawFrameRect(nullptr, canvas, kRed);
  CUIManager::GetInstance()->DrawDlgTopTag(canvas, nullptr);
  EXPECT_EQ(canvas.Sketch(), "..\n..\n");
}

TEST(DrawingTest, SizesGrowWithTheResolution) {
  // The base is 96 dpi. A lower resolution does not shrink the size, and a fraction is dropped: 10
  // * 120 / 96 = 12.5 gives 12.
  EXPECT_EQ(CScreenDpi::Scale(10, 72), 10);
  EXPECT_EQ(CScreenDpi::Scale(10, 120), 12);
  EXPECT_EQ(CScreenDpi::Scale(10, 144), 15);
}

TEST(DrawingTest, FontCanBeReplaced) {
  CGlobalFont& fonts = *CGlobalFont::GetInstance();
  const auto describe = [&] {
    LOGFONTW font{};
    GetObjectW(fonts.GetFont(), sizeof font, &font);
    return platform::Sprintf("%s %d", Utf8(font.lfFaceName), font.lfHeight);
  };
  EXPECT_EQ(describe(), "Tahoma -11");
  // Counted once the first font exists, so an equal count at the end shows that the replaced fonts
  // were deleted.
  const int objects = platform::CountGdiObjects();
  // The face name in a LOGFONTW has room for 32 characters with the terminator, so 31 of the 40
  // remain.
  fonts.ResetFont(ANSI_CHARSET, -20, FW_BOLD, WString(40, 'x').c_str());
  EXPECT_EQ(describe(), std::string(31, 'x') + " -20");
  fonts.ResetFont(ANSI_CHARSET, -11, FW_NORMAL, _T("Tahoma"));
  EXPECT_EQ(platform::CountGdiObjects(), objects);
}

class PaintersTest : public MerovaTest {
 protected:
  // As a probe it stands for a pixel that is left bare; passed to PaintOnly() it turns no colour
  // white.
  static constexpr int kNothing = 0;
  // The pane lies off the origin, so a painter that ignores the position of its rectangle shows
  // up. It is as large as the window, and ten pixels of the canvas stay free on each side.
  static constexpr RECT kPane{10, 10, 210, 70};

  // A pixel, and the colour that it must have or, in a gradient, come close to.
  struct Probe {
    int x, y, id;
  };
  using Painter = std::function<void()>;

  // A popup without a border has a client area of the full 200 by 60 pixels.
  PaintersTest() { window_.Create(nullptr, nullptr, WS_POPUP, {0, 0, 200, 60}, nullptr, 0); }

  template <class Area, class... Params, class... Args>
  Painter Paint(void (CUIManager::*painter)(HDC, Area, Params...) const, Args... args) {
    // The arguments are captured by value, because the painter runs after Paint() has returned,
    // and more than once. The branch not taken is not compiled, as a rectangle cannot stand in for
    // a window.
    return [=, this] {
      if constexpr (std::is_same_v<Area, HWND>) {
        (scheme_.*painter)(canvas_, window_.GetSafeHwnd(), args...);
      } else {
        (scheme_.*painter)(canvas_, kPane, args...);
      }
    };
  }

  // Paints with one colour white and all others black.
  void PaintOnly(int white, const Painter& paint) {
    for (int id = kFirstId; id <= kLastId; ++id) scheme_.SetUIColor(id, id == white ? kWhite : 0);
    canvas_.Clear();
    paint();
  }

  auto DcState() const {
    return std::tuple(GetCurrentObject(canvas_, OBJ_PEN), GetCurrentObject(canvas_, OBJ_BRUSH),
                      GetCurrentObject(canvas_, OBJ_FONT), GetBkMode(canvas_),
                      GetTextColor(canvas_));
  }

  // Also checks that the painter leaves nothing behind.
  void Expect(const Painter& paint, std::initializer_list<Probe> probes) {
    const auto state = DcState();
    for (const auto& [x, y, id] : probes) {
      SCOPED_TRACE(platform::Sprintf("colour %d at %d,%d", id, x, y));
      PaintOnly(id, paint);
      if (id == kNothing) {
        EXPECT_EQ(canvas_.At(x, y), Canvas::kBare);
      } else {
        // The last row of a gradient falls short of its end colour: over the 24 rows from 11 to 34
        // it reaches 255 * 23 / 24 = 244.
        EXPECT_GE(GetRValue(canvas_.At(x, y)), 240);
      }
    }
    // Counted after the probes have painted, so an object that a painter keeps from its first use
    // is not taken for one left behind.
    const int objects = platform::CountGdiObjects();
    paint();
    EXPECT_EQ(platform::CountGdiObjects(), objects);
    EXPECT_EQ(DcState(), state);
  }

  void ExpectFill(const Painter& paint, int id) {
    Expect(paint, {{0, 0, id}, {199, 59, id}, {200, 59, kNothing}, {199, 60, kNothing}});
  }

  // The rightmost column of a title on a black pane, and the sum of its colours.
  std::pair<int, COLORREF> TitleInk() {
    const Painter paint = Paint(&CUIManager::DrawDlgPaneView, 0, CString(_T("HHHH")));
    Expect(paint, {{10, 10, kViewTitleStart}});
    PaintOnly(kNothing, paint);
    std::pair<int, COLORREF> ink{};
    for (int x = kPane.left; x < kPane.right; ++x) {
      for (int y = kPane.top; y < kPane.bottom; ++y) {
        // With the pane black, a pixel that is not black is title text. Columns run from left to
        // right, so the last hit is the rightmost one, and the colours are joined by OR.
        if (const COLORREF color = canvas_.At(x, y)) ink = {x, ink.second | color};
      }
    }
    return ink;
  }

  // The number of columns from the first to the last one that a title inks on a black pane.
  int TitleWidth(const CString& title) {
    PaintOnly(kNothing, Paint(&CUIManager::DrawDlgPaneView, 0, title));
    int first = kPane.right;
    int last = kPane.left;
    for (int x = kPane.left; x < kPane.right; ++x) {
      for (int y = kPane.top; y < kPane.bottom; ++y) {
        if (canvas_.At(x, y) == 0) continue;
        first = std::min(first, x);
        last = std::max(last, x + 1);
      }
    }
    // The end is one past the last inked column, so ink in columns 50 to 57 gives 58 - 50 = 8.
    // Without ink the difference is negative and becomes 0.
    return std::max(last - first, 0);
  }

  CUIManager& scheme_ = *CUIManager::GetInstance();
  Canvas canvas_{220, 80};
  CWnd window_;
};

TEST_F(PaintersTest, PlainWindows) {
  ExpectFill(Paint(&CUIManager::DrawDlgPaneNav), kNavigatorPane);
  ExpectFill(Paint(&CUIManager::DrawPaneChannelGroup), kChannelGroupPane);
  ExpectFill(Paint(&CUIManager::DrawDlgPaneEvent), kEventPane);
  ExpectFill(Paint(&CUIManager::DrawPVFramWnd), kVideoFrame);
  ExpectFill(Paint(&CUIManager::DrawDlgRecSearch), kRecordSearch);
  ExpectFill(Paint(&CUIManager::DrawDlgRecPlaybackControlBK), kPlayback);
  ExpectFill(Paint(&CUIManager::DrawWndRecordInfoBK), kRecordInfo);
}

TEST_F(PaintersTest, WindowsWithEdges) {
  Expect(Paint(&CUIManager::DrawDlgTopTag), {{0, 0, kTopTagStart},
                                             {0, 58, kTopTagEnd},
                                             {199, 59, kTopTagLine},
                                             {0, 60, kTopTagOuterLine}});
  Expect(Paint(&CUIManager::DrawDlgPaneDev), {{0, 9, kDevicePaneFrame},
                                              {9, 0, kDevicePaneFrame},
                                              {199, 9, kDevicePaneFrame},
                                              {9, 59, kDevicePaneFrame},
                                              {1, 1, kDevicePane},
                                              {198, 58, kDevicePane}});
  Expect(Paint(&CUIManager::DrawDlgRecSearchInfoBK), {{1, 1, kRecordInfo}});
  // The frame is a fixed grey that does not follow the scheme. It is read from the last paint that
  // Expect() made.
  EXPECT_EQ(canvas_.At(0, 0), RGB(210, 210, 210));
}

TEST_F(PaintersTest, Panes) {
  Expect(Paint(&CUIManager::DrawDlgQUARL), {{10, 10, kBorder}, {209, 69, kBorder}});
  Expect(Paint(&CUIManager::DrawDlgBottom),
         {{10, 10, kBottomBarLine}, {10, 11, kBottomBarStart}, {209, 69, kBottomBarEnd}});
  Expect(
      Paint(&CUIManager::DrawDlgPaneMyMapInfo),
      {{10, 10, kMapInfoLine}, {10, 11, kMapInfoStart}, {10, 41, kMapInfoEnd}, {10, 42, kNothing}});
  // With 1 the pane has no title and row 34 is plain; with 0 the title ends in a line there.
  Expect(Paint(&CUIManager::DrawDlgPaneView, 1, CString()),
         {{10, 10, kViewPane}, {10, 34, kViewPane}});
  Expect(Paint(&CUIManager::DrawDlgPaneView, 0, CString()),
         {{10, 10, kViewTitleStart}, {10, 34, kViewTitleLine}, {10, 35, kViewPane}});
  Expect(Paint(&CUIManager::DrawPaneTrackBackControl), {{10, 15, kBorder},
                                                        {11, 14, kBorder},
                                                        {11, 15, kTrackControlStart},
                                                        {208, 64, kTrackControlEnd},
                                                        {209, 64, kBorder},
                                                        {208, 65, kBorder}});
  Expect(Paint(&CUIManager::DrawPaneTrackBackControlTitle, 0),
         {{10, 10, kTrackTitleStart}, {10, 69, kTrackTitleStart}});
  Expect(Paint(&CUIManager::DrawPaneTrackBackControlTitle, 1),
         {{10, 10, kTrackBottomStart}, {10, 69, kTrackBottomEnd}});
  Expect(Paint(&CUIManager::DrawDlgResSearch), {{20, 10, kResultLine},
                                                {20, 11, kResultTitleStart},
                                                {20, 34, kResultTitleEnd},
                                                {20, 35, kResultLine},
                                                {11, 69, kResultLine},
                                                {10, 36, kResultPane}});
}

TEST_F(PaintersTest, CameraSeparatorIsMeasuredFromTheTopOfTheDeviceContext) {
  const Painter paint = Paint(&CUIManager::DrawDlgPaneCam);
  // The row is the scaled 22 less 1, without the pane's top of 10 added.
  Expect(paint, {{10, 10, kCameraPane}, {10, ScaleByDpi(22) - 1, kCameraPaneLine}});
  CVersionsMgr::GetInstance()->SetVersionValue(1 << variant::kNoPlayback);
  Expect(paint, {{10, ScaleByDpi(35) - 1, kCameraPaneLine}});
}

TEST_F(PaintersTest, AlarmsColorVideoWindowsUnlessSwitchedOff) {
  const auto title = &CUIManager::DrawPVTitleWndEx;
  const auto view = &CUIManager::DrawPVViewWnd;
  // The first argument selects the second set of colours, those ending in First, and an alarm
  // outweighs a warning when both are given.
  ExpectFill(Paint(title, 0, 0, 0, 0), kVideoTitle);
  ExpectFill(Paint(title, 0, 0, 1, 0), kVideoTitleWarning);
  ExpectFill(Paint(title, 1, 0, 1, 0), kVideoTitleWarningFirst);
  ExpectFill(Paint(title, 0, 0, 1, 1), kVideoTitleAlarm);
  ExpectFill(Paint(&CUIManager::DrawPVTitleWnd, 1, 1), kVideoTitleAlarmFirst);
  ExpectFill(Paint(view, 0, 0), kVideoView);
  ExpectFill(Paint(view, 0, 1), kVideoViewAlarm);
  ExpectFill(Paint(view, 1, 1), kVideoViewAlarmFirst);

  // The value 1 switches the alarm colours off, so the same arguments now give the ordinary ones.
  Set(setting::kAlarmVideoBackground, 1);
  ExpectFill(Paint(title, 1, 1, 1, 1), kVideoTitleFirst);
  ExpectFill(Paint(view, 1, 1), kVideoViewFirst);
}

TEST_F(PaintersTest, TitleFollowsVariantServerAndFullScreen) {
  // The title has columns 10 to 160, with 50 left free at the right, so its centre is at 85.
  constexpr int kRight = kPane.right - 50;
  constexpr int kCentre = (kPane.left + kRight) / 2;
  // The text colour of a new device context is black, which could not be seen on the black pane.
  SetTextColor(canvas_, kRed);
  const auto [centred, color] = TitleInk();
  EXPECT_NEAR(centred, kCentre + 14, 8);
  EXPECT_EQ(color, kRed);

  CVersionsMgr::GetInstance()->SetVersionValue(1 << variant::kWhiteTitle);
  EXPECT_EQ(TitleInk().second, kWhite);

  CMgrAppInfo::GetInstance()->SetAppInfo({.versionEx = 7});
  EXPECT_NEAR(TitleInk().first, kRight - 4, 3);  // a glyph has a margin of its own
  CLayoutMgr::GetInstance()->FullScreen();
  EXPECT_EQ(TitleInk().first, centred);
  // Takes the shared layout out of full screen again.
  CLayoutMgr::GetInstance()->FullScreen();
}

TEST_F(PaintersTest, AnAmpersandInATitleIsDrawnAsItIs) {
  SetTextColor(canvas_, kRed);
  const int alone = TitleWidth(_T("H"));
  // The H has to be drawn at all, or the comparison would say nothing about the ampersand. By
  // default Windows text drawing turns "&H" into an underlined H, which would not be wider by a
  // whole character.
  EXPECT_GT(alone, 0);
  EXPECT_GT(TitleWidth(_T("&H")), alone + 2);
}

}  // namespace
