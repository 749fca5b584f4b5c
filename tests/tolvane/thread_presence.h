// Whether a thread is still there, as the system sees it. A thread that ends is gone only once all
// of its ending is done, the release of what it held, such as a library, included.
#pragma once

#include <cstdint>

namespace thread_presence {

using Id = uint64_t;

// The calling thread's id.
Id Current();
bool Runs(Id thread);

}  // namespace thread_presence
