// Loading and storing alarm actions in merova's database of the login. No state.
#pragma once

#include <span>

#include "records/alarm_action.h"

namespace sirelle {

// Fills in the action for the record's vehicle and alarm type: the vehicle's own, else the default
// one, else a built-in one. With the last two the vehicle id becomes `kEveryVehicle`.
void LoadAlarmAction(_tagAlarmBaseAction& action);

// True when all are stored. One that fails does not keep the others from being tried.
bool StoreAlarmActions(std::span<const _tagAlarmBaseAction> actions);

}  // namespace sirelle
