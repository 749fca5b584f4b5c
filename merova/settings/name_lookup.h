// Names out of the vehicle registry, for the host and for code below the model. They are defined
// in merova/entry/. Safe from any thread.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"

// Empty when no group has the id.
MEROVA_API CString GetGroupNameByID(int groupId);
// The display name of the vehicle that holds the device; empty when none does.
MEROVA_API CString GetShowNameByDevIDNO(const char* deviceIdno);
