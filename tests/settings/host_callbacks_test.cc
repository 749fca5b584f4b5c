#include "merova/settings/host_callbacks.h"

#include "tests/merova_support/merova_test.h"

namespace {

using HostCallbacksTest = MerovaTest;

CString PLATFORM_STDCALL Get(LPCTSTR section, LPCTSTR key, LPCTSTR fallback) {
  return CString(section) + key + fallback;
}
int PLATFORM_STDCALL Write(LPCTSTR, LPCTSTR, LPCTSTR value) { return value ? 5 : 6; }
int PLATFORM_STDCALL Tip(LPCTSTR, LPCTSTR caption, UINT flags) { return caption[0] + flags; }
int PLATFORM_STDCALL TipById(int id, LPCTSTR, UINT flags) { return id + flags; }
CString PLATFORM_STDCALL Name(int device, int type, int last) {
  return Formatted(_T("%d/%d/%d"), device, type, last);
}

TEST_F(HostCallbacksTest, EachIsCalledOrFallsBackOnItsOwn) {
  EXPECT_EQ(FormatAlarmString(1, 2, 0), _T(""));
  SetFormatAlarmString(Name);
  EXPECT_EQ(FormatAlarmString(1, 2, 0), _T("1/2/0"));

  SetRegistryCB(Get, nullptr);
  SetShowMsgTipCB(Tip, nullptr);
  EXPECT_EQ(GetProfileStringEx(_T("a"), _T("b"), _T("c")), _T("abc"));
  EXPECT_EQ(WriteProfileStringEx(_T("a"), _T("b"), _T("c")), 0);
  EXPECT_EQ(ShowMsgTipEx(_T("text"), _T("A"), 1), 'B');
  EXPECT_EQ(ShowMsgTipEx(100, _T("text"), 1), 2);

  SetRegistryCB(nullptr, Write);
  SetShowMsgTipCB(nullptr, TipById);
  EXPECT_EQ(GetProfileStringEx(_T("a"), _T("b"), _T("c")), _T(""));
  EXPECT_EQ(WriteProfileStringEx(_T("a"), _T("b"), nullptr), 6);
  EXPECT_EQ(ShowMsgTipEx(_T("text"), _T("A"), 1), 2);
  EXPECT_EQ(ShowMsgTipEx(100, _T("text"), 1), 101);
}

}  // namespace
