// What the host's spreadsheet export asks of the library: its labels, and a way to show a message.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"

class MEROVA_API CExportDataBase {
 public:
  enum enumExcelLangusge : int { kFirstLabel = 101, kLastLabel = 105 };

  virtual CString GetExcelLang(enumExcelLangusge label) = 0;
  // In a plain message box, whose result it returns.
  virtual int ShowMessageTip(LPCWSTR text);
  virtual ~CExportDataBase() = default;

 protected:
  CString text_;  // for the export code's own use
};

class MEROVA_API CExportData : public CExportDataBase {
 public:
  // From the language file; empty for a value that is no label.
  CString GetExcelLang(enumExcelLangusge label) override;
  // Through the host's callback; see ShowMsgTipEx.
  int ShowMessageTip(LPCWSTR text) override;
};
