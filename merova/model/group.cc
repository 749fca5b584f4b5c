#include "merova/model/group.h"

#include "common/encoding.h"
#include "merova/settings/app_info.h"
#include "merova/settings/variants.h"
#include "records/field_text.h"

namespace {

// Otherwise a name is in the ANSI code page, and has no tail.
bool NamesAreUtf8() {
  return !CMgrAppInfo::GetInstance()->IsVersionOld() &&
         !merova::HasVariant(variant::kAnsiGroupNames);
}

}  // namespace

IMPLEMENT_DYNAMIC(CDevGroup, CObject)

void CDevGroup::SetGroupInfo(const _tagGPSDEVGroup* record) {
  if (record != nullptr) record_ = *record;
}

std::string CDevGroup::JoinedName() const {
  return std::string(FieldText(record_.name)).append(FieldText(record_.nameTail));
}

CString CDevGroup::GetGroupName() const {
  return NamesAreUtf8() ? Utf8StringToWString(JoinedName())
                        : AnsiStringToWString(FieldText(record_.name));
}

void CDevGroup::GetUTFGroupName(char* name) const {
  if (NamesAreUtf8()) {
    platform::CopyText<char>(JoinedName(), name, kNameBufferSize);
  } else {
    platform::CopyText(FieldText(record_.name), name, sizeof(record_.name));
  }
}

int CDevGroup::IsNameEqual(TextArg name) const { return GetGroupName().CompareNoCase(name) == 0; }

const _tagGPSDEVGroup* COMMONGROUP_GetGroupInfo(const CDevGroup* group) {
  return group ? &group->record() : nullptr;
}

void COMMONGROUP_SetGroupInfo(CDevGroup* group, const _tagGPSDEVGroup* record) {
  if (group) group->SetGroupInfo(record);
}

CString COMMONGROUP_GetGroupName(const CDevGroup* group) {
  return group ? group->GetGroupName() : CString();
}

void COMMONGROUP_GetUTFGroupName(const CDevGroup* group, char* name) {
  if (group) group->GetUTFGroupName(name);
}

int COMMONGROUP_GetGroupID(const CDevGroup* group) { return group ? group->record().id : 0; }

int COMMONGROUP_GetParentGroupID(const CDevGroup* group) {
  return group ? group->record().parentId : 0;
}

int COMMONGROUP_GetGroupLevel(const CDevGroup* group) { return group ? group->record().level : 0; }

int COMMONGROUP_GetGroupImage(const CDevGroup* group) { return group ? group->GetGroupImage() : 1; }
