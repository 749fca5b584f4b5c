/* What the server says about itself after login. */
#pragma once

#include "records/layout.h"

struct _tagGPSAppInfo {
  uint8_t reserved1[4];
  int32_t webPort;
  char webAddress[288]; /* ANSI; empty when the directory server also serves the web pages */
  int8_t version;       /* 0: an old server, whose texts are ANSI; else they are UTF-8 */
  int8_t versionEx;     /* capability level */
  uint8_t reserved2[18];
  int8_t https;
  uint8_t reserved3[7];
};
RECORD_SIZE(_tagGPSAppInfo, 324);
RECORD_OFFSET(_tagGPSAppInfo, version, 296);
RECORD_OFFSET(_tagGPSAppInfo, https, 316);
