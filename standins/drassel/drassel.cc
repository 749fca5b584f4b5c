// A stand-in that plays no media and only keeps what it is told.

#include "standins/drassel/control.h"

#include <algorithm>

#include "common/mutex_lock.h"
#include "platform/format.h"

namespace {

CMutexLock lock;
std::string toldOptions;
std::string toldServer;
std::string toldSession;

int Keep(std::string& place, std::string text) {
  const CAutoLock guard(&lock);
  place = std::move(text);
  return 0;
}

}  // namespace

DRASSEL_EXPORT DRASSEL_Initialize(int a, int b, int c, int d) {
  return Keep(toldOptions, platform::Sprintf("%d,%d,%d,%d", a, b, c, d));
}

DRASSEL_EXPORT DRASSEL_UnInitialize() { return Keep(toldOptions, {}); }

DRASSEL_EXPORT DRASSEL_SetDirSvr(const char* host, uint16_t port) {
  return Keep(toldServer, platform::Sprintf("%s:%d", host, port));
}

DRASSEL_EXPORT DRASSEL_SetSession(const char* session) {
  return Keep(toldSession, std::string(platform::ViewOf(session)));
}

DRASSEL_EXPORT DRASSEL_Describe(char* text, int size) {
  const CAutoLock guard(&lock);
  platform::CopyText<char>(toldOptions + ' ' + toldServer + ' ' + toldSession, text,
                           std::max(size, 0));
  return 0;
}
