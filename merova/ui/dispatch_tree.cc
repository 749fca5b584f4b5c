// The tree of the push-to-talk groups: their members and channels, and their order.

#include <algorithm>

#include "common/language.h"
#include "merova/model/dispatch_groups.h"
#include "merova/model/vehicle.h"
#include "merova/settings/exported_array.h"
#include "merova/ui/device_images.h"
#include "merova/ui/tree_fill.h"
#include "records/field_text.h"

namespace text {

inline constexpr TextId kDispatchRoot{10201};
inline constexpr TextId kDefaultGroup{10212};

}  // namespace text

namespace merova {
namespace {

using Group = _tagKVRPttGroupInfo;
using Member = _tagKVRPttGroupMember;

// By type, then by the bytes of the name. What has left the table goes last.
int CALLBACK CompareGroups(LPARAM aId, LPARAM bId, LPARAM /*parameter*/) {
  // The items carry ids and not pointers, so each comparison looks both groups up again. A result
  // of 1 puts the first after the second, -1 before it.
  Group a, b;
  if (!DispatchGroups().FindGroupInfo(static_cast<int>(aId), a)) return 1;
  if (!DispatchGroups().FindGroupInfo(static_cast<int>(bId), b)) return -1;
  if (a.type != b.type) return a.type < b.type ? -1 : 1;
  return FieldText(a.name).compare(FieldText(b.name));
}

// Asks the member's vehicle, whereas CDispatchBaseMgr::GetPttMemberStatus asks its device.
bool IsOnline(const Member& member) {
  return DispatchGroups().GetVehicle(member).GetDevInt(vehicle_int::kOnline) != 0;
}

// Online before offline, then by the bytes of the name.
int CALLBACK CompareMembers(LPARAM aId, LPARAM bId, LPARAM group) {
  // The sort parameter carries the group id, because a member is looked up by group and member id
  // together.
  const int groupId = static_cast<int>(group);
  Member a, b;
  if (!DispatchGroups().FindGroupMember(groupId, static_cast<int>(aId), a)) return 1;
  if (!DispatchGroups().FindGroupMember(groupId, static_cast<int>(bId), b)) return -1;
  const bool aOnline = IsOnline(a);
  if (aOnline != IsOnline(b)) return aOnline ? -1 : 1;
  return FieldText(a.name).compare(FieldText(b.name));
}

// Groups and channels have one picture each.
int PlainImage(int kind) { return CMgrDevImg::GetInstance()->GetDispatchImg(kind, 0, 0); }

// Fills the tree from the top down: Run makes the root, AddPttGroupItem a group and
// AddPttMemberItem a member with its channels. Each new item is entered in index_, which later
// lookups use to avoid adding it twice.
class DispatchFill final : TreeFill {
 public:
  explicit DispatchFill(const _tagFillTreeParamEx_S& request) : TreeFill(request) {}

  void Run() {
    const HTREEITEM root = Begin(Text(text::kDispatchRoot));
    if (root == nullptr) return;
    index_->SetPttRootItem(root);

    ReceivedArray<Group> groups;
    DispatchGroups().GetAllGroupInfo(&groups.items, groups.count);
    for (const Group& group : groups) {
      if (group.type == Group::kRegular) AddPttGroupItem(root, group);
    }
    // Only one temporary group is shown, and beside the root.
    const Group* temporary = std::ranges::find(groups, Group::kTemporary, &Group::type);
    // find gives end() when there is no temporary group, so the pointer may be read only after
    // this test. TVI_ROOT makes the group a sibling of the root item.
    if (temporary != groups.end()) AddPttGroupItem(TVI_ROOT, *temporary);

    // Sorted once, after all regular groups are in. The temporary group is no child of root and
    // keeps its place.
    SortChildren(tree_, root, CompareGroups);
    tree_.Expand(root, TVE_EXPAND);
    tree_.SelectItem(root);
  }

 private:
  void AddPttGroupItem(HTREEITEM parent, const Group& group) {
    HTREEITEM item = index_->FindPttGroupItem(group.id);
    // A group that already has an item keeps it, and its members are still gone through below, so
    // that missing ones are added.
    if (item == nullptr) {
      item = Insert(parent, DispatchGroups().GetPttGroupName(group),
                    PlainImage(dispatch_image::kGroup), group.id);
      if (item == nullptr) return;
      index_->SetPttGroupItem(group.id, item);
    }
    if (!request_.bShowVehicle) return;

    ReceivedArray<Member> members;
    DispatchGroups().GetAllGroupMember(group.id, &members.items, members.count);
    for (const Member& member : members) AddPttMemberItem(item, member);
    // group.id reaches CompareMembers as its last argument.
    SortChildren(tree_, item, CompareMembers, group.id);
    tree_.Expand(item, TVE_EXPAND);
  }

  void AddPttMemberItem(HTREEITEM parent, const Member& member) {
    // Looked up by group and member id, so the same member can have an item in each of several
    // groups. After a stop the caller's loop runs on, but each call ends here.
    if (Stopped() || index_->FindPttMemberItem(member.groupId, member.id) != nullptr) return;
    CString name = DispatchGroups().GetPttMemberName(member);
    if (member.isDefaultGroup) name.AppendFormat(_T("[%s]"), Text(text::kDefaultGroup));
    const HTREEITEM item =
        Insert(parent, name, DispatchGroups().GetPttMemberImg(member), member.id);
    if (item == nullptr) return;
    index_->SetPttMemberItem(member.groupId, member.id, item);

    // The filter takes away only the channels, never the member.
    const CVehicleFunc vehicle = DispatchGroups().GetVehicle(member);
    // IsValid must stay first, since GetData() is dereferenced in the last condition.
    if (vehicle.IsValid() && HasWantedProperties(vehicle) &&
        vehicle.GetData()->IsMatchFilter(request_.nFilterOnline, request_.nFilterAny,
                                         request_.nFilterState)) {
      AddChannels(item, *vehicle.GetData());
    }
  }

  // Overrides the hook of TreeFill; the vehicle and the channel number make no difference to the
  // picture here.
  int ChannelImage(const CVehicleBase& /*vehicle*/, int /*channel*/) const override {
    return PlainImage(dispatch_image::kChannel);
  }
};

}  // namespace

void FillDispatchTree(const _tagFillTreeParamEx_S& request) { DispatchFill(request).Run(); }

}  // namespace merova
