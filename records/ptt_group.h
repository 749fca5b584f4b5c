/* Push-to-talk groups and their members, as the host hands them over. Names are UTF-8. */
#pragma once

#include "records/layout.h"

struct _tagKVRPttGroupInfo {
  int32_t id;
  char name[64];
  uint8_t reserved1[4];
  uint8_t type;
  uint8_t reserved2[3];
  int32_t creatorId; /* a member id */
  uint8_t reserved3[64];

#ifdef __cplusplus
  // Values of `type`.
  static constexpr uint8_t kRegular = 1;
  static constexpr uint8_t kTemporary = 2;
#endif
};
RECORD_SIZE(_tagKVRPttGroupInfo, 144);
RECORD_OFFSET(_tagKVRPttGroupInfo, type, 72);
RECORD_OFFSET(_tagKVRPttGroupInfo, creatorId, 76);

/* A terminal in several groups has one record per group, all with the same `id`. */
struct _tagKVRPttGroupMember {
  int32_t groupId;
  int32_t id;
  char devIdno[64];
  char name[64];
  uint8_t isDefaultGroup;
  uint8_t reserved1;
  uint8_t kind;
  uint8_t reserved2[9];

#ifdef __cplusplus
  // The `kind` of a vehicle's terminal.
  static constexpr uint8_t kVehicleTerminal = 4;
#endif
};
RECORD_SIZE(_tagKVRPttGroupMember, 148);
RECORD_OFFSET(_tagKVRPttGroupMember, name, 72);
RECORD_OFFSET(_tagKVRPttGroupMember, kind, 138);
