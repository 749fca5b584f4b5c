// Shared libraries at run time: finding an export, and staying loaded.
#pragma once

#include "platform/win32.h"

namespace platform {

// Null when the module has no such export.
template <class Function>
Function* FindExport(HMODULE module, const char* name) {
  // Only void (*)() may become any other function pointer without a warning.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// While one lives, the library that it is built into stays in memory although the host unloads it.
// Make and destroy it in a call from the host.
class LibraryPin {
 public:
  LibraryPin() {
    static constexpr WCHAR kInsideThisModule[1] = {};
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, kInsideThisModule, &module_);
  }
  ~LibraryPin() { FreeLibrary(module_); }
  LibraryPin(const LibraryPin&) = delete;
  LibraryPin& operator=(const LibraryPin&) = delete;

  // Keeps the library for the rest of the process. For a pin that ends in one of the library's
  // static destructors, which must not unload the code that is running them.
  void Abandon() { module_ = nullptr; }

 private:
  HMODULE module_ = nullptr;
};

}  // namespace platform
