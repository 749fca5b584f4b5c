// One member of each family that talks to a server, started in a uniform way.
#pragma once

#include <span>

#include "tests/tolvane/tolvane_fixture.h"

struct Family {
  const char* name;
  // The exchange that the tests disturb, and a good answer to it.
  Command command;
  Answer good;
  // Gives the handle, if there is one. Its callbacks note "data" for each piece of the answer, and
  // "done" or "failed" at the end.
  TOLVANE_HANDLE (*start)(Recorder* events);
  size_t pieces;
  bool overTcp = true;
};

std::span<const Family> Families();
