// Reads one named item of a ZIP archive that lies in memory. No state; safe from any thread.
#pragma once

#include <string_view>

#include "tolvane/wire/bytes.h"

namespace tolvane {

// Appends the content of the first item called `name` (case counts) to `block`. Other bytes may
// lie before and behind the archive; none of it may lie inside `block`.
//
// False, with `block` as it was, when the archive or the item is missing or damaged: the item must
// be stored or deflated, at most 512 MiB long, and have the size and the CRC-32 that it declares.
bool ExtractZipItem(ByteView archive, std::string_view name, Bytes& block);

}  // namespace tolvane
