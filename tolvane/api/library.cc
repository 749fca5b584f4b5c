// The library's lifetime, and the exports that belong to no family.

#include "common/log_file.h"
#include "outside/drassel.h"
#include "outside/pelvarin.h"
#include "records/field_text.h"
#include "tolvane/api/handles.h"
#include "tolvane/command/mng_cmd_mgr.h"
#include "tolvane/session/dir_login.h"
#include "tolvane/session/retry_count.h"
#include "tolvane/wire/md5.h"

using namespace tolvane;

namespace {

// Built when the library loads and destroyed when it unloads, both under the loader's lock.
const struct Lifetime {
  Lifetime() {
    GetGlobalLog().SetModuleName("libtolvane");
    platform::StartSockets();
  }

  // The threads of the login and of the commands keep the library loaded while they run, so a
  // running one can be here only when the process ends.
  ~Lifetime() {
    UnloadMngCmdMgr();
    if (AbandonDirLogin()) return;
    platform::EndSockets();
    TOLVANE_UnInitialize();
  }
} kLifetime;

}  // namespace

TOLVANE_EXPORT TOLVANE_Initialize(int /*unused*/) {
  DRASSEL_Initialize(0, 128, 2000, 2);
  PELVARIN_Initialize(1);
  return kSuccess;
}

TOLVANE_EXPORT TOLVANE_UnInitialize() {
  FreeDirLogin();
  FreeDirDev();
  DRASSEL_UnInitialize();
  return PELVARIN_UnInitialize();
}

TOLVANE_EXPORT TOLVANE_SetRecntCount(int count) {
  RetryCount::Set(count);
  return count;
}

TOLVANE_EXPORT TOLVANE_Md5Encrypt(const char* text, char* digest, int size) {
  return Guarded([&] {
    const std::string digits = Md5HexOfText(platform::ViewOf(text));
    const std::span<char> buffer = TextBuffer(digest, size);
    if (buffer.size() < digits.size()) return false;
    FillField(buffer.first(std::min(buffer.size(), digits.size() + 1)), digits);
    return true;
  });
}
