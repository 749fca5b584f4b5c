// Addresses for positions, from the map engine's geocoder and from the address cache.
//
// Positions are in millionths of a degree. Init and Free belong to one thread of the host, and are
// never called from a callback; all else is safe from any thread. Answers arrive on the engine's
// thread, and a worker writes them to the cache in batches. No lock is held during a callback.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/mutex_lock.h"
#include "common/thread_base.h"
#include "merova/settings/static_object.h"
#include "merova/storage/stored_records.h"
#include "platform/library.h"

// A request whose answer goes to the caller. The position is in the map's coordinate type.
struct _tagGPSAdressInfo {
  // `result` is non-zero when an address was found. The texts live only during the call.
  void(CALLBACK* callback)(int result, LPCWSTR address, LPCWSTR city, void* user2, void* user1);
  void* user1;
  void* user2;
  int32_t longitude;
  int32_t latitude;
};
RECORD_SIZE(_tagGPSAdressInfo, 3 * sizeof(void*) + 8);

DECLARE_SINGLETON(MEROVA_API, CGPSAddreeParseManager);

class MEROVA_API CGPSAddreeParseManager : public CThreadBase,
                                          public CStaticObject<CGPSAddreeParseManager> {
 public:
  // Opens the geocoder and starts the worker; 0 when it is open already or the engine gives none.
  // From here to Free the library keeps itself loaded, because threads are running in it.
  int Init();
  // Closes it, fails the requests that still wait and writes the finished answers; 0 when it is
  // not open.
  int Free();
  int IsInit();
  // The map type for the next Init; -1 leaves it to the settings.
  void SetMapType(int mapType);

  // What the engine knows at once, for a position in the map's coordinate type. 1 on success.
  // With address lookup switched off, the first returns 0 and the second 1 with an empty city.
  int GetGPSAddress(int longitude, int latitude, CString& address);
  int GetGPSCity(int longitude, int latitude, CString& city);

  // For a device's position: from the engine, else from the cache. When neither knows it, `queue`
  // asks the engine for next time (as a track point with `track`), and `showCoordinates` gives the
  // position as the address. 1 when the address, or for the last the city, is not empty.
  int GetGPSAddressEx(int longitude, int latitude, CString& address, int queue, int track,
                      int showCoordinates);
  int GetGPSAddressCity(int longitude, int latitude, CString& address, CString& city, int queue,
                        int track, int showCoordinates);
  int GetGPSCityEx(int longitude, int latitude, CString& city);

  // Queues a device's position, whose answer goes to the cache. 1 when it is queued, or when
  // `checkFirst` found it known.
  int AddGPSAddressParseEx(int longitude, int latitude, int track, int checkFirst);
  // Drops the queued track points.
  void ClearTrackPoint();

  // The engine's answer to the request with that key. A key that nothing waits for is ignored.
  static void CALLBACK FUNParseAddressCB(int result, LPCWSTR address, LPCWSTR city, intptr_t key,
                                         int unused, void* user);
  void DoParseAddressCB(int result, LPCWSTR address, LPCWSTR city, intptr_t key, int unused);

 protected:
  ~CGPSAddreeParseManager() override;

  // 1 when it is queued. An accepted request with a callback, made with new, is answered once and
  // then deleted. One without is a track point that nothing waits for, and stays the caller's.
  int AddGPSAddressParse(_tagGPSAdressInfo* request);
  void CallBackParseAddress(_tagGPSAdressInfo* request, int result, LPCWSTR address, LPCWSTR city);
  DWORD ThreadRun() override;

 private:
  friend class CStaticObject<CGPSAddreeParseManager>;
  class GeocoderUse;
  using Requests = std::map<intptr_t, std::unique_ptr<_tagGPSAdressInfo>>;
  using Lookups = std::unordered_map<intptr_t, _tagGPSAddressInfoEx_S>;

  CGPSAddreeParseManager();

  intptr_t NewKey();
  std::unique_ptr<_tagGPSAdressInfo> TakeRequest(intptr_t key);
  std::optional<_tagGPSAddressInfoEx_S> TakeLookup(intptr_t key);
  int FinishLookup(int longitude, int latitude, CString& address, int queue, int track,
                   int showCoordinates);
  size_t FinishedCount();
  void WriteFinished();

  std::atomic<void*> geocoder_ = nullptr;
  std::atomic<int> geocoderUsers_ = 0;
  std::atomic<int> mapType_ = -1;
  std::atomic<intptr_t> lastKey_ = 0;
  std::optional<platform::LibraryPin> pin_;

  CMutexLock requestLock_;
  Requests requests_;

  CMutexLock resultsLock_;  // guards all below
  Lookups positions_;
  Lookups trackPoints_;
  std::vector<_tagGPSAddressInfoEx_S> finished_;
};
