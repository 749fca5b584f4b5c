// Packs replies into ZIP archives, as the platform does. No state.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace standin {

// An archive with one deflated item.
std::vector<uint8_t> ZipArchive(std::string_view itemName, std::span<const uint8_t> content);

}  // namespace standin
