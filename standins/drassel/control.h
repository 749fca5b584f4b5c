// What tests can ask the stand-in beyond the media library's own interface.
#pragma once

#include "outside/drassel.h"

extern "C" {

// What it has been told, as "a,b,c,d host:port session".
DRASSEL_EXPORT DRASSEL_Describe(char* text, int size);
}
