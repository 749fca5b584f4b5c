// A hash table by device IDNO that only grows. It has no lock.
//
// Every pushed state is looked up here, in a table far larger than the cache. Open addressing over
// one array of entries costs one cache miss, where a table of linked nodes costs three.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace merova {

template <class Value>
class IdnoTable {
 public:
  using Entry = std::pair<std::string, Value>;

  // Null when it is not there. Valid until the next Insert.
  const Value* Find(std::string_view idno) const {
    const uint32_t number = slots_[SlotOf(idno)];
    return number != kFree ? &entries_[number - 1].second : nullptr;
  }

  // An IDNO that is there already keeps its value.
  void Insert(std::string_view idno, const Value& value) {
    if (2 * entries_.size() >= slots_.size()) Grow();
    uint32_t& slot = slots_[SlotOf(idno)];
    if (slot != kFree) return;
    entries_.emplace_back(idno, value);
    slot = static_cast<uint32_t>(entries_.size());
  }

  // In the order of insertion.
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  static constexpr uint32_t kFree = 0;

  // The slot that has the IDNO, or else the free one that it would get.
  size_t SlotOf(std::string_view idno) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = std::hash<std::string_view>()(idno) & mask;
    while (slots_[slot] != kFree && entries_[slots_[slot] - 1].first != idno)
      slot = (slot + 1) & mask;
    return slot;
  }

  void Grow() {
    slots_.assign(2 * slots_.size(), kFree);
    for (uint32_t i = 0; i < entries_.size(); ++i) slots_[SlotOf(entries_[i].first)] = i + 1;
  }

  std::vector<Entry> entries_;
  // The numbers of the entries, from 1. Its size is a power of two, and half of it stays free.
  std::vector<uint32_t> slots_ = std::vector<uint32_t>(2, kFree);
};

}  // namespace merova
