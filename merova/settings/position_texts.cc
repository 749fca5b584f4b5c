#include "merova/settings/position_texts.h"

#include <algorithm>
#include <cstdint>

#include "common/language.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/text_ids.h"

using merova::Settings;

namespace {

constexpr int kDecimals = 6;
constexpr double kUnitsPerDegree = 1e6;

constexpr TextId kSouth{19801};
constexpr TextId kNorth{19802};
constexpr TextId kEast{19803};
constexpr TextId kWest{19804};
constexpr TextRange kSectors{20077, 8};

CString Hemisphere(int coordinate, TextId positive, TextId negative) {
  return coordinate == 0 ? CString() : Text(coordinate > 0 ? positive : negative);
}

int SectorOf(int degrees) { return static_cast<int>(((int64_t{degrees} + 22) / 45) & 7); }

// Each of these removes what it finds from the start of the text.
bool TakeOneOf(WStringView& text, WStringView characters) {
  if (text.empty() || characters.find(text.front()) == characters.npos) return false;
  text.remove_prefix(1);
  return true;
}

WStringView TakeDigits(WStringView& text) {
  const WStringView digits = text.substr(0, text.find_first_not_of(_T("0123456789")));
  text.remove_prefix(digits.size());
  return digits;
}

int TakeSign(WStringView& text) {
  const int sign = text.starts_with('-') ? -1 : 1;
  TakeOneOf(text, _T("+-"));
  return sign;
}

}  // namespace

double GetDoubleLang(const int& longitude) { return longitude / kUnitsPerDegree; }

double GetDoubleLat(const int& latitude) { return GetDoubleLang(latitude); }

CString GetLang(const int& longitude) { return Formatted(_T("%f"), GetDoubleLang(longitude)); }

CString GetLat(const int& latitude) { return GetLang(latitude); }

// The decimal point is moved in the digits themselves: as a double, 32.500001 is a little less.
int FormatStrToInt(TextArg degrees) {
  WStringView rest = platform::Trimmed(degrees);
  const int sign = TakeSign(rest);
  WString digits(TakeDigits(rest));
  int64_t length = std::ssize(digits) + kDecimals;
  if (TakeOneOf(rest, _T("."))) digits += TakeDigits(rest);
  if (TakeOneOf(rest, _T("eE"))) {
    const int64_t direction = TakeSign(rest);
    length += direction * platform::ToInt(TakeDigits(rest));
  }

  // Ten more zeros take any number but 0 beyond an int.
  digits.resize(std::clamp<int64_t>(length, 0, std::ssize(digits) + 10), '0');
  return platform::ToInt(WStringView((sign < 0 ? _T("-") : _T("")) + digits));
}

CString GetLangType(int longitude) { return Hemisphere(longitude, kEast, kWest); }

CString GetLatType(int latitude) { return Hemisphere(latitude, kNorth, kSouth); }

CString FormatGPSToStrEx(int longitude, int latitude) {
  if (longitude == 0 || latitude == 0) return Text(text::kNoPosition);
  if (Settings().ReadIniInt(setting::kMapTipExtraInfo) == 0) {
    return Formatted(_T("%s,%s"), GetLat(latitude), GetLang(longitude));
  }
  return Formatted(_T("%s(%s),%s(%s)"), GetLat(latitude), GetLatType(latitude), GetLang(longitude),
                   GetLangType(longitude));
}

int GetGpsDirection(int heading) {
  return Settings().ReadIniInt(setting::kDirectionInSectors) != 0 ? SectorOf(heading) : heading;
}

CString FormatGpsDirection(int heading) {
  const int sector = GetGpsDirection(heading);
  return Text(kSectors[kSectors.Contains(sector) ? sector : SectorOf(heading)]);
}
