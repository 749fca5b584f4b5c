// A company or a group of the platform's hierarchy. Made by CFactory.
//
// A group has no lock: one that the registry holds must not be read during a merge.
#pragma once

#include <cstddef>
#include <string>

#include "merova/model/ref_count.h"
#include "platform/mfc/object.h"
#include "platform/mfc/string.h"
#include "records/device_group.h"

class MEROVA_API CDevGroup : public CObject, public CRefCount {
 public:
  // The room that GetUTFGroupName needs.
  static constexpr size_t kNameBufferSize =
      sizeof(_tagGPSDEVGroup::name) + sizeof(_tagGPSDEVGroup::nameTail) + 1;

  DECLARE_DYNAMIC(CDevGroup);

  // Copies the record. Null is ignored.
  void SetGroupInfo(const _tagGPSDEVGroup* record);
  const _tagGPSDEVGroup& record() const { return record_; }

  CString GetGroupName() const;
  // The name's bytes as the platform sent them, with a terminator.
  void GetUTFGroupName(char* name) const;
  // In any case of letters.
  int IsNameEqual(TextArg name) const;
  int IsCompany() const { return record_.level < 2 || record_.level > 3; }
  int IsLevel2() const { return record_.level == 2; }
  // Its index in the tree's image list.
  int GetGroupImage() const { return IsLevel2() ? 2 : 1; }

 protected:
  ~CDevGroup() override = default;

 private:
  friend class CFactory;
  friend class CRefCount;
  CDevGroup() = default;

  std::string JoinedName() const;

  _tagGPSDEVGroup record_{};
};

// Each accepts a null group, which has no record, an empty name, ids of 0 and the image 1.
MEROVA_API const _tagGPSDEVGroup* COMMONGROUP_GetGroupInfo(const CDevGroup* group);
MEROVA_API void COMMONGROUP_SetGroupInfo(CDevGroup* group, const _tagGPSDEVGroup* record);
MEROVA_API CString COMMONGROUP_GetGroupName(const CDevGroup* group);
MEROVA_API void COMMONGROUP_GetUTFGroupName(const CDevGroup* group, char* name);
MEROVA_API int COMMONGROUP_GetGroupID(const CDevGroup* group);
MEROVA_API int COMMONGROUP_GetParentGroupID(const CDevGroup* group);
MEROVA_API int COMMONGROUP_GetGroupLevel(const CDevGroup* group);
MEROVA_API int COMMONGROUP_GetGroupImage(const CDevGroup* group);
