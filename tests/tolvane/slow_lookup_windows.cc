// The libraries take the system's resolver from its own library, which a program cannot replace.

#include "tests/tolvane/slow_lookup.h"

bool SlowLookup::Possible() { return false; }

SlowLookup::SlowLookup() = default;
SlowLookup::~SlowLookup() = default;
bool SlowLookup::IsWaiting() const { return false; }
void SlowLookup::LetGo() {}
