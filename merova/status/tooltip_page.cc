/*
 * Collects the HTML of one tooltip in a single string, line by line. Values, headings and labels
 * given as strings are escaped on the way in, while labels given by id and the status and alarm
 * texts go in as they are. Whoever builds those two has to escape their foreign parts beforehand.
 */
#include "merova/status/tooltip_page.h"

#include <algorithm>

#include "common/language.h"
#include "merova/settings/text_tools.h"
#include "merova/status/text_ids.h"

namespace merova {
namespace {

constexpr int kUsualLength = 1000;

}  // namespace

CString EscapeHtml(CString text) {
  const auto isMarkup = [](WCHAR c) { return c == '&' || c == '<' || c == '>'; };
  if (std::ranges::none_of(text.view(), isMarkup)) return text;
  // The ampersand has to come first. After the other two, "&lt;" would turn into "&amp;lt;" and
  // the reader would see the entity instead of '<'.
  text.Replace(_T("&"), _T("&amp;"));
  text.Replace(_T("<"), _T("&lt;"));
  text.Replace(_T(">"), _T("&gt;"));
  return text;
}

TooltipPage::TooltipPage() { html_.Preallocate(kUsualLength); }

void TooltipPage::Heading(CString text) { FormatProStatus(html_, EscapeHtml(std::move(text))); }

void TooltipPage::Line(TextId label, CString value) {
  FormatProStatus(html_, Text(label), EscapeHtml(std::move(value)));
}

void TooltipPage::Line(CString label, CString value) {
  FormatProStatus(html_, EscapeHtml(std::move(label)), EscapeHtml(std::move(value)));
}

void TooltipPage::Item(TextId label, CString value) {
  FormatProStatusEx(html_, Text(label), EscapeHtml(std::move(value)));
}

void TooltipPage::Item(CString label, CString value) {
  FormatProStatusEx(html_, EscapeHtml(std::move(label)), EscapeHtml(std::move(value)));
}

void TooltipPage::EndLine() { html_ += _T("<br/>"); }

void TooltipPage::StatusLine(const CString& html) {
  FormatProStatus(html_, Text(text::kStatusLabel), html);
}

void TooltipPage::AlarmLine(const CString& html) {
  // Leaves out the label as well, so a tooltip without alarms has no empty red line.
  if (html.IsEmpty()) return;
  FormatProStatus(html_, Text(text::kAlarmLabel),
                  Formatted(_T("<font color=#ff0000>%s</font>"), html));
}

void TooltipPage::RemoveLineFeeds() {
  if (std::ranges::none_of(html_.view(), [](WCHAR c) { return c == '\r' || c == '\n'; })) return;
  // Nothing takes the place of the removed characters, so words parted only by a line break run
  // together.
  html_.Replace(_T("\r"), _T(""));
  html_.Replace(_T("\n"), _T(""));
}

}  // namespace merova
