/* The blocks that management commands carry between the host and the platform. The library passes
 * them on whole; their inner layout is between those two. */
#pragma once

#include "records/layout.h"

#define OPAQUE_RECORD(record, size) \
  struct record {                   \
    uint8_t bytes[size];            \
  }

OPAQUE_RECORD(DeviceStatusBlock, 380);
OPAQUE_RECORD(MotionParamBlock, 44);
OPAQUE_RECORD(NetFlowBlock, 108);
OPAQUE_RECORD(DispatchCommandBlock, 308);
OPAQUE_RECORD(TransparentConfigBlock, 1028);
OPAQUE_RECORD(TransparentConfigExBlock, 2052);
OPAQUE_RECORD(SnapshotBlock, 328);
OPAQUE_RECORD(FtpTaskBlock, 444);
OPAQUE_RECORD(MarkerInfoBlock, 36);
OPAQUE_RECORD(AlarmHandlingBlock, 464);
OPAQUE_RECORD(Platform809AckBlock, 596);
OPAQUE_RECORD(Business809Block, 580);

#undef OPAQUE_RECORD

struct VideoColor {
  int32_t values[5];
};
RECORD_SIZE(VideoColor, 20);

/* The position of a device that has no receiver of its own. */
struct FixedPosition {
  char devIdno[32];
  uint8_t position[12];
};
RECORD_SIZE(FixedPosition, 44);

/* Bytes for one of a device's ports. */
struct TransparentPortData {
  char devIdno[32];
  int32_t value;
  uint8_t data[256];
  int32_t length;
};
RECORD_SIZE(TransparentPortData, 296);
RECORD_OFFSET(TransparentPortData, length, 292);
