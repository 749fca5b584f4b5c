// The display texts that more than one file asks for. The others stand beside their use.
#pragma once

#include "common/text_id.h"

namespace text {

inline constexpr TextId kNoPosition{20085};

}  // namespace text
