/*
 * Fills a combo box with the languages, named in the current language, and selects the current
 * one.
 */
#include "common/combo_items.h"
#include "merova/settings/language_list.h"
#include "merova/settings/language_manager.h"

void CLangMgr::InitLangCmb(CComboBox* box) {
  if (box == nullptr) return;
  const merova::LanguageList list = List();
  const int current = GetCurrentLangType();
  const int count = list.Count();

  box->ResetContent();
  for (int index = 0; index < count; ++index) {
    CString text = list.Name(current, index);
    // Other languages also get their own name for themselves in brackets.
    if (index != current) text.AppendFormat(_T("(%s)"), list.Name(index, index));
    InsertComboItem(*box, index, text, index);
  }
  // Works because each entry was inserted at its language's index.
  box->SetCurSel(current);
}
