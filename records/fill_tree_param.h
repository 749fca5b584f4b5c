// What the host asks of a fill of its vehicle tree. C++ only.
#pragma once

#include <atomic>

#include "platform/win32.h"
#include "records/layout.h"

class CTreeCtrl;

// An int that one thread may set while another reads it, and that leaves its record a plain one.
struct SharedFlag {
  mutable int32_t value;

  SharedFlag& operator=(int32_t flag) {
    std::atomic_ref(value).store(flag);
    return *this;
  }
  operator int32_t() const { return std::atomic_ref(value).load(); }
};

struct _tagFillTreeParamEx_S {
  // Values of `nFillMode`. Any other means the fleet.
  static constexpr int32_t kByLogin = 0;  // dispatch for a dispatch login on a server for people
  static constexpr int32_t kFleet = 1;
  static constexpr int32_t kDispatch = 2;

  CTreeCtrl* pTreeCtrl;
  WCHAR szRootName[64];  // empty: the usual word
  int32_t bShowVehicle;  // or push-to-talk members
  int32_t bShowChannel;
  // See merova/model/fleet_filter.h. Three zeros let no vehicle pass.
  int32_t nFilterOnline;
  int32_t nFilterAny;
  int32_t nFilterState;
  int32_t nParamIDs[4];  // of `vehicle_int`: a vehicle that gives 0 for one is left out
  uint8_t reserved1[8];
  int32_t bNoStateImage;  // no check box at the root and the fleet's groups
  int32_t bShowCity;
  int32_t nFillMode;
  uint8_t reserved2[44];
  SharedFlag bStopFill;  // once it is set, from any thread, nothing more is inserted
  int32_t bNoExpand;     // only the root of the fleet is opened
  // The image of a channel in the fleet's tree; may be null.
  int(WINAPI* pfnChannelImage)(int vehicleId, int channel);
};
#if UINTPTR_MAX == UINT32_MAX
RECORD_SIZE(_tagFillTreeParamEx_S, 244);
RECORD_OFFSET(_tagFillTreeParamEx_S, bShowVehicle, 132);
RECORD_OFFSET(_tagFillTreeParamEx_S, nParamIDs, 152);
RECORD_OFFSET(_tagFillTreeParamEx_S, bNoStateImage, 176);
RECORD_OFFSET(_tagFillTreeParamEx_S, bStopFill, 232);
RECORD_OFFSET(_tagFillTreeParamEx_S, pfnChannelImage, 240);
#endif
