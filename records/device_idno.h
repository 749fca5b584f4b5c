/* The IDNO of one device, as an element of a list. */
#pragma once

#include "records/layout.h"

struct _tagGPSDeviceIDNO {
  char devIdno[32];
};
RECORD_SIZE(_tagGPSDeviceIDNO, 32);
