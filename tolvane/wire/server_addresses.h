// The addresses under which a server can be reached, in the order in which they are tried.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/wire.h"

namespace tolvane {

// Never empty, though an entry may be. `preferred` comes first if the record lists it.
std::vector<std::string> BuildServerAddrList(const _tagSvrInfo& server, std::string_view preferred);

}  // namespace tolvane
