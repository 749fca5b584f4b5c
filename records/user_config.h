/* The items of the configuration that the server holds for a user. */
#pragma once

#include "records/layout.h"

struct _tagUserPrivilege {
  int32_t userType;      /* 0: the administrator */
  char grantedIds[1024]; /* decimal numbers separated by commas */
};
RECORD_SIZE(_tagUserPrivilege, 1028);

struct _tagUserMapConfig {
  int32_t mapType;
  int32_t longitude; /* of the centre, in millionths of a degree; 0 when none is set */
  int32_t latitude;
  int32_t zoom;
  uint8_t reserved[128];
};
RECORD_SIZE(_tagUserMapConfig, 144);
RECORD_OFFSET(_tagUserMapConfig, zoom, 12);

/* One byte per function, non-zero when the user may use it. */
struct _tagClientFunction {
  uint8_t mdvrDevices;
  uint8_t dvsDevices;
  uint8_t mobileDevices;
  uint8_t wifiServer;
  uint8_t track;
  uint8_t map;
  uint8_t ptz;
  uint8_t colorControl;
  uint8_t talkback;
  uint8_t audioMonitor;
  uint8_t broadcast;
  uint8_t report;
  uint8_t reserved;
  uint8_t deviceStatus;
  uint8_t hostFunctions[13]; /* only the host reads these */
  uint8_t flags;

#ifdef __cplusplus
  // Bits of `flags`.
  static constexpr uint8_t kChildUsers = 1 << 0;
  static constexpr uint8_t kCheckPosts = 1 << 1;
  static constexpr uint8_t kGSensor = 1 << 2;
#endif
};
RECORD_SIZE(_tagClientFunction, 28);
RECORD_OFFSET(_tagClientFunction, deviceStatus, 13);
RECORD_OFFSET(_tagClientFunction, flags, 27);
