// What the fill of the fleet and that of the push-to-talk groups have in common.
#pragma once

#include "merova/model/vehicle_handle.h"
#include "merova/ui/tree_index.h"
#include "platform/mfc/tree_ctrl.h"
#include "records/fill_tree_param.h"

namespace merova {

// One run of a fill. The request and its control outlive it.
class TreeFill {
 public:
  TreeFill(const TreeFill&) = delete;
  TreeFill& operator=(const TreeFill&) = delete;

 protected:
  explicit TreeFill(const _tagFillTreeParamEx_S& request)
      : request_(request), tree_(*request.pTreeCtrl) {}
  ~TreeFill();

  // Empties the control, gives it a new index and inserts the root. Null when the fill ends here.
  HTREEITEM Begin(const CString& usualRootName);
  bool Stopped() const { return request_.bStopFill != 0; }
  bool HasWantedProperties(const CVehicleFunc& vehicle) const;

  // As the last child. Null, and nothing is inserted, once the fill is stopped.
  HTREEITEM Insert(HTREEITEM parent, const CString& text, int image, LPARAM data);
  void RemoveCheckBox(HTREEITEM item) { tree_.SetItemState(item, 0, TVIS_STATEIMAGEMASK); }
  // When the request asks for channels.
  void AddChannels(HTREEITEM parent, const CVehicleBase& vehicle);
  virtual int ChannelImage(const CVehicleBase& vehicle, int channel) const = 0;

  const _tagFillTreeParamEx_S& request_;
  CTreeCtrl& tree_;
  CTreeRootData* index_ = nullptr;  // held from Begin on
};

int SortChildren(CTreeCtrl& tree, HTREEITEM parent, PFNTVCOMPARE compare, LPARAM parameter = 0);

void FillFleetTree(const _tagFillTreeParamEx_S& request);
void FillDispatchTree(const _tagFillTreeParamEx_S& request);

}  // namespace merova
