// What tests can do to the stand-in beyond the engine's own interface. It applies to every
// geocoder of the process, and is safe from any thread.
#pragma once

#include "outside/ombrel.h"

extern "C" {

// While it is held, requests are accepted but none is taken from its queue.
OMBREL_EXPORT OMBREL_Hold(bool hold);
// Returns how many requests are queued, or have a callback that has not returned.
OMBREL_EXPORT OMBREL_UnansweredCount();
// The key of the last request that was accepted.
OMBREL_EXPORT OMBREL_GetLastKey(intptr_t* key);
}
