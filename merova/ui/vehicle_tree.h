// Fills the host's tree control with the fleet or with the push-to-talk groups. For the thread of
// the control, and not while another thread merges a vehicle list.
//
// An item's data is its CDevGroup* or CVehicleBase*, neither with a reference; its channel's index;
// or the id of its push-to-talk group or member.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/tree_ctrl.h"
#include "records/fill_tree_param.h"

// Replaces the items of the control and its index (tree_indexes.h). Groups that do not descend from
// id 0 are left out with their vehicles. Id 0 itself is the root, never a group of its own.
//
// A host that makes the window itself gives it TVS_CHECKBOXES after its creation, as
// CTreeCtrl::Create does: otherwise the first paint brings back the boxes that the fill removed.
MEROVA_API void FillCtrlVehicleInfo(const _tagFillTreeParamEx_S* request);

// Sorts the children of an item, which must be groups or vehicles: groups by name, then vehicles
// online before offline, by device type, and by name. 0 when the control sorted nothing.
MEROVA_API int SortDevTreeCtrl(CTreeCtrl* tree, HTREEITEM parent);
