// Questions about paths and files. No state.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"

// The last element of a path, with '-' for every ':'.
MEROVA_API CString GetFileName(TextArg path);
// 1 when there is a file or a folder. `size` is 0 unless it is a file that can be read.
MEROVA_API int IsFileEixt(LPCWSTR path, unsigned& size);
// 1 when the folder existed. Otherwise it tries to create it, and answers 0 either way.
MEROVA_API int CheckQuarlConfigPath(LPCWSTR folder);

namespace merova {

// A text from outside as the name of a file or folder that cannot leave its parent: characters that
// no name may hold become '_', and so do the dots of a name that is only dots.
CString SafeFileName(TextArg name);

// Gives the user a copy of one of the installation's files, unless there is one already. The copy
// can be written even when the original cannot.
void CopyIfMissing(LPCWSTR original, LPCWSTR copy);

}  // namespace merova
