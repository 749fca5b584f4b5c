// TooltipPage: the HTML of one tooltip while it is built. What it is given as plain text it
// escapes.
#pragma once

#include "common/text_id.h"
#include "platform/mfc/string.h"

namespace merova {

// With entities for '&', '<' and '>'. Not enough for the value of an attribute.
CString EscapeHtml(CString text);

class TooltipPage {
 public:
  TooltipPage();

  void Heading(CString text);
  void Line(TextId label, CString value);
  void Line(CString label, CString value);
  // An item leaves its line open for the next item or line, or for EndLine.
  void Item(TextId label, CString value);
  void Item(CString label, CString value);
  void EndLine();

  // These two take HTML.
  void StatusLine(const CString& html);
  // Nothing for an empty text.
  void AlarmLine(const CString& html);

  void RemoveLineFeeds();
  CString Finish() { return std::move(html_); }

 private:
  CString html_;
};

}  // namespace merova
