/*
 * Carries a request to choose vehicles or a channel to the registered callback, and the choice
 * back. Start hands the object itself to the callback, so the setters and getters of both sides
 * work on the same fields. Those fields belong to one object; the callback pointer is shared by
 * all of them.
 */
#include "merova/ui/device_selection.h"

#include <utility>

#include "merova/settings/exported_array.h"

CDevListDataBase::SelectFunction CDevListDataBase::s_pfnSelectDevList = nullptr;

void CDevListDataBase::SetFUNCSelectDevList(SelectFunction select) {
  // A null passed while nothing is registered leaves the place open for a later callback; after
  // that, even null changes nothing.
  if (s_pfnSelectDevList == nullptr) s_pfnSelectDevList = select;
}

int CDevListDataBase::Start() {
  return s_pfnSelectDevList != nullptr ? s_pfnSelectDevList(this) : kCancelled;
}

void CDevListDataBase::SetParam(const _tagFillTreeParamEx_S* request) {
  if (request != nullptr) request_ = *request;
}

void CDevListDataBase::GetParam(_tagFillTreeParamEx_S* request) const {
  if (request != nullptr) *request = request_;
}

void CDevListDataBase::SetMultiSelect(int several) { multiSelect_ = several; }
int CDevListDataBase::GetMultiSelect() const { return multiSelect_; }
void CDevListDataBase::SetSelectVehiID(int vehicleId) { vehicleId_ = vehicleId; }
int CDevListDataBase::GetSelectVehiID() const { return vehicleId_; }
void CDevListDataBase::SetSelectChannel(int channel) { channel_ = channel; }
int CDevListDataBase::GetSelectChannel() const { return channel_; }

void CDevListDataBase::SetMultiVehiID(const int* ids, int count) {
  vehicleIds_.clear();
  // The old ids are already gone here, so a null array or a count of zero or less leaves an empty
  // list.
  if (ids != nullptr && count > 0) vehicleIds_.assign(ids, ids + count);
}

void CDevListDataBase::GetMultiVehiID(int** ids, int& count) const {
  merova::ExportArray(vehicleIds_, ids, count);
}

CDevListDataBase* CreateDevListObject() { return new CDevListDataBase; }

// The caller's pointer is null before the destructor runs, and deleting null does nothing.
void DeleteDevListObject(CDevListDataBase*& selection) { delete std::exchange(selection, nullptr); }
