#include <cstdio>
#include <cstdlib>

#include "platform/win32.h"

void OutputDebugStringA(LPCSTR text) {
  static const bool wanted = std::getenv("FLEET_DEBUG_OUTPUT") != nullptr;
  if (wanted && text != nullptr) std::fputs(text, stderr);
}
