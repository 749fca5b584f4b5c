/* What the host does when a vehicle raises an alarm of one type. The lettered values are the
 * host's own; the libraries store and return them unchanged. */
#pragma once

#include "records/layout.h"

#ifdef __cplusplus
// Bits of `flags`.
namespace action_flag {
inline constexpr uint8_t kPreview = 1 << 0;
inline constexpr uint8_t kSound = 1 << 1;
inline constexpr uint8_t kOther1 = 1 << 2;
inline constexpr uint8_t kOther2 = 1 << 3;
inline constexpr uint8_t kRecord = 1 << 4;
inline constexpr uint8_t kPreviewOption = 1 << 5;
inline constexpr uint8_t kSnapshot = 1 << 6;
inline constexpr uint8_t kOther3 = 1 << 7;
}  // namespace action_flag
#endif

struct _tagAlarmBaseAction {
  int32_t vehicleId;
  int32_t alarmType;
  int32_t valid;       /* 1: holds a stored or default action */
  int32_t beginSecond; /* the active period, in seconds of the day */
  int32_t endSecond;
  int32_t transient; /* never stored */
  int32_t previewA;
  int8_t previewB;
  char soundFile[32]; /* ANSI */
  uint8_t reserved1[3];
  int32_t soundValue;
  int16_t recordB;
  uint8_t reserved2[2];
  int16_t previewC;
  uint8_t reserved3[2];
  int32_t snapshotA;
  int16_t snapshotC;
  int16_t snapshotB;
  uint8_t flags;
  uint8_t reserved4[3];
  int32_t recordA;
  uint8_t reserved5[20];

#ifdef __cplusplus
  // The `vehicleId` of the action that applies to every vehicle without one of its own.
  static constexpr int32_t kEveryVehicle = -1;
#endif
};
RECORD_SIZE(_tagAlarmBaseAction, 112);
RECORD_OFFSET(_tagAlarmBaseAction, soundFile, 29);
RECORD_OFFSET(_tagAlarmBaseAction, soundValue, 64);
RECORD_OFFSET(_tagAlarmBaseAction, previewC, 72);
RECORD_OFFSET(_tagAlarmBaseAction, flags, 84);
RECORD_OFFSET(_tagAlarmBaseAction, recordA, 88);
