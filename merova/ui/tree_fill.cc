#include "merova/ui/tree_fill.h"

#include <iterator>

#include "merova/model/dispatch_login.h"
#include "merova/model/vehicle.h"
#include "merova/ui/device_images.h"
#include "merova/ui/tree_indexes.h"
#include "merova/ui/vehicle_tree.h"

namespace merova {

TreeFill::~TreeFill() { CTreeRootMgr::GetInstance()->FindUseFinish(index_); }

HTREEITEM TreeFill::Begin(const CString& usualRootName) {
  CTreeRootMgr& indexes = *CTreeRootMgr::GetInstance();
  indexes.DeleteTreeRootData(&tree_);
  tree_.DeleteAllItems();
  if (Stopped() || !indexes.CreateTreeRootData(&tree_)) return nullptr;
  index_ = indexes.FindTreeRootData(&tree_);
  if (index_ == nullptr) return nullptr;

  const CString name(
      platform::ViewOf(request_.szRootName, static_cast<int>(std::size(request_.szRootName))));
  const HTREEITEM root =
      Insert(TVI_ROOT, name.IsEmpty() ? usualRootName : name, tree_image::kRoot, 0);
  if (root != nullptr && request_.bNoStateImage) RemoveCheckBox(root);
  return root;
}

bool TreeFill::HasWantedProperties(const CVehicleFunc& vehicle) const {
  return !vehicle.CheckMutliParamExistZero(request_.nParamIDs,
                                           static_cast<int>(std::size(request_.nParamIDs)));
}

HTREEITEM TreeFill::Insert(HTREEITEM parent, const CString& text, int image, LPARAM data) {
  if (Stopped()) return nullptr;
  const HTREEITEM item = tree_.InsertItem(text, image, image, parent);
  if (item != nullptr) tree_.SetItemData(item, data);
  return item;
}

void TreeFill::AddChannels(HTREEITEM parent, const CVehicleBase& vehicle) {
  const int count = request_.bShowChannel ? vehicle.GetChnCount() : 0;
  for (int channel = 0; channel < count && !Stopped(); ++channel) {
    const int image = ChannelImage(vehicle, channel);
    if (const HTREEITEM item = Insert(parent, vehicle.GetChnName(channel), image, channel)) {
      RemoveCheckBox(item);
    }
  }
}

int SortChildren(CTreeCtrl& tree, HTREEITEM parent, PFNTVCOMPARE compare, LPARAM parameter) {
  TVSORTCB sort{parent, compare, parameter};
  return tree.SortChildrenCB(&sort);
}

}  // namespace merova

void FillCtrlVehicleInfo(const _tagFillTreeParamEx_S* request) {
  if (request == nullptr || request->pTreeCtrl == nullptr) return;
  const bool dispatch = request->nFillMode == _tagFillTreeParamEx_S::kByLogin
                            ? merova::IsDispatchClient()
                            : request->nFillMode == _tagFillTreeParamEx_S::kDispatch;
  if (dispatch) {
    merova::FillDispatchTree(*request);
  } else {
    merova::FillFleetTree(*request);
  }
}
