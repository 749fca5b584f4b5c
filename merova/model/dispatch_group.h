// One push-to-talk group with its members. It has no lock: CDispatchBaseMgr owns and guards it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "records/ptt_group.h"

class CDispatchBase {
 public:
  const _tagKVRPttGroupInfo& record() const { return record_; }
  void SetGroupInfo(const _tagKVRPttGroupInfo& record) { record_ = record; }
  // Cut to fit.
  void SetGroupName(std::string_view name);

  // Both ignore a member of another group. The first record of an id and the first member with an
  // IDNO stay.
  void AddMember(const _tagKVRPttGroupMember& member);
  void RemoveMember(const _tagKVRPttGroupMember& member);
  void ClearMembers();

  // Null when there is none; valid until the member is removed.
  _tagKVRPttGroupMember* FindMember(int memberId);
  _tagKVRPttGroupMember* FindMemberByIDNO(std::string_view deviceIdno);
  // 0 when there is none.
  int FindMemberIDByIDNO(std::string_view deviceIdno) const;
  // In ascending id.
  std::vector<_tagKVRPttGroupMember> GetAllMembers() const;

 private:
  _tagKVRPttGroupInfo record_{};
  std::map<int, _tagKVRPttGroupMember> members_;
  std::map<std::string, int, std::less<>> memberIds_;  // by device IDNO
};
