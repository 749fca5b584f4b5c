// Asking for the running states of devices, which the status poll and a one-shot request both do.
#pragma once

#include "records/vehicle_gps.h"
#include "tolvane/wire/net_header.h"

namespace tolvane {

inline constexpr Command kDeviceStatus{2, 13};

inline Bytes DeviceListPayload(const RecordList& idnos) {
  return ByteWriter().Int(idnos.count).Int(0).Raw(idnos.bytes).bytes();
}

// The whole states that the reply holds, but no more than the request named devices.
inline RecordList ReadStates(ByteReader& reply, ByteView request) {
  const auto held = static_cast<int32_t>(reply.rest().size() / sizeof(_GPSVehicleState));
  return reply.Records(std::min(Padded<int32_t>(request), held), sizeof(_GPSVehicleState));
}

}  // namespace tolvane
