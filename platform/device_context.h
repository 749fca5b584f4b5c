// Scoped use of device contexts.
#pragma once

#include "platform/gdi.h"

namespace platform {

// The device context of the whole screen.
class ScreenDc {
 public:
  ScreenDc() = default;
  ~ScreenDc() { ReleaseDC(nullptr, dc_); }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;

  operator HDC() const { return dc_; }

 private:
  const HDC dc_ = GetDC(nullptr);
};

// Selects an object, and puts back the one that was there before.
class ScopedSelection {
 public:
  ScopedSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~ScopedSelection() { SelectObject(dc_, previous_); }
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;

 private:
  const HDC dc_;
  const HGDIOBJ previous_;
};

// A device context that draws in memory, into the selected bitmap.
class MemoryDc {
 public:
  MemoryDc() = default;
  ~MemoryDc() { DeleteDC(dc_); }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;

  operator HDC() const { return dc_; }

 private:
  const HDC dc_ = CreateCompatibleDC(nullptr);
};

}  // namespace platform
