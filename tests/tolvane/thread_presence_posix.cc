#include <unistd.h>

#include <string>

#include "tests/tolvane/thread_presence.h"

namespace thread_presence {

Id Current() { return static_cast<Id>(gettid()); }

bool Runs(Id thread) {
  return access(("/proc/self/task/" + std::to_string(thread)).c_str(), F_OK) == 0;
}

}  // namespace thread_presence
