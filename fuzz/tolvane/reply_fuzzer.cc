// The reply of every one-shot request that reads one, the vehicle lists among them.

#include "fuzz/tolvane/touch.h"
#include "records/device_group.h"
#include "records/device_relation.h"
#include "records/vehicle_info.h"
#include "tolvane/request/downloads.h"
#include "tolvane/request/vehicle_list.h"

using namespace tolvane;

namespace {

// Typed notices of the request being checked; Check sets it back to zero each time.
int notices = 0;

void Check(CIDownConfig&& request, ByteView reply) {
  request.onTypedNotice = {&notices, [](int, int, const void*, void*) { ++notices; }};
  // A request from CheckByRecord already has its handler here; any other gets one that is told the
  // length.
  if (!request.onNotice) {
    request.onSizedNotice.function = [](int, const void* data, int length, void*) {
      Touch(data, length);
    };
  }
  // Must come before Deliver, or the notices of the last request would count against this one.
  notices = 0;
  request.Prepare();
  // A refused reply must not have given the host any typed notice; an accepted one may give none
  // or many.
  if (!request.Deliver(reply) && notices != 0) __builtin_trap();
}

// These notices carry no length.
void CheckByRecord(CIDownConfig&& request, ByteView reply) {
  request.onNotice.function = [](int message, const void* record, void*) {
    // The message decides the size of the record, and any message but group and vehicle is read as
    // a relation.
    Touch(record, message == TOLVANE_FLEET_GROUP     ? sizeof(_tagGPSDEVGroup)
                  : message == TOLVANE_FLEET_VEHICLE ? sizeof(_tagGPSDevInfo)
                                                     : sizeof(_tagGPSVehiDevRelation));
  };
  Check(std::move(request), reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ByteView reply(data, size);
  CheckByRecord(CIDownConfigDevEx(), reply);
  CheckByRecord(CIDownConfigDevJT808(), reply);
  // The same class once more, now with the handler that gets lengths.
  Check(CIDownConfigDevJT808(), reply);
  Check(CIDownConfigDevPtt(), reply);
  Check(CIDownAppInfo(), reply);
  Check(CIDownSubUserInfo(), reply);
  Check(CIDownUserInfoEx(), reply);
  Check(CIDownConfigUserConfig(), reply);
  Check(CIDownUserOnline("", 0), reply);
  Check(CIDownBeachData(), reply);
  for (const int kind : {0, 2}) Check(CIDownRemaindInfo(kind, {}), reply);
  for (const bool asTexts : {false, true}) {
    CIDownConfigMapTab markers;
    markers.SetMapFormat(asTexts);
    Check(std::move(markers), reply);
  }
  CIDownConfigDevStatus states;
  states.SetRequest(ByteWriter().Int(2));
  Check(std::move(states), reply);
  return 0;
}
