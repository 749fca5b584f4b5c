/*
 * Checks what the exporter takes from outside: its label texts from the language, and the answer
 * to a message from the host's callback once one is set.
 */
#include "merova/storage/export_data.h"

#include "merova/settings/host_callbacks.h"
#include "tests/merova_support/merova_test.h"

namespace {

using ExportDataTest = MerovaTest;

int PLATFORM_STDCALL CountCharacters(LPCTSTR text, LPCTSTR caption, UINT flags) {
  return (CString(text) + caption).GetLength() + static_cast<int>(flags);
}

TEST_F(ExportDataTest, LabelsComeFromTheLanguageAndMessagesGoToTheHost) {
  CExportData exporter;
  CString labels;
  for (int label = 100; label <= 106; ++label) {
    labels += exporter.GetExcelLang(static_cast<CExportData::enumExcelLangusge>(label));
  }
  EXPECT_EQ(labels, _T("[35051][35052][35053][35054][35055]"));

  EXPECT_EQ(exporter.ShowMessageTip(_T("Saved")), 2);
  SetShowMsgTipCB(CountCharacters, nullptr);
  // "Saved" has 5 characters, so the caption and the flags add nothing, and the callback's result
  // is passed on.
  EXPECT_EQ(exporter.ShowMessageTip(_T("Saved")), 5);
}

}  // namespace
