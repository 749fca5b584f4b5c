// The program and its shared libraries. An HMODULE is the loader's handle, which is its link map.

#include <dlfcn.h>
#include <link.h>
#include <pthread.h>

#include <climits>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "platform/posix/native_path.h"

namespace {

// A thread cannot unload its library by a call of its own, which would return into code that is
// gone. The C library runs the destructor of a thread's key once the thread has left its frames, so
// the destructor is dlclose itself: its result goes unread.
//
// The key is made for the first thread that ends so, and deleted with the library whose copy of
// this file made it, since a key left behind by every load would soon use up the process's keys.
// That delete may run inside this very key's destructor, when its dlclose unloads the library: the
// C library takes a thread's value out of its slot before it calls the destructor, and checks that
// the key still exists before each call, so the delete is safe there.
class ClosingKey {
 public:
  constexpr ClosingKey() = default;
  // Under the lock, since the unload may run on another thread than the one that made the key. A
  // deleted key may soon be another's, so none is handed out after this.
  ~ClosingKey() {
    const std::lock_guard guard(mutex_);
    if (made_) pthread_key_delete(key_);
    made_ = false;
    gone_ = true;
  }
  ClosingKey(const ClosingKey&) = delete;
  ClosingKey& operator=(const ClosingKey&) = delete;

  // None while the process has no key left, which the next call tries again, and once the key is
  // deleted.
  std::optional<pthread_key_t> Get() {
    const std::lock_guard guard(mutex_);
    if (!made_ && !gone_) {
      made_ = pthread_key_create(&key_, reinterpret_cast<void (*)(void*)>(
                                            reinterpret_cast<void (*)()>(&dlclose))) == 0;
    }
    return made_ ? std::optional(key_) : std::nullopt;
  }

 private:
  std::mutex mutex_;
  pthread_key_t key_{};
  bool made_ = false;
  bool gone_ = false;
};

constinit ClosingKey closingKey;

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
  // Without a key the thread keeps its reference: the library stays for the rest of the process.
  const auto key = module != nullptr ? closingKey.Get() : std::nullopt;
  if (key) pthread_setspecific(*key, module);
  pthread_exit(reinterpret_cast<void*>(static_cast<uintptr_t>(exitCode)));
}
