// What a HANDLE points to.
#pragma once

#include "platform/win32.h"

namespace platform {

class KernelObject {
 public:
  KernelObject() = default;
  virtual ~KernelObject() = default;
  KernelObject(const KernelObject&) = delete;
  KernelObject& operator=(const KernelObject&) = delete;

  virtual DWORD Wait(DWORD /*milliseconds*/) { return WAIT_FAILED; }

  // From here on the handle owns the object.
  HANDLE handle() { return this; }
};

// Null when the handle is null, invalid or of another kind.
template <class T>
T* ObjectOf(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return dynamic_cast<T*>(static_cast<KernelObject*>(handle));
}

}  // namespace platform
