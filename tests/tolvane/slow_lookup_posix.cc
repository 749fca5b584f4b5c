// The program's own getaddrinfo takes the place of the C library's for the libraries it loads.

#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <mutex>
#include <string_view>

#include "platform/export.h"
#include "tests/tolvane/slow_lookup.h"

namespace {

std::mutex mutex;
std::condition_variable changed;
bool holding = false;  // the next lookup is to wait
bool waiting = false;

using Lookup = int(const char*, const char*, const addrinfo*, addrinfo**);

Lookup* SystemLookup() {
  static Lookup* const system = reinterpret_cast<Lookup*>(dlsym(RTLD_NEXT, "getaddrinfo"));
  return system;
}

}  // namespace

extern "C" PLATFORM_EXPORT int getaddrinfo(const char* node, const char* service,
                                           const addrinfo* hints, addrinfo** found) {
  if (node == nullptr || !std::string_view(node).ends_with(".slow")) {
    return SystemLookup()(node, service, hints, found);
  }
  std::unique_lock lock(mutex);
  if (holding) {
    holding = false;
    waiting = true;
    changed.wait(lock, [] { return !waiting; });
  }
  lock.unlock();
  return SystemLookup()("127.0.0.1", service, hints, found);
}

bool SlowLookup::Possible() { return true; }

SlowLookup::SlowLookup() {
  const std::lock_guard lock(mutex);
  holding = true;
}

SlowLookup::~SlowLookup() { LetGo(); }

bool SlowLookup::IsWaiting() const {
  const std::lock_guard lock(mutex);
  return waiting;
}

void SlowLookup::LetGo() {
  const std::lock_guard lock(mutex);
  holding = waiting = false;
  changed.notify_all();
}
