// Finding a function that a program or a shared library exports.
#pragma once

#include "platform/win32.h"

namespace platform {

// Null when the module has no such export.
template <class Function>
Function* FindExport(HMODULE module, const char* name) {
  // Only void (*)() may become any other function pointer without a warning.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace platform
