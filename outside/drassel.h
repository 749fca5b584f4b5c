/* The media library, as far as tolvane uses it. All return 0. */
#pragma once

#include <stdint.h>

#include "platform/export.h"

#ifdef DRASSEL_BUILDING
#define DRASSEL_EXPORT PLATFORM_LISTED_EXPORT int PLATFORM_STDCALL
#else
#define DRASSEL_EXPORT int PLATFORM_STDCALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

DRASSEL_EXPORT DRASSEL_Initialize(int a, int b, int c, int d);
DRASSEL_EXPORT DRASSEL_UnInitialize(void);
DRASSEL_EXPORT DRASSEL_SetDirSvr(const char* host, uint16_t port);
DRASSEL_EXPORT DRASSEL_SetSession(const char* session);

#ifdef __cplusplus
}
#endif
