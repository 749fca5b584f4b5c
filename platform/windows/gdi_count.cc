#include "platform/gdi.h"

int platform::CountGdiObjects() {
  if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return count;

  // Wine keeps no such count, but it takes an index into its table of objects as a handle.
  int count = 0;
  for (UINT_PTR index = 1; index <= MAXWORD; ++index) {
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
  }
  return count;
}
