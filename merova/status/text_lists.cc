/*
 * Puts language texts and values together into the "label:value", "text(detail)" and list forms
 * that the status sections share.
 */
#include "merova/status/text_lists.h"

namespace merova {

CString ListOfBits(uint32_t bits, TextRange texts) {
  return ListOfBits(bits, [texts](int bit) { return Text(texts[bit]); });
}

CString Labelled(TextId label, TextArg value) { return Text(label) + _T(':') + value; }

CString Labelled(TextId label, int value) { return Formatted(_T("%s:%d"), Text(label), value); }

CString LabelledIfAny(TextId label, TextArg value) {
  return value.empty() ? CString() : Labelled(label, value);
}

CString WithDetail(CString text, TextArg detail) {
  if (detail.empty()) return text;
  return std::move(text) + _T('(') + detail + _T(')');
}

void AddFlagText(CString& out, uint32_t word, const FlagTexts& texts, TextArg separator) {
  // If `flag` has several bits, one of them in the word is enough to choose whenSet.
  AddStringStatus(out, Text((word & texts.flag) != 0 ? texts.whenSet : texts.whenClear), separator);
}

}  // namespace merova
