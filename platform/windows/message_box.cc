#include "platform/mfc/message_box.h"

#include <shlwapi.h>

int AfxMessageBox(LPCWSTR text) {
  WCHAR program[MAX_PATH + 1] = {};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  PathRemoveExtensionW(program);
  return MessageBoxW(GetActiveWindow(), text, PathFindFileNameW(program), MB_OK);
}
