#include "merova/model/dispatch_groups.h"

#include <algorithm>
#include <span>

#include "common/encoding.h"
#include "merova/model/registry.h"
#include "merova/settings/exported_array.h"
#include "records/field_text.h"

namespace {

template <class T>
std::span<const T> HostArray(const T* items, int count) {
  return {items, items != nullptr ? static_cast<size_t>(std::max(count, 0)) : 0};
}

// 1 and a copy when the pointer or optional has a record.
template <class Found, class Record>
int CopyOut(const Found& found, Record& record) {
  if (!found) return 0;
  record = *found;
  return 1;
}

std::string DeviceIdno(const _tagKVRPttGroupMember& member) {
  return std::string(FieldText(member.devIdno));
}

}  // namespace

CDispatchBase* CDispatchBaseMgr::FindGroupBase(int groupId) {
  const auto found = groups_.find(groupId);
  return found != groups_.end() ? &found->second : nullptr;
}

CDispatchBaseMgr::Member* CDispatchBaseMgr::FindGroupMember(int groupId, int memberId) {
  CDispatchBase* group = FindGroupBase(groupId);
  return group != nullptr ? group->FindMember(memberId) : nullptr;
}

template <class Find>
std::optional<CDispatchBaseMgr::Member> CDispatchBaseMgr::FindInAnyGroup(Find find) {
  const CAutoLock guard(&lock_);
  for (auto& [id, group] : groups_) {
    if (const Member* member = find(group)) return *member;
  }
  return std::nullopt;
}

// Filling

void CDispatchBaseMgr::AddMembers(const Member* members, int count) {
  for (const Member& member : HostArray(members, count)) {
    if (CDispatchBase* group = FindGroupBase(member.groupId)) group->AddMember(member);
  }
}

void CDispatchBaseMgr::InitGroupInfo(const Group* groups, int groupCount, const Member* members,
                                     int memberCount) {
  const CAutoLock guard(&lock_);
  ReleaseAllGroup();
  for (const Group& record : HostArray(groups, groupCount)) CreateTempGroup(record.id, record);
  AddMembers(members, memberCount);
}

void CDispatchBaseMgr::AppendGroupInfo(const Group* groups, int groupCount, const Member* members,
                                       int memberCount) {
  const CAutoLock guard(&lock_);
  for (const Group& record : HostArray(groups, groupCount)) {
    CDispatchBase& group = groups_[record.id];
    group.SetGroupInfo(record);
    group.ClearMembers();
  }
  AddMembers(members, memberCount);
}

void CDispatchBaseMgr::ReleaseAllGroup() {
  const CAutoLock guard(&lock_);
  groups_.clear();
}

// Records

int CDispatchBaseMgr::FindGroupInfo(int groupId, Group& group) {
  const CAutoLock guard(&lock_);
  const CDispatchBase* found = FindGroupBase(groupId);
  return CopyOut(found != nullptr ? &found->record() : nullptr, group);
}

int CDispatchBaseMgr::FindDefaultGroupInfo(int memberId, Group& group) {
  const CAutoLock guard(&lock_);
  const std::optional<Member> found = FindInAnyGroup([&](CDispatchBase& candidate) {
    const Member* member = candidate.FindMember(memberId);
    return member != nullptr && member->isDefaultGroup ? member : nullptr;
  });
  return found && FindGroupInfo(found->groupId, group);
}

int CDispatchBaseMgr::FindGroupMember(int groupId, int memberId, Member& member) {
  const CAutoLock guard(&lock_);
  return CopyOut(FindGroupMember(groupId, memberId), member);
}

int CDispatchBaseMgr::FindExistMember(int memberId, Member& member) {
  const auto byId = [&](CDispatchBase& group) { return group.FindMember(memberId); };
  return CopyOut(FindInAnyGroup(byId), member);
}

int CDispatchBaseMgr::FindMemberInfoFromDevIDNO(const char* deviceIdno, Member& member) {
  const std::string_view idno = platform::ViewOf(deviceIdno);
  const auto byIdno = [&](CDispatchBase& group) { return group.FindMemberByIDNO(idno); };
  return CopyOut(FindInAnyGroup(byIdno), member);
}

int CDispatchBaseMgr::FindMemberIDFromDevIDNO(const char* deviceIdno) {
  const CAutoLock guard(&lock_);
  for (const auto& [id, group] : groups_) {
    if (const int memberId = group.FindMemberIDByIDNO(platform::ViewOf(deviceIdno)))
      return memberId;
  }
  return 0;
}

int CDispatchBaseMgr::GetAllGroupInfo(Group** array, int& count) {
  const CAutoLock guard(&lock_);
  std::vector<Group> records;
  for (const auto& [id, group] : groups_) records.push_back(group.record());
  merova::ExportArray(records, array, count);
  return count;
}

std::vector<CDispatchBaseMgr::Member> CDispatchBaseMgr::MembersOf(int groupId) {
  const CAutoLock guard(&lock_);
  const CDispatchBase* group = FindGroupBase(groupId);
  return group != nullptr ? group->GetAllMembers() : std::vector<Member>();
}

int CDispatchBaseMgr::GetAllGroupMember(int groupId, Member** array, int& count) {
  merova::ExportArray(MembersOf(groupId), array, count);
  return count;
}

int CDispatchBaseMgr::GetGroupAllVehicle(int groupId, CVehicleBase*** array, int& count) {
  std::vector<CVehicleBase*> vehicles;
  for (const Member& member : MembersOf(groupId)) {
    if (CVehicleBase* vehicle = GetVehicle(member).GetData()) vehicles.push_back(vehicle);
  }
  merova::ExportArray(vehicles, array, count);
  return count;
}

// What stands behind a member

CString CDispatchBaseMgr::GetPttMemberName(int groupId, int memberId) {
  Member member;
  return GetPttMemberName(FindGroupMember(groupId, memberId, member) ? &member : nullptr);
}
CString CDispatchBaseMgr::GetPttMemberName(int memberId) {
  Member member;
  return GetPttMemberName(FindExistMember(memberId, member) ? &member : nullptr);
}
CString CDispatchBaseMgr::GetPttMemberName(const Member* member) {
  return member != nullptr ? GetPttMemberName(*member) : CString();
}
CString CDispatchBaseMgr::GetPttMemberName(const Member& member) {
  return Utf8StringToWString(FieldText(member.name));
}

CVehicleFunc CDispatchBaseMgr::GetVehicle(int groupId, int memberId) {
  Member member;
  return GetVehicle(FindGroupMember(groupId, memberId, member) ? &member : nullptr);
}
CVehicleFunc CDispatchBaseMgr::GetVehicle(int memberId) {
  Member member;
  return GetVehicle(FindExistMember(memberId, member) ? &member : nullptr);
}
CVehicleFunc CDispatchBaseMgr::GetVehicle(const Member* member) {
  return member != nullptr ? GetVehicle(*member) : CVehicleFunc();
}
CVehicleFunc CDispatchBaseMgr::GetVehicle(const Member& member) {
  return merova::Registry().FindVehicleFromDev(DeviceIdno(member).c_str());
}

CDevFunc CDispatchBaseMgr::GetDevice(int groupId, int memberId) {
  Member member;
  return GetDevice(FindGroupMember(groupId, memberId, member) ? &member : nullptr);
}
CDevFunc CDispatchBaseMgr::GetDevice(int memberId) {
  Member member;
  return GetDevice(FindExistMember(memberId, member) ? &member : nullptr);
}
CDevFunc CDispatchBaseMgr::GetDevice(const Member* member) {
  return member != nullptr ? GetDevice(*member) : CDevFunc();
}
CDevFunc CDispatchBaseMgr::GetDevice(const Member& member) {
  return merova::Registry().FindDvsDeviceByIDNO(DeviceIdno(member).c_str());
}

int CDispatchBaseMgr::IsSupportDispatchOper(int groupId, int memberId) {
  return GetDevice(groupId, memberId).GetDevInt(device_int::kSupportsDispatch);
}
int CDispatchBaseMgr::IsSupportDispatchOper(int memberId) {
  return GetDevice(memberId).GetDevInt(device_int::kSupportsDispatch);
}
int CDispatchBaseMgr::IsSupportDispatchOper(const Member* member) {
  return GetDevice(member).GetDevInt(device_int::kSupportsDispatch);
}
int CDispatchBaseMgr::IsSupportDispatchOper(const Member& member) {
  return IsSupportDispatchOper(&member);
}

// Changes

int CDispatchBaseMgr::ChangeDefaultGroup(int memberId, int groupId, int value) {
  const CAutoLock guard(&lock_);
  if (Member* member = FindGroupMember(groupId, memberId)) {
    member->isDefaultGroup = static_cast<uint8_t>(value);
  }
  return 0;
}

int CDispatchBaseMgr::CreateTempGroup(int groupId, const Group& group) {
  const CAutoLock guard(&lock_);
  const auto [place, isNew] = groups_.try_emplace(groupId);
  if (isNew) place->second.SetGroupInfo(group);
  return isNew;
}

int CDispatchBaseMgr::AddMemberToTempGroup(int tempGroupId, int groupId, int memberId) {
  const CAutoLock guard(&lock_);
  CreateTempGroup(tempGroupId, Group{tempGroupId, "add_name"});
  Member member;
  if (!FindGroupMember(groupId, memberId, member)) return 0;
  member.groupId = tempGroupId;
  member.isDefaultGroup = 1;
  groups_[tempGroupId].AddMember(member);
  return 1;
}

int CDispatchBaseMgr::DelMemberToTempGroup(int tempGroupId, int groupId, int memberId) {
  const CAutoLock guard(&lock_);
  CDispatchBase* tempGroup = FindGroupBase(tempGroupId);
  Member member;
  if (tempGroup == nullptr || !FindGroupMember(groupId, memberId, member)) return 0;
  member.groupId = tempGroupId;
  tempGroup->RemoveMember(member);
  return 1;
}

int CDispatchBaseMgr::DeleteOneGroup(int groupId) {
  const CAutoLock guard(&lock_);
  return groups_.erase(groupId) != 0;
}

int CDispatchBaseMgr::ChangeGroupName(int groupId, const char* name, int apply) {
  const CAutoLock guard(&lock_);
  CDispatchBase* group = FindGroupBase(groupId);
  if (group != nullptr && apply) group->SetGroupName(platform::ViewOf(name));
  return group != nullptr;
}

void CDispatchBaseMgr::SetLoginTerminalID(int /*terminalId*/) {}
