// The tree of the fleet: its groups, vehicles and channels, and their order.

#include <map>
#include <utility>
#include <vector>

#include "common/language.h"
#include "merova/model/group.h"
#include "merova/model/registry.h"
#include "merova/model/vehicle.h"
#include "merova/settings/app_info.h"
#include "merova/settings/exported_array.h"
#include "merova/settings/server_version.h"
#include "merova/settings/text_ids.h"
#include "merova/settings/vocabulary.h"
#include "merova/ui/device_images.h"
#include "merova/ui/tree_fill.h"
#include "merova/ui/vehicle_tree.h"

namespace merova {
namespace {

constexpr int kRootId = 0;

// Null when the item stands for something else.
template <class T>
const T* ItemAs(LPARAM data) {
  const auto* object = reinterpret_cast<const CObject*>(data);
  const bool fits = object != nullptr && object->GetRuntimeClass() == RUNTIME_CLASS(T);
  return fits ? static_cast<const T*>(object) : nullptr;
}

int CompareVehicles(const CVehicleBase& a, const CVehicleBase& b) {
  const bool aOnline = a.IsOnline() != 0;
  if (aOnline != (b.IsOnline() != 0)) return aOnline ? -1 : 1;
  const int aType = a.GetDevType();
  const int bType = b.GetDevType();
  if (aType != bType) return aType < bType ? -1 : 1;
  return a.GetNameWithColor().Compare(b.GetNameWithColor());
}

// Groups, then whatever else the host has put there, then vehicles.
int CALLBACK CompareTreeItems(LPARAM a, LPARAM b, LPARAM /*parameter*/) {
  const CVehicleBase* aVehicle = ItemAs<CVehicleBase>(a);
  const CVehicleBase* bVehicle = ItemAs<CVehicleBase>(b);
  if (aVehicle && bVehicle) return CompareVehicles(*aVehicle, *bVehicle);
  if (aVehicle || bVehicle) return aVehicle ? 1 : -1;
  const CDevGroup* aGroup = ItemAs<CDevGroup>(a);
  const CDevGroup* bGroup = ItemAs<CDevGroup>(b);
  if (aGroup && bGroup) return aGroup->GetGroupName().Compare(bGroup->GetGroupName());
  return aGroup ? -1 : 1;
}

class FleetFill final : TreeFill {
 public:
  explicit FleetFill(const _tagFillTreeParamEx_S& request) : TreeFill(request) {}

  void Run() {
    const HTREEITEM root = Begin(GetLanguageStr(vocabulary::kRootGroup));
    if (root == nullptr) return;
    index_->SetRootItem(root);
    FillGroups(root);
    // The groups of a hidden company hang under the root, and are in order even after a stop.
    if (!Stopped() || hidesCompanies_) SortDevTreeCtrl(&tree_, root);
    if (!Stopped()) tree_.SelectItem(root);
  }

 private:
  // A group that is being filled.
  struct Level {
    int groupId;
    HTREEITEM item;  // the root for a hidden company
    size_t subgroupsDone = 0;
  };

  // Each group has one parent and none has the root's id, so no walk from the root meets a circle.
  static std::map<int, std::vector<CDevGroup*>> GroupsByParent() {
    ReceivedArray<CDevGroup*> groups;
    Registry().GetGroup(&groups.items, groups.count);
    std::map<int, std::vector<CDevGroup*>> subgroups;
    for (CDevGroup* group : groups) {
      if (group->record().id != kRootId) subgroups[group->record().parentId].push_back(group);
    }
    return subgroups;
  }

  // Depth first, with a stack of its own, because the server decides how deep the groups go.
  void FillGroups(HTREEITEM root) {
    auto subgroupsOf = GroupsByParent();
    for (std::vector<Level> path = {{kRootId, root}}; !path.empty();) {
      Level& level = path.back();
      const std::vector<CDevGroup*>& subgroups = subgroupsOf[level.groupId];
      if (level.subgroupsDone < subgroups.size() && !Stopped()) {
        const CDevGroup& group = *subgroups[level.subgroupsDone++];
        const bool hidden = level.groupId == kRootId && hidesCompanies_;
        const HTREEITEM item = hidden ? root : AddGroupItem(level, group);
        if (item != nullptr) path.push_back({group.record().id, item});
      } else {
        if (request_.bShowVehicle && !Stopped()) FillVehicles(level);
        if (level.item != root) SortDevTreeCtrl(&tree_, level.item);
        path.pop_back();
      }
    }
  }

  HTREEITEM AddGroupItem(const Level& parent, const CDevGroup& group) {
    const HTREEITEM item = Insert(parent.item, group.GetGroupName(), group.GetGroupImage(),
                                  reinterpret_cast<LPARAM>(&group));
    if (item == nullptr) return nullptr;
    if (request_.bNoStateImage) RemoveCheckBox(item);
    if (parent.subgroupsDone == 1 && (!request_.bNoExpand || parent.groupId == kRootId)) {
      tree_.Expand(parent.item, TVE_EXPAND);
    }
    index_->SetGroupItem(group.record().id, item);
    return item;
  }

  void FillVehicles(const Level& level) {
    ReceivedArray<CVehicleBase*> vehicles;
    Registry().GetGroupDevID(level.groupId, &vehicles.items, vehicles.count, request_.nFilterOnline,
                             request_.nFilterAny, request_.nFilterState);
    bool expand = !request_.bNoExpand;
    for (CVehicleBase* vehicle : vehicles) {
      if (Stopped()) return;
      if (!HasWantedProperties(vehicle)) continue;
      AddVehicleItem(level.item, *vehicle, std::exchange(expand, false));
    }
  }

  void AddVehicleItem(HTREEITEM parent, CVehicleBase& vehicle, bool expand) {
    CString text = vehicle.GetNameWithColor();
    if (request_.bShowCity) {
      const CString city = vehicle.GetGPSCity();
      if (city != noCity_) text.AppendFormat(_T("(%s)"), city);
    }
    const HTREEITEM item = Insert(parent, text, CMgrDevImg::GetInstance()->GetVehiIcon(&vehicle),
                                  reinterpret_cast<LPARAM>(&vehicle));
    if (item == nullptr) return;
    if (expand) tree_.Expand(parent, TVE_EXPAND);
    index_->SetVehicleItem(vehicle.GetID(), item);
    AddChannels(item, vehicle);
  }

  int ChannelImage(const CVehicleBase& vehicle, int channel) const override {
    if (request_.pfnChannelImage == nullptr) return tree_image::kChannel;
    return request_.pfnChannelImage(vehicle.GetID(), channel);
  }

  // On a V7 server only the administrator sees the groups at the top.
  const bool hidesCompanies_ = IsSvrVerV7() && !CMgrAppInfo::GetInstance()->IsAdmin();
  const CString noCity_ = Text(text::kNoPosition);
};

}  // namespace

void FillFleetTree(const _tagFillTreeParamEx_S& request) { FleetFill(request).Run(); }

}  // namespace merova

int SortDevTreeCtrl(CTreeCtrl* tree, HTREEITEM parent) {
  return tree != nullptr ? merova::SortChildren(*tree, parent, merova::CompareTreeItems) : 0;
}
