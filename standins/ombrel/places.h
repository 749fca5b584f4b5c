// The few places that the stand-in has addresses for, the same for every map type and mode. No
// state.
#pragma once

#include "platform/win32.h"
#include "standins/ombrel/coordinates.h"

namespace ombrel {

struct Place {
  Position position;
  LPCWSTR address;
  LPCWSTR city;
};

// Null when none lies within half a degree.
const Place* NearestPlace(Position position);

}  // namespace ombrel
