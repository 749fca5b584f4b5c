#include "platform/file.h"

WString platform::SystemPath(WStringView path) { return WString(path); }
