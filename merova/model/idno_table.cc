#include "merova/model/idno_table.h"

#include <utility>

namespace merova {

size_t IdnoTable::PlaceOf(std::string_view idno) const {
  const size_t mask = slots_.size() - 1;
  size_t place = std::hash<std::string_view>()(idno) & mask;
  while (slots_[place].idno != idno && slots_[place].IsUsed()) place = (place + 1) & mask;
  return place;
}

const FittedDevice* IdnoTable::Find(std::string_view idno) const {
  const Slot& slot = slots_[PlaceOf(idno)];
  return slot.IsUsed() ? &slot.fitted : nullptr;
}

void IdnoTable::Insert(std::string_view idno, const FittedDevice& fitted) {
  if (2 * size_ >= slots_.size()) {
    for (Slot& slot : std::exchange(slots_, std::vector<Slot>(2 * slots_.size()))) {
      if (slot.IsUsed()) slots_[PlaceOf(slot.idno)] = std::move(slot);
    }
  }
  Slot& slot = slots_[PlaceOf(idno)];
  if (slot.IsUsed()) return;
  slot = {std::string(idno), fitted};
  ++size_;
}

}  // namespace merova
