// The program and its shared libraries. An HMODULE is the loader's handle, which is its link map.

#include <dlfcn.h>
#include <link.h>
#include <pthread.h>

#include <climits>
#include <cstdlib>

#include "platform/posix/native_path.h"

namespace {

// A thread cannot unload its library by a call of its own, which would return into code that is
// gone. The C library runs the destructor of a thread's key once the thread has left its frames, so
// the destructor is dlclose itself: its result goes unread. One key is left behind for each load of
// the library that does this.
pthread_key_t ClosingKey() {
  static const pthread_key_t key = [] {
    pthread_key_t made{};
    pthread_key_create(&made,
                       reinterpret_cast<void (*)(void*)>(reinterpret_cast<void (*)()>(&dlclose)));
    return made;
  }();
  return key;
}

}  // namespace

HMODULE GetModuleHandleW(std::nullptr_t) {
  return static_cast<HMODULE>(dlopen(nullptr, RTLD_LAZY));
}

BOOL GetModuleHandleExW(DWORD flags, LPCWSTR address, HMODULE* module) {
  Dl_info symbol;
  void* map = nullptr;
  const bool found = (flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS) != 0 &&
                     dladdr1(address, &symbol, &map, RTLD_DL_LINKMAP) != 0;
  if (found && (flags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT) == 0) {
    dlopen(static_cast<const link_map*>(map)->l_name, RTLD_LAZY | RTLD_NOLOAD);
  }
  *module = found ? static_cast<HMODULE>(map) : nullptr;
  return found;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
  // The program's own map has no name.
  const char* name = module != nullptr ? reinterpret_cast<const link_map*>(module)->l_name : "";
  char resolved[PATH_MAX];
  if (realpath(*name != 0 ? name : "/proc/self/exe", resolved) == nullptr) return 0;
  const WString path = platform::WindowsPath(resolved);
  const size_t copied = platform::CopyText<WCHAR>(path, buffer, size);
  return copied < path.size() ? size : static_cast<DWORD>(copied);
}

HMODULE LoadLibraryW(LPCWSTR path) {
  const WStringView name = platform::ViewOf(path);
  const bool searched = name.find_first_of(u"\\/") == name.npos;
  const std::string native =
      searched ? platform::Encode(CP_UTF8, name) : platform::NativePath(name);
  return native.empty() ? nullptr : static_cast<HMODULE>(dlopen(native.c_str(), RTLD_LAZY));
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  return module != nullptr ? reinterpret_cast<FARPROC>(dlsym(module, name)) : nullptr;
}

BOOL FreeLibrary(HMODULE module) { return module != nullptr && dlclose(module) == 0; }

void FreeLibraryAndExitThread(HMODULE module, DWORD exitCode) {
  if (module != nullptr) pthread_setspecific(ClosingKey(), module);
  pthread_exit(reinterpret_cast<void*>(static_cast<uintptr_t>(exitCode)));
}
