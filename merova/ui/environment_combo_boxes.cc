// The operations of merova/settings/app_info.h and code_texts.h that fill a combo box.

#include "common/combo_items.h"
#include "merova/settings/app_info.h"
#include "merova/settings/code_texts.h"

void CMgrAppInfo::FillCombobox(CComboBox& box) {
  InitIPMapping();
  // The box's messages must not run under the lock.
  CAutoLock guard(&lock_);
  const auto aliases = realAddresses_;
  guard.Release();

  box.ResetContent();
  for (const auto& [placeholder, real] : aliases) box.AddString(placeholder);
}

void FullComboBoxMarkerType(CComboBox& box) {
  constexpr int kAnyType = -1;
  constexpr int kFirstOffered = 2;
  AddComboItem(box, _T(""), kAnyType);
  for (int type = kFirstOffered; type <= merova::kLastMarkerType; ++type) {
    AddComboItem(box, GetMarkerTypeName(type), type);
  }
}
