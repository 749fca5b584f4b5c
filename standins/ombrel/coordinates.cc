#include "standins/ombrel/coordinates.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace ombrel {
namespace {

constexpr double kPi = std::numbers::pi;

// The Krasovsky ellipsoid.
constexpr double kSemiMajorAxis = 6378245.0;
constexpr double kEccentricitySquared = 0.00669342162296594323;

bool IsInChina(Position p) {
  return p.longitude >= 72.004 && p.longitude <= 137.8347 && p.latitude >= 0.8293 &&
         p.latitude <= 55.8271;
}

// One term of the distortion: `amplitude` metres, repeating every `period` degrees.
double Wave(double degrees, double period, double amplitude) {
  return amplitude * std::sin(degrees * 2 * kPi / period) * 2 / 3;
}

Position Distort(Position p) {
  const double x = p.longitude - 105;
  const double y = p.latitude - 35;
  const double ripple = Wave(x, 1.0 / 3, 20) + Wave(x, 1, 20);
  const double east = 300 + x + 2 * y + 0.1 * x * x + 0.1 * x * y + 0.1 * std::sqrt(std::abs(x)) +
                      ripple + Wave(x, 2, 20) + Wave(x, 6, 40) + Wave(x, 24, 150) +
                      Wave(x, 60, 300);
  const double north = -100 + 2 * x + 3 * y + 0.2 * y * y + 0.1 * x * y +
                       0.2 * std::sqrt(std::abs(x)) + ripple + Wave(y, 2, 20) + Wave(y, 6, 40) +
                       Wave(y, 24, 160) + Wave(y, 60, 320);

  const double latitude = p.latitude * kPi / 180;
  const double w = std::sqrt(1 - kEccentricitySquared * std::pow(std::sin(latitude), 2));
  const double parallelRadius = kSemiMajorAxis / w * std::cos(latitude);
  const double meridianRadius = kSemiMajorAxis * (1 - kEccentricitySquared) / (w * w * w);
  return {p.longitude + east / parallelRadius * 180 / kPi,
          p.latitude + north / meridianRadius * 180 / kPi};
}

// Both distortions are small and smooth, so each round gains about two digits.
Position Invert(Position (*forward)(Position), Position target) {
  Position guess = target;
  for (int round = 0; round < 6; ++round) {
    const Position reached = forward(guess);
    guess.longitude += target.longitude - reached.longitude;
    guess.latitude += target.latitude - reached.latitude;
  }
  return guess;
}

Position Wgs84ToGcj02(Position p) { return IsInChina(p) ? Distort(p) : p; }
Position Gcj02ToWgs84(Position p) { return IsInChina(p) ? Invert(Distort, p) : p; }

Position Gcj02ToBd09(Position p) {
  constexpr double kFrequency = kPi * 3000 / 180;
  const double radius =
      std::hypot(p.longitude, p.latitude) + 0.00002 * std::sin(p.latitude * kFrequency);
  const double angle =
      std::atan2(p.latitude, p.longitude) + 0.000003 * std::cos(p.longitude * kFrequency);
  return {radius * std::cos(angle) + 0.0065, radius * std::sin(angle) + 0.006};
}
Position Bd09ToGcj02(Position p) { return Invert(Gcj02ToBd09, p); }

Position Unchanged(Position p) { return p; }

struct System {
  Position (*toGcj02)(Position);
  Position (*fromGcj02)(Position);
};
// By coordinate type.
constexpr System kSystems[] = {
    {Wgs84ToGcj02, Gcj02ToWgs84},
    {Unchanged, Unchanged},
    {Bd09ToGcj02, Gcj02ToBd09},
    {Unchanged, Unchanged},
};

bool IsKnown(int type) { return type >= 0 && type < std::ssize(kSystems); }

}  // namespace

std::optional<Position> Convert(int sourceType, Position position, int targetType) {
  if (!IsKnown(sourceType) || !IsKnown(targetType)) return std::nullopt;
  if (sourceType == targetType) return position;
  if (!position.IsOnGlobe()) return std::nullopt;
  return kSystems[targetType].fromGcj02(kSystems[sourceType].toGcj02(position));
}

}  // namespace ombrel
