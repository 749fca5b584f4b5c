// The exports of the one-shot requests that start at once.

#include "tolvane/request/settings.h"
#include "platform/text.h"
#include "records/map_marker.h"
#include "tolvane/api/handles.h"
#include "tolvane/request/downloads.h"

using namespace tolvane;

namespace {

// The handle is written first, since the callback may look for it at once.
bool Launch(std::unique_ptr<CIDownConfig> request, TOLVANE_HANDLE* handle) {
  if (handle == nullptr) return false;
  *handle = static_cast<HostObject*>(request.get());
  if (request->StartRequest()) return request.release() != nullptr;
  *handle = nullptr;
  return false;
}

template <class Setting, class Fill>
int Send(TOLVANE_HANDLE* handle, Callback<TOLVANE_NoticeCB> callback, Fill fill) {
  return Guarded([&] {
    ByteWriter payload;
    fill(payload);
    auto request = std::make_unique<Setting>(payload);
    request->onNotice = callback;
    return Launch(std::move(request), handle);
  });
}

}  // namespace

TOLVANE_EXPORT TOLVANE_CMDReleaseHandle(TOLVANE_HANDLE handle) { return Close(handle); }

TOLVANE_EXPORT TOLVANE_MCSetDevOliResistance(const void* tables, int count, void* user,
                                             TOLVANE_NoticeCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIDownSetDevOliResistance>(handle, {user, callback}, [&](ByteWriter& payload) {
    payload.Counted(RecordList::FromHost(tables, count, kFuelTableSize));
  });
}

TOLVANE_EXPORT TOLVANE_MCSetDevSnapshotPlan(const void* plans, int count, void* user,
                                            TOLVANE_NoticeCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIDownSetDevSnapshotPlan>(handle, {user, callback}, [&](ByteWriter& payload) {
    payload.Counted(RecordList::FromHost(plans, count, kSnapshotPlanSize));
  });
}

TOLVANE_EXPORT TOLVANE_MCSetDevFence(const void* fence, const void* devices, int deviceCount,
                                     void* user, TOLVANE_NoticeCB callback,
                                     TOLVANE_HANDLE* handle) {
  return Send<CIDownSetDevDevFence>(handle, {user, callback}, [&](ByteWriter& payload) {
    payload.Block(fence, kFenceSize).Counted(Idnos(devices, deviceCount));
  });
}

TOLVANE_EXPORT TOLVANE_MCDelDevFence(const int32_t* ids, int count, void* user,
                                     TOLVANE_NoticeCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIDownDelDevDevFence>(handle, {user, callback},
                                    [&](ByteWriter& payload) { payload.Counted(Ids(ids, count)); });
}

TOLVANE_EXPORT TOLVANE_MCSetDevOflTask(const void* task, void* user, TOLVANE_NoticeCB callback,
                                       TOLVANE_HANDLE* handle) {
  return Send<CIDownSetDevOflTask>(handle, {user, callback}, [&](ByteWriter& payload) {
    payload.Block(task, kOfflineTaskSize);
  });
}

TOLVANE_EXPORT TOLVANE_MCSetMulDevOflTask(const void* devices, int deviceCount, int value1,
                                          int value2, void* user, TOLVANE_NoticeCB callback,
                                          TOLVANE_HANDLE* handle) {
  return Send<CIDownSetMulDevOflTask>(handle, {user, callback}, [&](ByteWriter& payload) {
    const RecordList idnos = Idnos(devices, deviceCount);
    payload.Int(value1).Int(value2).Int(idnos.count).Zeros(32).Raw(idnos.bytes).Zeros(56);
  });
}

TOLVANE_EXPORT TOLVANE_MCCopyDevOflTask(const void* devices, int value, int deviceCount,
                                        const char* text, void* user, TOLVANE_NoticeCB callback,
                                        TOLVANE_HANDLE* handle) {
  return Send<CIDownCopyDevOflTask>(handle, {user, callback}, [&](ByteWriter& payload) {
    const RecordList idnos = Idnos(devices, deviceCount);
    payload.FullText(text, 40).Int(value).Int(idnos.count).Zeros(32).Raw(idnos.bytes);
  });
}

TOLVANE_EXPORT TOLVANE_MCDelDevOflTask(const void* devices, int deviceCount, void* user,
                                       TOLVANE_NoticeCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIDownDelDevOflTask>(handle, {user, callback}, [&](ByteWriter& payload) {
    payload.Counted(Idnos(devices, deviceCount));
  });
}

TOLVANE_EXPORT TOLVANE_MCAddDevDloadTask(const void* tasks, int count, void* user,
                                         TOLVANE_NoticeCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIDownSetDevDloadTask>(handle, {user, callback}, [&](ByteWriter& payload) {
    payload.Counted(RecordList::FromHost(tasks, count, kDownloadTaskSize));
  });
}

TOLVANE_EXPORT TOLVANE_MCDelDevDloadTask(const int32_t* ids, int count, void* user,
                                         TOLVANE_NoticeCB callback, TOLVANE_HANDLE* handle) {
  return Send<CIDownDelDevDloadTask>(
      handle, {user, callback}, [&](ByteWriter& payload) { payload.Counted(Ids(ids, count)); });
}

TOLVANE_EXPORT TOLVANE_CMDAddMapLine(const void* mapLine, void* user, TOLVANE_NoticeCB callback,
                                     TOLVANE_HANDLE* handle) {
  return Send<CIDownConfigAddMapLine>(handle, {user, callback}, [&](ByteWriter& payload) {
    payload.Block(mapLine, sizeof(_tagGPSMapLine));
  });
}

TOLVANE_EXPORT TOLVANE_MCAddMapMarkerByStr(const char* text1, const char* text2, const char* text3,
                                           void* user, TOLVANE_NoticeCB callback,
                                           TOLVANE_HANDLE* handle) {
  return Send<CIDownConfigAddMapMarker>(handle, {user, callback}, [&](ByteWriter& payload) {
    for (const char* text : {text1, text2, text3}) {
      const ByteView bytes = TextBytes(platform::ViewOf(text));
      payload.Int(static_cast<int32_t>(bytes.size())).Raw(bytes);
    }
  });
}

TOLVANE_EXPORT TOLVANE_MCDownBatchData(int /*unused*/, void* user, TOLVANE_SizedNoticeCB callback,
                                       TOLVANE_HANDLE* handle) {
  return Guarded([&] {
    auto request = std::make_unique<CIDownBeachData>();
    request->onSizedNotice = {user, callback};
    return Launch(std::move(request), handle);
  });
}
