// MEROVA_API marks the classes and functions that libmerova exports.
#pragma once

#include "platform/export.h"

#ifdef MEROVA_BUILDING
#define MEROVA_API PLATFORM_EXPORT
#else
#define MEROVA_API PLATFORM_IMPORT
#endif
