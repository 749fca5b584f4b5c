// Packs replies into ZIP archives, as the platform does. No state.
#pragma once

#include <string>
#include <string_view>

namespace standin {

// An archive with one item.
std::string ZipArchive(std::string_view itemName, std::string_view content, bool deflate = true);

}  // namespace standin
