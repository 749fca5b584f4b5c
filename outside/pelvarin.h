/* The subscription library, as far as tolvane uses it: it keeps push subscriptions at the
 * platform and calls back with each pushed record. 0 is success and 1 refusal. */
#pragma once

#include <stdint.h>

#include "platform/export.h"

#ifdef PELVARIN_BUILDING
#define PELVARIN_EXPORT PLATFORM_LISTED_EXPORT int PLATFORM_STDCALL
#else
#define PELVARIN_EXPORT int PLATFORM_STDCALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef void* PELVARIN_HANDLE;
struct _tagSubsDevInfo;

enum { PELVARIN_RUNNING_STATUS = 2, PELVARIN_ALARMS = 3 };

/* On a thread of the library; the record lives for the call. What the first and the fourth value
 * mean is the library's business. */
typedef void(PLATFORM_STDCALL* PELVARIN_DataCB)(int first, const void* record, int length,
                                                int fourth, void* user);

PELVARIN_EXPORT PELVARIN_Initialize(int mode);
PELVARIN_EXPORT PELVARIN_UnInitialize(void);
/* For all subscriptions; those that run subscribe again. */
PELVARIN_EXPORT PELVARIN_SetSession(const char* session);

/* Writes the handle of a new subscription, or null when there is none. */
PELVARIN_EXPORT PELVARIN_OpenSubscribe(PELVARIN_HANDLE* handle, int type);
PELVARIN_EXPORT PELVARIN_SetSubsServer(PELVARIN_HANDLE handle, const char* host, uint16_t port);
PELVARIN_EXPORT PELVARIN_SetSubsDataCB(PELVARIN_HANDLE handle, void* user,
                                       PELVARIN_DataCB callback);
/* Writes the address of `count` items for the caller to fill, or null. The array stays the
 * library's: fill it and hand it to PELVARIN_SetSubsDevice. */
PELVARIN_EXPORT PELVARIN_CreateDevInfo(PELVARIN_HANDLE handle, struct _tagSubsDevInfo** devices,
                                       int count);
/* Replaces the subscription's device list; null with 0 empties it. */
PELVARIN_EXPORT PELVARIN_SetSubsDevice(PELVARIN_HANDLE handle,
                                       const struct _tagSubsDevInfo* devices, int count);
/* Each start is ended by one stop. */
PELVARIN_EXPORT PELVARIN_StartWork(PELVARIN_HANDLE handle);
/* Waits for a callback that is running. */
PELVARIN_EXPORT PELVARIN_StopWork(PELVARIN_HANDLE handle);
PELVARIN_EXPORT PELVARIN_CloseSubscribe(PELVARIN_HANDLE handle);

#ifdef __cplusplus
}
#endif
