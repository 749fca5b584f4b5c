/* The date and time that devices report, packed into one 32-bit word. */
#pragma once

#include "records/layout.h"

struct _tagGPSTime {
  uint32_t year : 6; /* minus 2000 */
  uint32_t month : 4;
  uint32_t day : 5;
  uint32_t hour : 5;
  uint32_t minute : 6;
  uint32_t second : 6;

#ifdef __cplusplus
  static constexpr int kBaseYear = 2000;

  constexpr bool IsSet() const { return year != 0 && month != 0; }
  constexpr int FullYear() const { return kBaseYear + static_cast<int>(year); }
#endif
};
RECORD_SIZE(_tagGPSTime, 4);
