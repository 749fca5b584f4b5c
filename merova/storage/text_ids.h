// The display texts of the markers and of the data export.
#pragma once

#include "common/text_id.h"

namespace text {

inline constexpr TextId kPointMarker{69109};
inline constexpr TextId kLineMarker{69110};
inline constexpr TextId kCircleMarker{84124};
inline constexpr TextId kRectangleMarker{84125};
inline constexpr TextId kPolygonMarker{84126};

inline constexpr TextRange kExportLabels{35051, 5};

}  // namespace text
