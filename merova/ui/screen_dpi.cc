#include "merova/ui/screen_dpi.h"

#include "platform/device_context.h"

CScreenDpi::CScreenDpi() {
  if (const platform::ScreenDc screen; screen) dpi_ = GetDeviceCaps(screen, LOGPIXELSX);
}

int ScaleByDpi(int size) { return CScreenDpi::Scale(size, CScreenDpi::GetInstance()->dpi()); }
