// Arrays that the library hands to its caller, who frees them with LIBCOMMON_Release.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>

#include "merova/settings/api.h"

// Frees an array that came from this library. Null is ignored.
MEROVA_API void LIBCOMMON_Release(void* array);

namespace merova {

// `count` zeroed elements.
template <class T>
T* NewExportedArray(size_t count) {
  static_assert(std::is_trivially_destructible_v<T>, "LIBCOMMON_Release runs no destructors");
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may well be pointers.
  T* array = static_cast<T*>(::operator new[](count * sizeof(T)));
  std::uninitialized_value_construct_n(array, count);
  return array;
}

// Always writes the count. Stores a copy of the items only when there are any and `array` is not
// null; otherwise the caller's pointer stays as it was.
template <class T, class Items>
void ExportArray(const Items& items, T** array, int& count) {
  count = static_cast<int>(std::size(items));
  if (count == 0 || array == nullptr) return;
  T* next = *array = NewExportedArray<T>(std::size(items));
  for (const auto& item : items) *next++ = item;
}

// Owns an array that another part of the library hands out through `items` and `count`.
template <class T>
struct ReceivedArray {
  ReceivedArray() = default;
  ~ReceivedArray() { LIBCOMMON_Release(items); }
  ReceivedArray(const ReceivedArray&) = delete;
  ReceivedArray& operator=(const ReceivedArray&) = delete;

  const T* begin() const { return items; }
  const T* end() const { return items + count; }

  T* items = nullptr;
  int count = 0;
};

}  // namespace merova
