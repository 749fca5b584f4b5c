#include "merova/model/factory.h"

#include <new>

#include "merova/model/device_kinds.h"
#include "merova/model/group.h"
#include "merova/model/vehicle.h"

CDevBase* CFactory::CreateDeviceObject(int type) {
  if (type == device_type::kVideoServer) return CRefCount::Retain(new (std::nothrow) CDevDvs);
  return CRefCount::Retain(new (std::nothrow) CDevMDVR);
}

CVehicleBase* CFactory::CreateVehicleObject() {
  return CRefCount::Retain(new (std::nothrow) CVehicleBase);
}

CDevGroup* CFactory::CreateGroupObject() { return CRefCount::Retain(new (std::nothrow) CDevGroup); }

void CFactory::DeleteDeviceObject(CDevBase*& device) { CRefCount::Release(device); }
void CFactory::DeleteVehicleObject(CVehicleBase*& vehicle) { CRefCount::Release(vehicle); }
void CFactory::DeleteGroupObject(CDevGroup*& group) { CRefCount::Release(group); }
