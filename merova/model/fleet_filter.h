// The three filter arguments of the registry's listings and of the vehicle tree: which online
// states pass, a value that nothing tests, and which service states pass.
#pragma once

namespace fleet_filter {

// In all three places, it lets every vehicle pass.
inline constexpr int kAll = -1;

// Flags of the first argument.
inline constexpr int kOnline = 0x1;
inline constexpr int kOffline = 0x10;

// The third takes the flags of `validity`. For a vehicle of a V7 server it takes these instead.
inline constexpr int kInService = 0x1;
inline constexpr int kServiceState1 = 0x200;
inline constexpr int kServiceState2 = 0x400;
inline constexpr int kServiceState3 = 0x800;

constexpr bool AcceptsOnline(int flags, bool online) {
  return (flags & (online ? kOnline : kOffline)) != 0;
}

}  // namespace fleet_filter
