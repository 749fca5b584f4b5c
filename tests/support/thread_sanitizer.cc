// What the thread sanitizer is told in every test program of the thread-checked build.

#include "platform/export.h"

// A thread that has ended by itself may unload its library as it exits, where the C library runs
// the destructors of the thread's keys. The loader's lock orders that unload with every other load
// and unload of the process, but the sanitizer does not see that lock, so it takes the library's
// statics, built on one thread and destroyed on another, for races.
extern "C" PLATFORM_EXPORT const char* __tsan_default_suppressions() {
  return "race:__nptl_deallocate_tsd\n";
}
