#include "merova/storage/export_data.h"

#include "common/language.h"
#include "merova/settings/host_callbacks.h"
#include "merova/storage/text_ids.h"
#include "platform/mfc/message_box.h"

int CExportDataBase::ShowMessageTip(LPCWSTR text) { return AfxMessageBox(text); }

CString CExportData::GetExcelLang(enumExcelLangusge label) {
  if (label < kFirstLabel || label > kLastLabel) return {};
  return Text(text::kExportLabels[label - kFirstLabel]);
}

int CExportData::ShowMessageTip(LPCWSTR text) { return ShowMsgTipEx(text, _T(""), 0); }
