// What tests can do to the stand-in beyond the library's own interface. It applies to every
// subscription of the process, and is safe from any thread.
#pragma once

#include "outside/pelvarin.h"

extern "C" {

// The names, without their prefix and separated by spaces, of the calls made for subscriptions of
// this type since the last PELVARIN_ForgetCalls, oldest first: "OpenSubscribe SetSubsServer".
// At most `size` - 1 characters and a terminator.
PELVARIN_EXPORT PELVARIN_GetCalls(int type, char* text, int size);
PELVARIN_EXPORT PELVARIN_ForgetCalls(void);
// The next PELVARIN_CreateDevInfo writes a null array and returns 1.
PELVARIN_EXPORT PELVARIN_RefuseNextDevInfo(void);
// The next PELVARIN_StartWork starts nothing and returns 1.
PELVARIN_EXPORT PELVARIN_RefuseNextStart(void);
}
