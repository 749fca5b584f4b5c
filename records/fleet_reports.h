/* What the vehicle registry reports to the host about the fleet as a whole. */
#pragma once

#include "records/layout.h"

#ifdef __cplusplus
// Flags of `nChangeFlag`: what the record is about, and what happened to it.
namespace change_flag {
inline constexpr int32_t kGroup = 0x1;
inline constexpr int32_t kVehicle = 0x2;
inline constexpr int32_t kRemoved = 0x10;
inline constexpr int32_t kAdded = 0x20;
inline constexpr int32_t kRenamed = 0x40;
inline constexpr int32_t kChannels = 0x80; /* their number, or a name */
inline constexpr int32_t kMoved = 0x100;   /* to another group */
}  // namespace change_flag
#endif

struct _tagChangeInfo_S {
  int32_t nChangeFlag;
  int32_t nID;
};
RECORD_SIZE(_tagChangeInfo_S, 8);

/* Numbers of vehicles. */
struct _tagStatusStatistics_S {
  int32_t nTotal;
  int32_t nOnline;
  int32_t nOnlineToday;
  int32_t nLongOffline;
  int32_t nDiskAlarm;     /* of those online, like `nNoRecord` */
  int32_t nServiceState1; /* 0 on servers that do not report service states, like the next */
  int32_t nServiceState2;
  int32_t nNoRecord;
  int32_t nOnlineMonth;
  uint8_t reserved[92];
};
RECORD_SIZE(_tagStatusStatistics_S, 128);
RECORD_OFFSET(_tagStatusStatistics_S, nDiskAlarm, 16);
RECORD_OFFSET(_tagStatusStatistics_S, nOnlineMonth, 32);
