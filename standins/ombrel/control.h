// What tests can do to the stand-in beyond the engine's own interface. It applies to every
// geocoder of the process, and is safe from any thread.
#pragma once

#include "standins/ombrel/ombrel.h"

extern "C" {

// While it is held, requests are accepted but none is taken from its queue.
OMBREL_API void OMBREL_Hold(bool hold);
// Requests that are queued, or whose callback has not returned.
OMBREL_API int OMBREL_UnansweredCount();
// The key of the last request that was accepted.
OMBREL_API intptr_t OMBREL_LastKey();
}
