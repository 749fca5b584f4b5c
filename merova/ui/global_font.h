// The fonts of the panes, made when the library loads. For the host's user-interface thread.
//
// They do not follow the screen's resolution, because the title strips that hold them do not.
#pragma once

#include "merova/settings/static_object.h"
#include "platform/mfc/gdi_objects.h"

DECLARE_SINGLETON(, CGlobalFont);

class CGlobalFont : public CStaticObject<CGlobalFont> {
 public:
  // The normal font, valid until the next ResetFont. Null when it could not be made.
  HFONT GetFont() const { return normal_; }
  // Replaces the normal font by the system's icon-title font with these values.
  void ResetFont(BYTE characterSet, int height, int weight, LPCTSTR face);

 private:
  friend class CStaticObject<CGlobalFont>;
  CGlobalFont();
  virtual ~CGlobalFont();

  CFont normal_;
  CFont bold_;
  CFont largeBold_;
};
