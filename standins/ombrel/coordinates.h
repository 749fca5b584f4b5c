// The three coordinate systems that maps of China use, by their published formulas. No state.
#pragma once

#include <compare>
#include <optional>

namespace ombrel {

// In degrees.
struct Position {
  double longitude;
  double latitude;

  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is in code that the compiler writes.
  auto operator<=>(const Position&) const = default;
  // False for NaN too.
  bool IsOnGlobe() const {
    return longitude >= -180 && longitude <= 180 && latitude >= -90 && latitude <= 90;
  }
};

// Nothing for an unknown coordinate type, or a position that is not on the globe.
std::optional<Position> Convert(int sourceType, Position position, int targetType);

}  // namespace ombrel
