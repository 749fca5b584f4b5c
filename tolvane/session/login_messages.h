// What the server's login results and pushes mean, and the message that each gives the host.
#pragma once

#include <cstdint>

#include "tolvane/api/tolvane.h"

namespace tolvane {

inline constexpr uint8_t kResultRefusedForGood = 4;

struct Refusal {
  uint8_t result;
  int message;
};
// Any other result gives TOLVANE_LOGIN_FAILED.
inline constexpr Refusal kRefusals[] = {
    {1, TOLVANE_LOGIN_REFUSED_1},   {2, TOLVANE_LOGIN_REFUSED_2},   {4, TOLVANE_LOGIN_REFUSED_4},
    {6, TOLVANE_LOGIN_REFUSED_6},   {9, TOLVANE_LOGIN_REFUSED_9},   {13, TOLVANE_LOGIN_REFUSED_13},
    {14, TOLVANE_LOGIN_REFUSED_14}, {15, TOLVANE_LOGIN_REFUSED_15},
};

struct Push {
  enum Effect { kNothing, kDevicesChanged, kLoginLost, kLoginEnded };
  enum Acknowledge { kNever, kBefore, kAfter };

  uint16_t sub;
  Effect effect;
  Acknowledge acknowledge;
  int message;
};
inline constexpr Push kPushes[] = {
    {5, Push::kNothing, Push::kNever},
    {6, Push::kLoginLost, Push::kNever, TOLVANE_LOGIN_FAILED},
    {7, Push::kLoginEnded, Push::kBefore, TOLVANE_LOGIN_ENDED_7},
    {11, Push::kLoginEnded, Push::kAfter, TOLVANE_LOGIN_ENDED_11},
    {13, Push::kDevicesChanged, Push::kAfter},
    {15, Push::kLoginEnded, Push::kAfter, TOLVANE_LOGIN_ENDED_15},
    {17, Push::kLoginEnded, Push::kAfter, TOLVANE_LOGIN_ENDED_17},
    {23, Push::kLoginEnded, Push::kBefore, TOLVANE_LOGIN_ENDED_23},
    {25, Push::kNothing, Push::kNever},
};

}  // namespace tolvane
