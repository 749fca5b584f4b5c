#include "merova/model/dispatch_group.h"

#include "records/field_text.h"

void CDispatchBase::SetGroupName(std::string_view name) { SetFieldText(record_.name, name); }

void CDispatchBase::AddMember(const _tagKVRPttGroupMember& member) {
  if (member.groupId != record_.id) return;
  members_.emplace(member.id, member);
  memberIds_.emplace(FieldText(member.devIdno), member.id);
}

void CDispatchBase::RemoveMember(const _tagKVRPttGroupMember& member) {
  if (member.groupId != record_.id) return;
  memberIds_.erase(std::string(FieldText(member.devIdno)));
  members_.erase(member.id);
}

void CDispatchBase::ClearMembers() {
  members_.clear();
  memberIds_.clear();
}

_tagKVRPttGroupMember* CDispatchBase::FindMember(int memberId) {
  const auto found = members_.find(memberId);
  return found != members_.end() ? &found->second : nullptr;
}

_tagKVRPttGroupMember* CDispatchBase::FindMemberByIDNO(std::string_view deviceIdno) {
  const auto found = memberIds_.find(deviceIdno);
  return found != memberIds_.end() ? FindMember(found->second) : nullptr;
}

int CDispatchBase::FindMemberIDByIDNO(std::string_view deviceIdno) const {
  const auto found = memberIds_.find(deviceIdno);
  return found != memberIds_.end() ? found->second : 0;
}

std::vector<_tagKVRPttGroupMember> CDispatchBase::GetAllMembers() const {
  std::vector<_tagKVRPttGroupMember> members;
  members.reserve(members_.size());
  for (const auto& [id, member] : members_) members.push_back(member);
  return members;
}
