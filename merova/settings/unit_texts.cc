#include "merova/settings/unit_texts.h"

#include <cmath>
#include <iterator>

#include "common/language.h"
#include "merova/settings/settings_store.h"

namespace {

constexpr TextId kFuelUnit{39664};

struct LengthUnit {
  double kilometres;
  LPCWSTR distance;
  LPCWSTR speed;
};

// By the value of setting::kSpeedUnit.
constexpr LengthUnit kLengthUnits[] = {
    {1, _T("km"), _T("km/h")},
    {1.6093, _T("mp"), _T("mp/h")},
    {1.852, _T("n mile"), _T("kn")},
};

// Null when the setting names none.
const LengthUnit* ChosenUnit() {
  const int index = merova::Settings().ReadIniInt(setting::kSpeedUnit);
  return index >= 0 && index < std::ssize(kLengthUnits) ? &kLengthUnits[index] : nullptr;
}

}  // namespace

CString FormatLiCheng2String(double kilometres, int withUnit) {
  const LengthUnit* unit = ChosenUnit();
  if (unit == nullptr) return {};
  const double distance = kilometres / unit->kilometres;
  return withUnit != 0 ? Formatted(_T("%0.2f %s"), distance, unit->distance)
                       : Formatted(_T("%0.2f"), distance);
}

CString FormatSpeedToString(float kilometresPerHour) {
  const LengthUnit* unit = ChosenUnit();
  if (unit == nullptr) return {};
  return Formatted(_T("%0.2f %s"), kilometresPerHour / unit->kilometres, unit->speed);
}

CString FormatYouliang2String(const unsigned& fuel, int asInteger) {
  return asInteger != 0 ? Formatted(_T("%d %s"), fuel, Text(kFuelUnit))
                        : Formatted(_T("%0.2f %s"), fuel / 100.0, Text(kFuelUnit));
}

CString GetFileSize(unsigned bytes) {
  const unsigned wholeKilobytes = bytes / 1024;
  return Formatted(_T("%.3fMB"), wholeKilobytes / 1024.0);
}

CString GetFlowTotalStr(unsigned kilobytes) {
  const unsigned wholeMegabytes = kilobytes / 1024;
  if (kilobytes > 1000 * 1024) return Formatted(_T("%.3f GB"), wholeMegabytes / 1024.0);
  if (kilobytes > 1000) return Formatted(_T("%.3f MB"), kilobytes / 1024.0);
  return Formatted(_T("%d KB"), kilobytes);
}

int IsValidDistance(double distance, long seconds) {
  constexpr double kImplausiblePerSecond = 60;
  return std::abs(distance / (seconds != 0 ? seconds : 1)) < kImplausiblePerSecond;
}
