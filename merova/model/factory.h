// Makes and releases devices, vehicles and groups. No state; safe from any thread.
#pragma once

#include "merova/settings/static_object.h"

class CDevBase;
class CDevGroup;
class CVehicleBase;

DECLARE_SINGLETON(MEROVA_API, CFactory);

class MEROVA_API CFactory : public CStaticObject<CFactory> {
 public:
  // The caller owns the one reference of the new object. Null when there is no memory.
  // `type` only chooses the class; the type that the device reports is that of its record.
  CDevBase* CreateDeviceObject(int type);
  CVehicleBase* CreateVehicleObject();
  CDevGroup* CreateGroupObject();

  // Each gives up one reference and leaves the pointer null. Null is ignored.
  void DeleteDeviceObject(CDevBase*& device);
  void DeleteVehicleObject(CVehicleBase*& vehicle);
  void DeleteGroupObject(CDevGroup*& group);

 private:
  friend class CStaticObject<CFactory>;
  CFactory() = default;
  virtual ~CFactory() = default;
};
