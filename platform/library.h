// Shared libraries at run time: finding an export, and staying loaded.
#pragma once

#include <atomic>
#include <utility>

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
    HMODULE module = module_.exchange(nullptr);
    if (module == nullptr) module = std::exchange(heldForStop_, nullptr);
    if (module != nullptr) FreeLibrary(module);
  }
  LibraryPin(const LibraryPin&) = delete;
  LibraryPin& operator=(const LibraryPin&) = delete;

  // Keeps the library for the rest of the process. For a pin that ends in one of the library's
  // static destructors, which must not unload the code that is running them. False when the pin had
  // already let the library go.
  bool Abandon() {
    const bool held = std::exchange(heldForStop_, nullptr) != nullptr;
    return module_.exchange(nullptr) != nullptr || held;
  }

  // For the owner, before it stops the thread that the pin keeps and waits for it. True when that
  // thread is to end as usual: EndThread returns to it, and the library stays until the destructor.
  // False when the thread has taken the library along into EndThread: it has left the library's
  // code, and may need the loader's lock to end, which the owner may hold, so it must not be
  // waited for.
  bool HoldForStop() {
    if (HMODULE module = module_.exchange(nullptr)) heldForStop_ = module;
    return heldForStop_ != nullptr;
  }

  // The last call of the thread that the pin keeps: ends it, and lets the library go once it has
  // left the library's code, so that an unload may then run, on this very thread if the host has
  // unloaded already. Returns, to a thread that is to end as usual, once the owner holds the pin
  // for a stop or has abandoned it.
  void EndThread() {
    if (HMODULE module = module_.exchange(nullptr)) FreeLibraryAndExitThread(module, 0);
  }

 private:
  // The pin's reference, until the owner, the thread or an abandon takes it.
  std::atomic<HMODULE> module_ = nullptr;
  HMODULE heldForStop_ = nullptr;  // the owner's
};

}  // namespace platform
