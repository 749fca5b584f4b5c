/* The payloads of the queries (main command 4). Where a list is named, it follows the record. What
 * the values and the paging numbers mean is between the host and the platform. */
#pragma once

#include "records/layout.h"

/* A begin or end time, in the form that the host and the platform agree on. */
struct QueryTime {
  uint8_t bytes[16];
};

struct QueryPeriod {
  struct QueryTime begin;
  struct QueryTime end;
};

/* The two numbers that a query is opened with. */
struct QueryOptions {
  int32_t p1;
  int32_t p2;
};

/* Opens the alarm, user-log, check-post, FTP-task and transparent-data queries. */
struct QueryFrame {
  int32_t first;
  int32_t second;
  struct QueryPeriod period;
  struct QueryOptions options;
};
RECORD_SIZE(QueryFrame, 48);
RECORD_OFFSET(QueryFrame, period, 8);
RECORD_OFFSET(QueryFrame, options, 40);

struct DloadTaskRequest {
  int32_t deviceCount; /* the list: IDNOs of 32 bytes */
  int32_t value;
  char text[256];
  struct QueryPeriod period;
  struct QueryOptions options;
};
RECORD_SIZE(DloadTaskRequest, 304);
RECORD_OFFSET(DloadTaskRequest, period, 264);

struct CustomQueryRequest {
  char code[4];
  int32_t value;
  char text[1024];
  uint32_t idCount; /* the list: 32-bit ids */
};
RECORD_SIZE(CustomQueryRequest, 1036);
RECORD_OFFSET(CustomQueryRequest, idCount, 1032);

struct TrackRequest {
  char devIdno[32];
  struct QueryPeriod period;
  int32_t values[3];
  uint16_t fixedWords[2]; /* always 4 and 2 */
};
RECORD_SIZE(TrackRequest, 80);
RECORD_OFFSET(TrackRequest, values, 64);

struct TrackInFenceRequest {
  int32_t idCount; /* the list: 32-bit ids */
  struct QueryPeriod period;
  int32_t values[3];
  char firstText[256];
  char secondText[256];
  uint8_t reserved[32];
};
RECORD_SIZE(TrackInFenceRequest, 592);
RECORD_OFFSET(TrackInFenceRequest, values, 36);
RECORD_OFFSET(TrackInFenceRequest, secondText, 304);
