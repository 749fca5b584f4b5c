// How often requests, uploads and commands are tried. Safe from any thread.
#pragma once

#include <algorithm>
#include <atomic>

namespace tolvane {

class RetryCount {
 public:
  static int Get() { return count_; }
  static void Set(int count) { count_ = std::clamp(count, 1, 10); }

 private:
  static inline constinit std::atomic<int> count_ = 2;
};

}  // namespace tolvane
