// The desktop's resolution, read once when the library loads. Safe from any thread.
#pragma once

#include "merova/settings/static_object.h"

DECLARE_SINGLETON(, CScreenDpi);

class CScreenDpi : public CStaticObject<CScreenDpi> {
 public:
  static constexpr int kNormalDpi = 96;

  // Sizes grow with the resolution, but never shrink.
  static constexpr int Scale(int size, int dpi) {
    return dpi <= kNormalDpi ? size : size * dpi / kNormalDpi;
  }

  int dpi() const { return dpi_; }

 private:
  friend class CStaticObject<CScreenDpi>;
  CScreenDpi();

  int dpi_ = kNormalDpi;
};

// A size in pixels of a normal screen, in pixels of this one.
int ScaleByDpi(int size);
