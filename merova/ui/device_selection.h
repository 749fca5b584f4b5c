// How one part of the host asks another to let the user choose vehicles or a channel: the asker
// fills in an object and starts it, and the one registered callback writes the choice back.
//
// An object belongs to the thread that made it, and the callback runs on that thread.
#pragma once

#include <vector>

#include "merova/settings/api.h"
#include "records/fill_tree_param.h"

// A new one holds only zeros, and no ids.
class MEROVA_API CDevListDataBase {
 public:
  using SelectFunction = int(WINAPI*)(CDevListDataBase* selection);

  // What Start gives without a callback: the answer of a dialog that was cancelled.
  static constexpr int kCancelled = 2;

  // The first callback stays until the library unloads.
  static void SetFUNCSelectDevList(SelectFunction select);
  // The callback's result.
  int Start();

  // How the tree to choose from is filled. Null is ignored.
  void SetParam(const _tagFillTreeParamEx_S* request);
  void GetParam(_tagFillTreeParamEx_S* request) const;

  void SetMultiSelect(int several);
  int GetMultiSelect() const;
  void SetSelectVehiID(int vehicleId);
  int GetSelectVehiID() const;
  void SetSelectChannel(int channel);
  int GetSelectChannel() const;

  void SetMultiVehiID(const int* ids, int count);
  // To be freed with LIBCOMMON_Release; `*ids` is left alone when there are none.
  void GetMultiVehiID(int** ids, int& count) const;

 private:
  static SelectFunction s_pfnSelectDevList;

  _tagFillTreeParamEx_S request_{};
  int multiSelect_ = 0;
  int vehicleId_ = 0;
  int channel_ = 0;
  std::vector<int> vehicleIds_;
};

MEROVA_API CDevListDataBase* CreateDevListObject();
// Leaves the pointer null, which it may be already.
MEROVA_API void DeleteDevListObject(CDevListDataBase*& selection);
