// A vehicle record of a UTF-8 server, for hosts that work in the ANSI code page. No state.
#pragma once

#include "merova/settings/api.h"
#include "records/vehicle_info.h"

// Copies the record and converts its texts; each is cut so that its field ends with a zero byte.
// The two may be the same record.
MEROVA_API void ChangeDevInfoFromUTF8ToAsic(_tagGPSDevInfo* output, const _tagGPSDevInfo* input);
