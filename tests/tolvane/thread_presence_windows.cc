#include <windows.h>

#include "tests/tolvane/thread_presence.h"

namespace thread_presence {

Id Current() { return GetCurrentThreadId(); }

// A thread's object is signalled once it has ended, after it has let go of its libraries.
bool Runs(Id thread) {
  const HANDLE handle = OpenThread(SYNCHRONIZE, FALSE, static_cast<DWORD>(thread));
  if (handle == nullptr) return false;
  const bool runs = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
  CloseHandle(handle);
  return runs;
}

}  // namespace thread_presence
