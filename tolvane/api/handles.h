// What every export does around its work: the null checks, the result, and keeping exceptions in.
#pragma once

#include <exception>
#include <memory>
#include <type_traits>

#include "records/query_requests.h"
#include "tolvane/api/tolvane.h"
#include "tolvane/session/host_object.h"
#include "tolvane/wire/bytes.h"

namespace tolvane {

inline constexpr int kSuccess = 0;
inline constexpr int kRefused = 1;

// `work` gives nothing, whether it succeeded, or the result itself.
template <class Work>
int Guarded(Work work) noexcept try {
  if constexpr (std::is_void_v<decltype(work())>) {
    work();
    return kSuccess;
  } else if constexpr (std::is_same_v<decltype(work()), bool>) {
    return work() ? kSuccess : kRefused;
  } else {
    return work();
  }
} catch (const std::exception&) {
  return kRefused;
}

// Refuses a null handle, and one of another family.
template <class Object, class Work>
int With(TOLVANE_HANDLE handle, Work work) {
  auto* object = dynamic_cast<Object*>(static_cast<HostObject*>(handle));
  return object != nullptr ? Guarded([&] { return work(*object); }) : kRefused;
}

template <class Object, class... Args>
int Open(TOLVANE_HANDLE* handle, const Args&... args) {
  if (handle == nullptr) return kRefused;
  *handle = nullptr;
  return Guarded([&] { *handle = static_cast<HostObject*>(new Object(args...)); });
}

template <class Object, class Function>
int SetCallback(TOLVANE_HANDLE handle, Callback<Function> Object::*member, void* user,
                Function function) {
  return With<Object>(handle, [&](Object& object) { object.*member = {user, function}; });
}

template <class Object, class Function>
int SetCallback(TOLVANE_HANDLE handle, LockedCallback<Function> Object::*member, void* user,
                Function function) {
  return With<Object>(handle, [&](Object& object) { (object.*member).Set({user, function}); });
}

inline int Stop(TOLVANE_HANDLE handle) {
  return With<HostObject>(handle, [](HostObject& object) { return object.Stop(); });
}

// For the exports that give 1 after stopping and 0 when nothing ran.
inline int StopInverted(TOLVANE_HANDLE handle) {
  return With<HostObject>(handle, [](HostObject& object) { return object.Stop() ? 1 : 0; });
}

inline int Close(TOLVANE_HANDLE handle) {
  return With<HostObject>(handle,
                          [](HostObject& object) { std::unique_ptr<HostObject>(&object)->Stop(); });
}

// The host's arguments. A list may throw, so make it inside the work.
inline RecordList Idnos(const void* devices, int count) {
  return RecordList::FromHost(devices, count, kIdnoSize);
}
inline RecordList Ids(const void* ids, int count) {
  return RecordList::FromHost(ids, count, sizeof(int32_t));
}
inline QueryPeriod Period(const void* begin, const void* end) {
  return {HostRecord<QueryTime>(begin), HostRecord<QueryTime>(end)};
}
inline std::span<char> TextBuffer(char* buffer, int size) {
  return {buffer, buffer != nullptr && size > 0 ? static_cast<size_t>(size) : 0};
}

}  // namespace tolvane
