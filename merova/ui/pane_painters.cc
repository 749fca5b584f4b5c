// The painters of CUIManager.

#include "merova/settings/app_info.h"
#include "merova/settings/layout_switches.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/variants.h"
#include "merova/ui/color_scheme.h"
#include "merova/ui/drawing.h"
#include "merova/ui/global_font.h"
#include "merova/ui/screen_dpi.h"
#include "platform/device_context.h"

using namespace ui_color;

namespace {

constexpr int kTitleHeight = 25;
constexpr int kTitleRightMargin = 50;
constexpr int kMapInfoHeadHeight = 32;
constexpr int kCameraHeadHeight = 22;
constexpr int kTallCameraHeadHeight = 35;
constexpr POINT kTrackControlBorder{1, 5};
constexpr COLORREF kRecordInfoFrame = RGB(210, 210, 210);
constexpr COLORREF kWhite = RGB(255, 255, 255);

void DrawLineAcross(HDC dc, const RECT& rect, LONG y, COLORREF color) {
  DrawLine(dc, {rect.left, y}, {rect.right, y}, color);
}

RECT TitleStrip(const RECT& pane) {
  return {pane.left, pane.top, pane.right, pane.top + kTitleHeight};
}

bool HasWhiteTitles() {
  return CVersionsMgr::GetInstance()->IsVersions(variant::kNoPlayback, sub_variant::kAlternate) ||
         merova::HasVariant(variant::kWhiteTitle);
}

UINT TitleAlignment() {
  const bool right = CMgrAppInfo::GetInstance()->IsVersionExMutliPlayback() &&
                     !CLayoutMgr::GetInstance()->IsFullScreen();
  return right ? DT_RIGHT : DT_CENTER;
}

// A title is the platform's text, so an ampersand in it is a character like any other and never
// the mark of an accelerator: "A & B" keeps its ampersand and underlines nothing.
void DrawTitle(HDC dc, RECT strip, const CString& title) {
  const platform::ScopedSelection font(dc, CGlobalFont::GetInstance()->GetFont());
  const int backgroundMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF textColor = GetTextColor(dc);
  if (HasWhiteTitles()) SetTextColor(dc, kWhite);

  strip.right -= kTitleRightMargin;
  DrawTextW(dc, title, title.GetLength(), &strip,
            TitleAlignment() | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

  SetTextColor(dc, textColor);
  SetBkMode(dc, backgroundMode);
}

bool AlarmsColorVideo() {
  return merova::Settings().ReadIniInt(setting::kAlarmVideoBackground) == 0;
}

}  // namespace

void CUIManager::DrawDlgQUARL(HDC dc, const RECT& rect) const {
  DrawGradientRect(dc, rect, Color(kBorder), Color(kBorder));
}

void CUIManager::DrawDlgTopTag(HDC dc, HWND window) const {
  const RECT rect = merova::ClientRect(window);
  DrawGradientRect(dc, rect, Color(kTopTagStart), Color(kTopTagEnd));
  DrawLineAcross(dc, rect, rect.bottom - 1, Color(kTopTagLine));
  DrawLineAcross(dc, rect, rect.bottom, Color(kTopTagOuterLine));
}

void CUIManager::DrawDlgBottom(HDC dc, const RECT& rect) const {
  DrawGradientRect(dc, rect, Color(kBottomBarStart), Color(kBottomBarEnd));
  DrawLineAcross(dc, rect, rect.top, Color(kBottomBarLine));
}

void CUIManager::DrawDlgPaneNav(HDC dc, HWND window) const {
  FillClientRect(dc, window, Color(kNavigatorPane));
}

void CUIManager::DrawDlgPaneDev(HDC dc, HWND window) const {
  FillClientRect(dc, window, Color(kDevicePane));
  DrawFrameRect(window, dc, Color(kDevicePaneFrame));
}

void CUIManager::DrawDlgPaneEvent(HDC dc, HWND window) const {
  FillClientRect(dc, window, Color(kEventPane));
}

void CUIManager::DrawPaneChannelGroup(HDC dc, HWND window) const {
  FillClientRect(dc, window, Color(kChannelGroupPane));
}

void CUIManager::DrawDlgPaneMyMapInfo(HDC dc, const RECT& rect) const {
  DrawLineAcross(dc, rect, rect.top, Color(kMapInfoLine));
  DrawGradientRect(dc, {rect.left, rect.top + 1, rect.right, rect.top + kMapInfoHeadHeight},
                   Color(kMapInfoStart), Color(kMapInfoEnd));
}

void CUIManager::DrawDlgPaneCam(HDC dc, const RECT& rect) const {
  FillSolidRect(dc, rect, Color(kCameraPane));
  const int head =
      merova::HasVariant(variant::kNoPlayback) ? kTallCameraHeadHeight : kCameraHeadHeight;
  DrawLineAcross(dc, rect, ScaleByDpi(head) - 1, Color(kCameraPaneLine));
}

void CUIManager::DrawDlgPaneView(HDC dc, const RECT& rect, int noTitle,
                                 const CString& title) const {
  FillSolidRect(dc, rect, Color(kViewPane));
  if (noTitle) return;
  const RECT strip = TitleStrip(rect);
  DrawGradientRect(dc, strip, Color(kViewTitleStart), Color(kViewTitleEnd));
  if (!title.IsEmpty()) DrawTitle(dc, strip, title);
  DrawLineAcross(dc, rect, strip.bottom - 1, Color(kViewTitleLine));
}

void CUIManager::DrawPVFramWnd(HDC dc, HWND window) const {
  FillClientRect(dc, window, Color(kVideoFrame));
}

void CUIManager::DrawPVTitleWnd(HDC dc, HWND window, int first, int alarm) const {
  DrawPVTitleWndEx(dc, window, first, alarm, 0, 0);
}

void CUIManager::DrawPVTitleWndEx(HDC dc, HWND window, int first, int alarm, int warning,
                                  int secondAlarm) const {
  int id = first ? kVideoTitleFirst : kVideoTitle;
  if (AlarmsColorVideo()) {
    if (alarm || secondAlarm) {
      id = first ? kVideoTitleAlarmFirst : kVideoTitleAlarm;
    } else if (warning) {
      id = first ? kVideoTitleWarningFirst : kVideoTitleWarning;
    }
  }
  FillClientRect(dc, window, Color(id));
}

void CUIManager::DrawPVViewWnd(HDC dc, HWND window, int first, int alarm) const {
  FillClientRect(dc, window, GetPPViewWndRGB(first, alarm));
}

COLORREF CUIManager::GetPPViewWndRGB(int first, int alarm) const {
  if (alarm && AlarmsColorVideo()) return Color(first ? kVideoViewAlarmFirst : kVideoViewAlarm);
  return Color(first ? kVideoViewFirst : kVideoView);
}

void CUIManager::DrawPaneTrackBackControl(HDC dc, const RECT& rect) const {
  FillSolidRect(dc, rect, Color(kBorder));
  const auto [x, y] = kTrackControlBorder;
  DrawGradientRect(dc, {rect.left + x, rect.top + y, rect.right - x, rect.bottom - y},
                   Color(kTrackControlStart), Color(kTrackControlEnd));
}

void CUIManager::DrawPaneTrackBackControlTitle(HDC dc, const RECT& rect, int bottom) const {
  if (bottom) {
    DrawGradientRect(dc, rect, Color(kTrackBottomStart), Color(kTrackBottomEnd));
  } else {
    DrawGradientRect(dc, rect, Color(kTrackTitleStart), Color(kTrackTitleStart));
  }
}

void CUIManager::DrawDlgRecSearch(HDC dc, HWND window) const {
  FillClientRect(dc, window, Color(kRecordSearch));
}

void CUIManager::DrawDlgResSearch(HDC dc, const RECT& rect) const {
  FillSolidRect(dc, rect, Color(kResultPane));
  const RECT strip = TitleStrip(rect);
  DrawGradientRect(dc, strip, Color(kResultTitleStart), Color(kResultTitleEnd));
  DrawLineAcross(dc, rect, strip.bottom, Color(kResultLine));
  DrawLineAcross(dc, rect, strip.top, Color(kResultLine));
  DrawLine(dc, {rect.left + 1, rect.top}, {rect.left + 1, rect.bottom}, Color(kResultLine));
}

void CUIManager::DrawDlgRecPlaybackControlBK(HDC dc, HWND window) const {
  FillClientRect(dc, window, Color(kPlayback));
}

void CUIManager::DrawDlgRecSearchInfoBK(HDC dc, HWND window) const {
  DrawWndRecordInfoBK(dc, window);
  DrawFrameRect(window, dc, kRecordInfoFrame);
}

void CUIManager::DrawWndRecordInfoBK(HDC dc, HWND window) const {
  FillClientRect(dc, window, Color(kRecordInfo));
}
