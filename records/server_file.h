/* A file found on the server. The host's record may be longer; only this much is read. */
#pragma once

#include "records/layout.h"

struct _tagGPSFile {
  uint8_t reserved1[252];
  int32_t alarmInfo;
  int32_t year; /* four digits */
  int32_t month;
  int32_t day;
  int32_t beginSecond; /* of the day */
  uint8_t reserved2[4];
  char devIdno[32];
  int32_t channel;
  uint8_t reserved3[4];
  int32_t fileType;
};
RECORD_SIZE(_tagGPSFile, 320);
RECORD_OFFSET(_tagGPSFile, alarmInfo, 252);
RECORD_OFFSET(_tagGPSFile, devIdno, 276);
RECORD_OFFSET(_tagGPSFile, fileType, 316);
