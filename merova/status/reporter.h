// Reporter: the device that a text is about, together with the vehicle that it belongs to.
//
// The vehicle is looked up once and stays alive with the object. The device stays the caller's.
#pragma once

#include "merova/model/device.h"
#include "merova/model/registry.h"
#include "merova/model/vehicle.h"
#include "merova/model/vehicle_handle.h"

namespace merova {

class Reporter {
 public:
  explicit Reporter(CDevBase* device)
      : device_(device),
        vehicle_(device ? CVehicleBaseMgr::GetInstance()->FindVechicleFromDevID(device->GetID())
                        : CVehicleFunc()) {}

  // Either may be null; without a device there is no vehicle.
  CDevBase* device() const { return device_; }
  CVehicleBase* vehicle() const { return vehicle_.GetData(); }

  // There is a vehicle, and it is not a person who carries the device.
  bool IsRoadVehicle() const { return vehicle() != nullptr && !vehicle()->IsPeopleType45(); }

 private:
  CDevBase* device_;
  CVehicleFunc vehicle_;
};

}  // namespace merova
