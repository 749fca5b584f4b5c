// The colours of the host's main window, and the painters that fill its panes with them. For the
// host's user-interface thread.
#pragma once

#include <array>

#include "merova/settings/static_object.h"
#include "merova/ui/color_ids.h"
#include "platform/gdi.h"
#include "platform/mfc/string.h"

class CComboBox;

DECLARE_SINGLETON(MEROVA_API, CUIManager);

class MEROVA_API CUIManager : public CStaticObject<CUIManager> {
 public:
  // Loads color_config.ini from the folder, which ends with a backslash; until then every colour is
  // black. What the file lacks comes from the palette that the style setting picks, and the blue
  // palette has the grey one's list colours. Some variants have playback colours of their own.
  void InitUIRGB(const CString& themeFolder);
  // Writes every colour; null or empty means the file that was loaded. Errors are ignored.
  void SavaUIColorToFile(LPCTSTR path = nullptr) const;

  void InitDufaultUISize();
  // A size from the colour file as it is now; 8 when it has none.
  int GetUISize(LPCTSTR key) const;
  // The gap between video windows.
  int GetVideoInterval() const { return videoInterval_; }

  // Inserts the names of the installed styles, each with its number as item data.
  void InitUICombx(CComboBox& box) const;

  // Takes a `ui_color`, or the number of one of the getters below; 0 for any other id.
  COLORREF GetUIColorEx(int id) const;
  // Takes only a `ui_color`. The change is in memory.
  void SetUIColor(int id, COLORREF color);

  COLORREF GetTreeCtrlBK() const { return GetUIColorEx(1); }
  COLORREF GetDlgPaneEventBKRGB() const { return GetUIColorEx(2); }
  COLORREF GetDlgRecSearchRGB() const { return GetUIColorEx(3); }
  COLORREF GetPaneTrackBackSpeedRGB() const { return GetUIColorEx(4); }
  COLORREF GetPaneTrackBackPosRGB() const { return GetUIColorEx(5); }
  COLORREF GetPaneTrackProgressRGB() const { return GetUIColorEx(6); }
  COLORREF GetPaneTrackProgressBKRGB() const { return GetUIColorEx(7); }
  // This is ui_color::kRecordSearch, not kTrackRadio.
  COLORREF GetPaneTrackBackRadioRGB() const { return GetUIColorEx(8); }
  COLORREF GetPlaybackSliderCtrlBKColor() const { return GetUIColorEx(9); }
  COLORREF GetPlaybackSliderCtrlThumbColor() const { return GetUIColorEx(10); }
  COLORREF GetPlaybackSliderCtrlChColor() const { return GetUIColorEx(11); }
  COLORREF GetTopTagLogoTextColor() const { return GetUIColorEx(12); }
  COLORREF GetListHeadColorStart() const { return GetUIColorEx(13); }
  COLORREF GetListHeadColorEnd() const { return GetUIColorEx(14); }
  COLORREF GetListHeadColorStartfFocus() const { return GetUIColorEx(15); }
  COLORREF GetListHeadColorEndFocus() const { return GetUIColorEx(16); }
  COLORREF GetListItemBKColorOdd() const { return GetUIColorEx(17); }
  COLORREF GetListItemBKColorEven() const { return GetUIColorEx(18); }
  COLORREF GetListItemBKColorFocus() const { return GetUIColorEx(19); }
  COLORREF GetHeadCtrlTextColor() const { return GetUIColorEx(20); }

  // The painters cover a rectangle or a window's client area, and leave the device context as they
  // found it.
  void DrawDlgQUARL(HDC dc, const RECT& rect) const;
  void DrawDlgTopTag(HDC dc, HWND window) const;
  void DrawDlgBottom(HDC dc, const RECT& rect) const;
  void DrawDlgPaneNav(HDC dc, HWND window) const;
  void DrawDlgPaneDev(HDC dc, HWND window) const;
  void DrawDlgPaneEvent(HDC dc, HWND window) const;
  void DrawPaneChannelGroup(HDC dc, HWND window) const;
  // Paints only the head of the pane.
  void DrawDlgPaneMyMapInfo(HDC dc, const RECT& rect) const;
  // Its separator is measured from the top of the device context.
  void DrawDlgPaneCam(HDC dc, const RECT& rect) const;
  // The title is in the device context's text colour, unless the variant has white titles.
  void DrawDlgPaneView(HDC dc, const RECT& rect, int noTitle, const CString& title) const;

  // Video windows. A setting can keep alarms and warnings from colouring them.
  void DrawPVFramWnd(HDC dc, HWND window) const;
  void DrawPVTitleWnd(HDC dc, HWND window, int first, int alarm) const;
  void DrawPVTitleWndEx(HDC dc, HWND window, int first, int alarm, int warning,
                        int secondAlarm) const;
  void DrawPVViewWnd(HDC dc, HWND window, int first, int alarm) const;
  COLORREF GetPPViewWndRGB(int first, int alarm) const;

  // Track and record playback.
  void DrawPaneTrackBackControl(HDC dc, const RECT& rect) const;
  void DrawPaneTrackBackControlTitle(HDC dc, const RECT& rect, int bottom) const;
  void DrawDlgRecSearch(HDC dc, HWND window) const;
  void DrawDlgResSearch(HDC dc, const RECT& rect) const;
  void DrawDlgRecPlaybackControlBK(HDC dc, HWND window) const;
  void DrawDlgRecSearchInfoBK(HDC dc, HWND window) const;
  void DrawWndRecordInfoBK(HDC dc, HWND window) const;

 private:
  friend class CStaticObject<CUIManager>;
  CUIManager();
  virtual ~CUIManager();

  COLORREF Color(int id) const { return colors_[id - ui_color::kFirstId]; }
  void ApplyVariantColors();

  std::array<COLORREF, ui_color::kCount> colors_{};
  CString colorFile_;
  int videoInterval_ = 0;
};
