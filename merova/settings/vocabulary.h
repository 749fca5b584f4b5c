// The words that change with what the server tracks (vehicles or people) and with the edition.
#pragma once

#include "merova/settings/api.h"
#include "platform/mfc/string.h"

// The kinds that the library itself asks for. The host knows the others from 1 to 17.
namespace vocabulary {

inline constexpr int kUnitName = 1;  // what a vehicle or person goes by
inline constexpr int kCompany = 5;
inline constexpr int kStoppedAccOff = 13;
inline constexpr int kFatigueDriving = 14;
inline constexpr int kRootGroup = 15;
inline constexpr int kStoppedAccOn = 16;

}  // namespace vocabulary

// Empty for an unknown kind.
MEROVA_API CString GetLanguageStr(int kind);
