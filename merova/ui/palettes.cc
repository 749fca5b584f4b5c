/*
 * Holds the built-in colours of the user interface, for a grey and a blue palette, in one constant
 * table. Each row ties a colour id to a text key and to its colours, so that both palettes are
 * kept side by side and cannot differ in which ids they have. PaletteEntries is the only way to
 * the table from outside, and it gives a read-only view. The rows are fixed at compile time, so
 * nothing has to be set up before the first call.
 */
#include "merova/ui/palettes.h"

#include "merova/ui/color_ids.h"

namespace merova {
namespace {

using namespace ui_color;

// The values are positional, so their order must match the members of PaletteEntry. A row with one
// colour uses it for both palettes: kDevicePaneFrame is RGB(180, 180, 180) in each, while kBorder
// is RGB(127, 127, 127) in grey and RGB(15, 76, 139) in blue. kListItemSpare names no colour and
// takes the defaults of PaletteEntry. RGB puts red in the lowest byte, so RGB(242, 245, 249) is
// 0x00F9F5F2. The keys are data, and correcting the spelling of one, such as
// m_dwRGBPlaybackSilderCtrl, would change what users of the table see.
constexpr PaletteEntry kEntries[] = {
    // id, key, grey palette, blue palette where it differs
    {kTreeBackground, _T("m_dwRGBTreeCtrlBK"), RGB(242, 245, 249), RGB(198, 225, 252)},
    {kBorder, _T("m_dwRGBQUARLDlg"), RGB(127, 127, 127), RGB(15, 76, 139)},
    {kTopTagStart, _T("m_dwRGBDlgTopTag[0]"), RGB(230, 230, 230), RGB(133, 181, 227)},
    {kTopTagEnd, _T("m_dwRGBDlgTopTag[1]"), RGB(177, 177, 177), RGB(133, 181, 227)},
    {kTopTagLine, _T("m_dwRGBDlgTopTag[2]"), RGB(112, 112, 112), RGB(15, 76, 139)},
    {kTopTagOuterLine, _T("m_dwRGBDlgTopTag[3]"), RGB(206, 206, 206), RGB(109, 169, 226)},
    {kNavigatorPane, _T("m_dwRGBDlgPaneNav"), RGB(222, 227, 233), RGB(133, 181, 227)},
    {kDevicePaneFrame, _T("m_dwRGBDlgPaneDev[0]"), RGB(180, 180, 180)},
    {kDevicePane, _T("m_dwRGBDlgPaneDev[1]"), RGB(222, 227, 233), RGB(133, 181, 227)},
    {kChannelGroupPane, _T("m_dwRGBPaneChannelGroup"), RGB(222, 227, 233), RGB(133, 181, 227)},
    {kMapInfoLine, _T("m_dwRGBDlgPaneMyMapInfo[0]"), RGB(222, 227, 233), RGB(133, 181, 227)},
    {kMapInfoStart, _T("m_dwRGBDlgPaneMyMapInfo[1]"), RGB(255, 255, 255), RGB(133, 181, 227)},
    {kMapInfoEnd, _T("m_dwRGBDlgPaneMyMapInfo[2]"), RGB(186, 186, 186), RGB(133, 181, 227)},
    {kCameraPane, _T("m_dwRGBDlgPaneCam[0]"), RGB(222, 227, 233), RGB(133, 181, 227)},
    {kCameraPaneLine, _T("m_dwRGBDlgPaneCam[1]"), RGB(168, 168, 168)},
    {kBottomBarStart, _T("m_dwRGBDlgBottom[0]"), RGB(227, 227, 227), RGB(111, 177, 235)},
    {kBottomBarEnd, _T("m_dwRGBDlgBottom[1]"), RGB(177, 177, 177), RGB(111, 177, 235)},
    {kBottomBarLine, _T("m_dwRGBDlgBottom[2]"), RGB(160, 156, 156), RGB(15, 76, 139)},
    {kEventPane, _T("m_dwRGBDlgPaneEvent"), RGB(242, 245, 249), RGB(212, 242, 241)},
    {kViewPane, _T("m_dwRGBDlgPaneView[0]"), RGB(242, 242, 242), RGB(109, 169, 226)},
    {kViewTitleStart, _T("m_dwRGBDlgPaneView[1]"), RGB(220, 220, 220), RGB(218, 230, 246)},
    {kViewTitleEnd, _T("m_dwRGBDlgPaneView[2]"), RGB(254, 254, 254), RGB(206, 222, 237)},
    {kViewTitleLine, _T("m_dwRGBDlgPaneView[3]"), RGB(166, 166, 166)},
    {kVideoFrame, _T("m_dwRGBPVFramWnd"), RGB(194, 194, 194)},
    {kVideoTitleFirst, _T("m_dwRGBPVTitleWnd[0]"), RGB(228, 228, 228), RGB(254, 255, 252)},
    {kVideoTitle, _T("m_dwRGBPVTitleWnd[1]"), RGB(244, 244, 244), RGB(198, 225, 252)},
    {kVideoTitleAlarmFirst, _T("m_dwRGBPVTitleWnd[2]"), RGB(200, 0, 0)},
    {kVideoTitleAlarm, _T("m_dwRGBPVTitleWnd[3]"), RGB(255, 0, 0)},
    {kVideoTitleWarningFirst, _T("m_dwRGBPVTitleWnd[4]"), RGB(200, 200, 0)},
    {kVideoTitleWarning, _T("m_dwRGBPVTitleWnd[5]"), RGB(255, 255, 0)},
    {kVideoViewFirst, _T("m_dwRGBPVViewWnd[0]"), RGB(228, 228, 228), RGB(254, 255, 252)},
    {kVideoView, _T("m_dwRGBPVViewWnd[1]"), RGB(244, 244, 244), RGB(198, 225, 252)},
    {kVideoViewAlarmFirst, _T("m_dwRGBPVViewWnd[2]"), RGB(200, 0, 0)},
    {kVideoViewAlarm, _T("m_dwRGBPVViewWnd[3]"), RGB(255, 0, 0)},
    {kTrackControlStart, _T("m_dwRGBPaneTrackBackControl[0]"), RGB(235, 234, 234),
     RGB(133, 181, 227)},
    {kTrackControlEnd, _T("m_dwRGBPaneTrackBackControl[1]"), RGB(182, 182, 182),
     RGB(102, 165, 225)},
    {kTrackTitleStart, _T("m_dwRGBPaneTrackBackControlTitle[0]"), RGB(234, 232, 233),
     RGB(133, 181, 227)},
    {kTrackTitleEnd, _T("m_dwRGBPaneTrackBackControlTitle[1]"), RGB(232, 230, 231),
     RGB(102, 165, 225)},
    {kTrackBottomStart, _T("m_dwRGBPaneTrackBackControlBottom[0]"), RGB(183, 183, 183),
     RGB(133, 181, 227)},
    {kTrackBottomEnd, _T("m_dwRGBPaneTrackBackControlBottom[1]"), RGB(182, 182, 182),
     RGB(102, 165, 225)},
    {kTrackRadio, _T("m_dwRGBPaneTrackBackRadio"), RGB(205, 205, 205), RGB(112, 170, 225)},
    {kTrackSpeed, _T("m_dwRGBPaneTrackBackSpeed"), RGB(201, 201, 201), RGB(112, 170, 225)},
    {kTrackPosition, _T("m_dwRGBPaneTrackBackPos"), RGB(197, 197, 197), RGB(112, 170, 225)},
    {kTrackProgress, _T("m_dwRGBPaneTrackBackProgress[0]"), RGB(128, 128, 255)},
    {kTrackProgressBackground, _T("m_dwRGBPaneTrackBackProgress[1]"), RGB(235, 235, 235)},
    {kResultPane, _T("m_dwRGBResSearch[0]"), RGB(242, 242, 242), RGB(109, 169, 226)},
    {kResultTitleStart, _T("m_dwRGBResSearch[1]"), RGB(220, 220, 220), RGB(218, 230, 246)},
    {kResultTitleEnd, _T("m_dwRGBResSearch[2]"), RGB(254, 254, 254), RGB(206, 222, 237)},
    {kResultLine, _T("m_dwRGBResSearch[3]"), RGB(166, 166, 166)},
    {kRecordSearch, _T("m_dwRGBRecSearch"), RGB(222, 227, 233)},
    {kRecordInfo, _T("m_dwRGBRecInfoBK"), RGB(255, 255, 255)},
    {kPlayback, _T("m_dwRGBPlaybackBK"), RGB(230, 230, 229)},
    {kSliderBackground, _T("m_dwRGBPlaybackSilderCtrl[0]"), RGB(230, 230, 229)},
    {kSliderThumb, _T("m_dwRGBPlaybackSilderCtrl[1]"), RGB(48, 48, 49)},
    {kSliderChannel, _T("m_dwRGBPlaybackSilderCtrl[2]"), RGB(24, 116, 205)},
    {kTopTagText, _T("m_dwRGBTopTagText"), RGB(22, 111, 167)},
    {kListHeadStart, _T("m_dwListHead[0]"), RGB(255, 255, 255), RGB(171, 173, 178)},
    {kListHeadEnd, _T("m_dwListHead[1]"), RGB(255, 255, 255), RGB(230, 233, 239)},
    {kListHeadFocusStart, _T("m_dwListHead[2]"), RGB(171, 173, 178)},
    {kListHeadFocusEnd, _T("m_dwListHead[3]"), RGB(230, 233, 239)},
    {kListHeadText, _T("m_dwListHead[4]"), RGB(0, 0, 0)},
    {kListItemOdd, _T("m_dwListItem[0]"), RGB(255, 255, 255)},
    {kListItemEven, _T("m_dwListItem[1]"), RGB(242, 245, 249)},
    {kListItemFocus, _T("m_dwListItem[2]"), RGB(49, 106, 197)},
    {kListItemSpare, _T("m_dwListItem[3]")},
    {kTreeText, _T("m_dwRGBTreeCtrlText"), RGB(0, 0, 0)},
    {kNormalText, _T("m_dwRGBNormalText"), RGB(70, 70, 70)},
    {kHoverText, _T("m_dwRGBOverText"), RGB(22, 111, 167)},
};
// Stops the build when a row is added or removed without a matching change to kCount. It compares
// only the numbers: a table that lists one id twice and leaves another out has the right size too,
// so whoever edits the rows must see to it that each id appears once.
static_assert(std::size(kEntries) == kCount);

}  // namespace

// The span points at static storage, so it stays valid as long as the library is loaded, and it
// needs no lock because nothing writes to the table. The entries come in the order of the rows
// above.
std::span<const PaletteEntry> PaletteEntries() { return kEntries; }

}  // namespace merova
