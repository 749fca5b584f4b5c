// Shared libraries at run time: finding an export, and staying loaded.
#pragma once

#include <atomic>

#include "platform/win32.h"

namespace platform {

// Null when the module has no such export.
template <class Function>
Function* FindExport(HMODULE module, const char* name) {
  // Only void (*)() may become any other function pointer without a warning.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// While one lives, the library that it is built into stays in memory although the host unloads it.
// Make it in a call from the host; it ends with its destructor, or with the thread that it keeps.
class LibraryPin {
 public:
  LibraryPin() {
    static constexpr WCHAR kInsideThisModule[1] = {};
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, kInsideThisModule, &module);
    module_ = module;
  }
  ~LibraryPin() {
    if (HMODULE module = module_.exchange(nullptr)) FreeLibrary(module);
  }
  LibraryPin(const LibraryPin&) = delete;
  LibraryPin& operator=(const LibraryPin&) = delete;

  // Keeps the library for the rest of the process. For a pin that ends in one of the library's
  // static destructors, which must not unload the code that is running them. False when the pin had
  // already let the library go.
  bool Abandon() { return module_.exchange(nullptr) != nullptr; }

  // The last call of the thread that the pin keeps: ends it, and lets the library go once it has
  // left the library's code, so that an unload may then run, on this very thread if the host has
  // unloaded already. Returns, to a thread that is to end as usual, only once the pin is abandoned.
  void EndThread() {
    if (HMODULE module = module_.exchange(nullptr)) FreeLibraryAndExitThread(module, 0);
  }

 private:
  std::atomic<HMODULE> module_ = nullptr;
};

}  // namespace platform
