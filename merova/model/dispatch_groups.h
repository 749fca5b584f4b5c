// The table of push-to-talk groups and their members, which only the host fills. Safe from any
// thread; the registry is never called under its lock.
//
// Records go in and out as copies. What is not in the table gives 0, an empty text or an empty
// handle, and leaves outputs as they were. A member id or an IDNO alone means the member as the
// group with the lowest id has it. A listing sets and returns `count`; when that is not 0 and
// `array` is not null it stores a new array there, in ascending id, to be freed with
// LIBCOMMON_Release.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "common/mutex_lock.h"
#include "merova/model/dispatch_group.h"
#include "merova/model/vehicle_handle.h"
#include "merova/settings/static_object.h"

DECLARE_SINGLETON(MEROVA_API, CDispatchBaseMgr);

class MEROVA_API CDispatchBaseMgr : public CStaticObject<CDispatchBaseMgr> {
 public:
  using Group = _tagKVRPttGroupInfo;
  using Member = _tagKVRPttGroupMember;

  // The id by which GetPttGroupName names a temporary group that does not exist yet.
  static constexpr int kNewTempGroup = -2;

  // Replaces the table; of two groups with one id the first counts. Members of groups that the
  // table lacks are dropped.
  void InitGroupInfo(const Group* groups, int groupCount, const Member* members, int memberCount);
  // Replaces the listed groups, members and all; here the last of one id counts.
  void AppendGroupInfo(const Group* groups, int groupCount, const Member* members, int memberCount);
  void ReleaseAllGroup();

  int FindGroupInfo(int groupId, Group& group);
  int FindDefaultGroupInfo(int memberId, Group& group);
  int FindGroupMember(int groupId, int memberId, Member& member);
  int FindExistMember(int memberId, Member& member);
  int FindMemberInfoFromDevIDNO(const char* deviceIdno, Member& member);
  // Passes over members with the id 0.
  int FindMemberIDFromDevIDNO(const char* deviceIdno);

  int GetAllGroupInfo(Group** array, int& count);
  int GetAllGroupMember(int groupId, Member** array, int& count);
  // Once for each member that has a vehicle. The pointers carry no reference.
  int GetGroupAllVehicle(int groupId, CVehicleBase*** array, int& count);

  // A temporary group is named after its creator.
  CString GetPttGroupName(int groupId);
  CString GetPttGroupName(const Group* group);
  CString GetPttGroupName(const Group& group);

  CString GetPttMemberName(int groupId, int memberId);
  CString GetPttMemberName(int memberId);
  CString GetPttMemberName(const Member* member);
  CString GetPttMemberName(const Member& member);

  CVehicleFunc GetVehicle(int groupId, int memberId);
  CVehicleFunc GetVehicle(int memberId);
  CVehicleFunc GetVehicle(const Member* member);
  CVehicleFunc GetVehicle(const Member& member);

  CDevFunc GetDevice(int groupId, int memberId);
  CDevFunc GetDevice(int memberId);
  CDevFunc GetDevice(const Member* member);
  CDevFunc GetDevice(const Member& member);

  // The member's device is a dispatch terminal or a dispatch client.
  int IsSupportDispatchOper(int groupId, int memberId);
  int IsSupportDispatchOper(int memberId);
  int IsSupportDispatchOper(const Member* member);
  int IsSupportDispatchOper(const Member& member);

  // A `member_state`, and an index of the dispatch image list (merova/ui/device_images.h).
  int GetPttMemberStatus(const Member& member);
  int GetPttMemberImg(const Member& member);

  // Sets the flag to the low byte of `value`, in that group alone. Always 0.
  int ChangeDefaultGroup(int memberId, int groupId, int value);
  // 0 when the id is taken.
  int CreateTempGroup(int groupId, const Group& group);
  // Copies a member of `groupId` into the temporary group, as its default group. A temporary group
  // that is missing is made first, even when the member is missing too.
  int AddMemberToTempGroup(int tempGroupId, int groupId, int memberId);
  int DelMemberToTempGroup(int tempGroupId, int groupId, int memberId);
  int DeleteOneGroup(int groupId);
  // 1 when the group exists. The name is UTF-8, and is taken only when `apply` is not 0.
  int ChangeGroupName(int groupId, const char* name, int apply);
  // Does nothing.
  void SetLoginTerminalID(int terminalId);

  // "ErrCode:N" and "EventType:N" for numbers without a text.
  CString GetErrorString(int code);
  CString GetEventTypeStr(int type);

 private:
  friend class CStaticObject<CDispatchBaseMgr>;
  CDispatchBaseMgr() = default;
  ~CDispatchBaseMgr() = default;

  // These need `lock_`, and their results are valid only under it.
  CDispatchBase* FindGroupBase(int groupId);
  Member* FindGroupMember(int groupId, int memberId);
  void AddMembers(const Member* members, int count);

  std::vector<Member> MembersOf(int groupId);
  // The first of the members that `find` gives for the groups.
  template <class Find>
  std::optional<Member> FindInAnyGroup(Find find);

  CMutexLock lock_;
  std::map<int, CDispatchBase> groups_;
};

namespace merova {

inline CDispatchBaseMgr& DispatchGroups() { return CStaticObject<CDispatchBaseMgr>::m_Instance; }

}  // namespace merova
