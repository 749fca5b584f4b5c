// Narrowing that keeps a number that is too large from turning into a small one.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace merova {

constexpr int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace merova
