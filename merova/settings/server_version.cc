#include "merova/settings/server_version.h"

namespace {

const CSvrVer& Server() { return *CSvrVer::GetInstance(); }

}  // namespace

int IsSvrVerV6() { return Server().IsSvrVerV6(); }

int IsSvrVerV7() { return Server().IsSvrVerV7(); }

int IsSupportSvrNormal() { return Server().IsSvrModeVehicle() || Server().IsSvrModeVehiAndPoli(); }

int IsSupportSvrPeople() { return Server().IsSvrModePolice() || Server().IsSvrModeVehiAndPoli(); }

int IsOnlySupportSvrPeople() { return Server().IsSvrModePolice(); }

int IsSupportDispatch() { return 1; }
