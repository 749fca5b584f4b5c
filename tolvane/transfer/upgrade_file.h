// Tells from a file's first bytes and its name what kind of device image it is.
#pragma once

#include "records/upload_file.h"
#include "tolvane/transfer/local_path.h"

namespace tolvane {

// Any other file, even a missing one, counts as a parameter file under its own name.
_tagDevUpgradeFileInfo RecogniseUpgradeFile(const LocalPath& path);

}  // namespace tolvane
