/* The host's parameters of a video preview. Its own record is longer; only this much is read. */
#pragma once

#include "records/layout.h"

struct _tagPreviewParam_S {
  int32_t key[3]; /* together they tell one preview from another */
};
RECORD_SIZE(_tagPreviewParam_S, 12);
