// The alarm types of a vehicle's IO inputs, which lie in two runs. Inputs count from 0.
#pragma once

#include <optional>

#include "records/alarm_types.h"

namespace sirelle {

inline constexpr int kInputsInFirstRun = alarm_type::kInput8 - alarm_type::kInput1 + 1;
inline constexpr int kInputCount =
    kInputsInFirstRun + alarm_type::kInput12 - alarm_type::kInput9 + 1;

constexpr int TypeOfInput(int input) {
  return input < kInputsInFirstRun ? alarm_type::kInput1 + input
                                   : alarm_type::kInput9 + input - kInputsInFirstRun;
}

constexpr std::optional<int> InputOfType(int startType) {
  for (int input = 0; input < kInputCount; ++input) {
    if (TypeOfInput(input) == startType) return input;
  }
  return std::nullopt;
}

}  // namespace sirelle
