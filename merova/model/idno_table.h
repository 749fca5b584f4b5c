// Devices with their vehicles, by device IDNO. It only grows, and has no lock.
//
// Every pushed state is looked up here, in a table far larger than the cache. With open addressing
// that costs one cache miss, where a table of linked nodes costs three.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "merova/model/vehicle_handle.h"

namespace merova {

struct FittedDevice {
  CVehicleFunc vehicle;
  CDevFunc device;
};

class IdnoTable {
 public:
  // Null when it is not there. Valid until the next Insert.
  const FittedDevice* Find(std::string_view idno) const;
  // An IDNO that is there already keeps its device. The device must not be empty.
  void Insert(std::string_view idno, const FittedDevice& fitted);

  size_t size() const { return size_; }
  // Calls `visit(idno, fitted)` for each entry, in no order.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Slot& slot : slots_) {
      if (slot.IsUsed()) visit(slot.idno, slot.fitted);
    }
  }

 private:
  struct alignas(64) Slot {
    std::string idno;
    FittedDevice fitted;

    bool IsUsed() const { return fitted.device.IsValid(); }
  };

  // Of the slot that has the IDNO, or else of the free one that it would get.
  size_t PlaceOf(std::string_view idno) const;

  std::vector<Slot> slots_ = std::vector<Slot>(2);  // a power of two; half of them stay free
  size_t size_ = 0;
};

}  // namespace merova
