// Whether an ActiveX control is installed. No state.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"

// "6B29FC40-CA47-1067-B31D-00DD010662DA", without braces.
MEROVA_API CString ConvertGUID2Str(const GUID& guid);

// 1 when the class is registered with a file that exists. The id has no braces. Environment
// references in the file's path are not expanded.
MEROVA_API int OnIsRegistOCX(LPCWSTR classId);
MEROVA_API int OnIsRegistOCX(const GUID& classId);
