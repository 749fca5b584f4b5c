/* A company or group of the platform's vehicle list. */
#pragma once

#include "records/layout.h"

struct _tagGPSDEVGroup {
  int32_t id;
  char name[32];
  int32_t parentId;
  char nameTail[48]; /* continues `name` on UTF-8 servers */
  int8_t level;      /* 2 and 3: a group inside a company; anything else: a company */
  uint8_t reserved[15];
};
RECORD_SIZE(_tagGPSDEVGroup, 104);
RECORD_OFFSET(_tagGPSDEVGroup, parentId, 36);
RECORD_OFFSET(_tagGPSDEVGroup, level, 88);
