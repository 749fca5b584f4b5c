#include "platform/debug_output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/win32.h"

bool platform::IsDebugOutputShown() {
  static const bool shown = std::getenv("FLEET_DEBUG_OUTPUT") != nullptr;
  return shown;
}

void OutputDebugStringA(LPCSTR text) {
  if (platform::IsDebugOutputShown() && text != nullptr) std::fputs(text, stderr);
}

DWORD GetLastError() { return errno; }
