/*
 * Makes the fonts from the system's icon-title font, with character set, height, weight and face
 * replaced. The constructor makes all three; ResetFont remakes the normal one alone, so the bold
 * fonts keep their first values.
 */
#include "merova/ui/global_font.h"

#include "platform/text.h"

namespace {

constexpr WCHAR kFace[] = _T("Tahoma");
// A negative height measures the characters themselves, without the internal leading that a
// positive one includes.
constexpr int kHeight = -11;
constexpr int kLargeHeight = -18;

LOGFONTW IconTitleFont() {
  LOGFONTW description{};
  // If the call fails the zeros remain, and Create still sets its four fields.
  SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof description, &description, 0);
  return description;
}

void Create(CFont& font, BYTE characterSet, int height, int weight, LPCTSTR face) {
  LOGFONTW description = IconTitleFont();
  description.lfCharSet = characterSet;
  description.lfHeight = height;
  description.lfWeight = weight;
  platform::CopyText(platform::ViewOf(face), description.lfFaceName, LF_FACESIZE);
  font.CreateFontIndirectW(&description);
}

}  // namespace

CGlobalFont::CGlobalFont() {
  ResetFont(ANSI_CHARSET, kHeight, IconTitleFont().lfWeight, kFace);
  Create(bold_, ANSI_CHARSET, kHeight, FW_BOLD, kFace);
  Create(largeBold_, ANSI_CHARSET, kLargeHeight, FW_BOLD, kFace);
}

CGlobalFont::~CGlobalFont() = default;

void CGlobalFont::ResetFont(BYTE characterSet, int height, int weight, LPCTSTR face) {
  Create(normal_, characterSet, height, weight, face);
}
