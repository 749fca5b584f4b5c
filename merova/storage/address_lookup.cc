#include "merova/storage/address_lookup.h"

#include <thread>
#include <tuple>

#include "common/calendar.h"
#include "merova/settings/position_texts.h"
#include "merova/settings/settings_store.h"
#include "merova/storage/gps_convert.h"
#include "merova/storage/local_database_mgr.h"
#include "outside/ombrel.h"

namespace {

constexpr int kEngineCapacity = 100'000;
constexpr int kStandardMode = 1;
constexpr int kOwnGeocoderMode = 4;
constexpr int kMaxTextLength = 259;

constexpr uint32_t kWorkerPauseMs = 500;
constexpr uint32_t kMaxBatchAgeMs = 30'000;
constexpr size_t kMaxWaitingAnswers = 100;

struct Position {
  int longitude;
  int latitude;
};

bool IsLookupOn() { return merova::Settings().ReadIniInt(setting::kAddressLookup) != 0; }
bool IsCacheOn() { return merova::Settings().ReadIniInt(setting::kAddressCache) != 0; }
CLocalDatabaseMgr& Cache() { return *CLocalDatabaseMgr::GetInstance(); }

Position OnMap(int deviceLongitude, int deviceLatitude) {
  Position position{deviceLongitude, deviceLatitude};
  CGpsConvert::GetInstance()->GPSConvert(coordinate_type::kDevice, position.longitude,
                                         position.latitude, map_type::kCurrent);
  return position;
}

void* OpenGeocoder(int mapType) {
  const bool hasOwn = mapType == map_type::kBd09 || mapType == map_type::kSecondGcj02 ||
                      mapType == map_type::kThirdGcj02;
  void* geocoder = nullptr;
  MAP_OpenGeocoder(hasOwn ? mapType : map_type::kStandard, kEngineCapacity,
                   hasOwn ? kOwnGeocoderMode : kStandardMode, &geocoder);
  return geocoder;
}

}  // namespace

// Keeps Free from closing the geocoder under a call. It is no lock, so that a callback may call in
// while Free waits for it.
class CGPSAddreeParseManager::GeocoderUse {
 public:
  explicit GeocoderUse(CGPSAddreeParseManager& manager) : users_(manager.geocoderUsers_) {
    // Latecomers are not even counted, or a stream of them could keep Free waiting.
    if (manager.geocoder_ == nullptr) return;
    ++users_;
    geocoder_ = manager.geocoder_;
    if (geocoder_ == nullptr) --users_;
  }
  ~GeocoderUse() {
    if (geocoder_ != nullptr) --users_;
  }
  GeocoderUse(const GeocoderUse&) = delete;
  GeocoderUse& operator=(const GeocoderUse&) = delete;

  // False when the geocoder is closed. The calls below need it open.
  explicit operator bool() const { return geocoder_ != nullptr; }

  bool Recall(decltype(&MAP_GetCeoAddress) get, Position position, CString& text) const {
    WCHAR buffer[kMaxTextLength + 1] = {};
    if (get(geocoder_, GetLang(position.longitude), GetLat(position.latitude), buffer,
            kMaxTextLength) != 0) {
      return false;
    }
    text = buffer;
    return true;
  }

  bool Request(Position position, bool track, intptr_t key) const {
    const auto send = track ? MAP_GeocoderTrackAddress : MAP_GeocoderAddress;
    return send(geocoder_, GetLang(position.longitude), GetLat(position.latitude), key) == 0;
  }

  void ClearTrackPoints() const { MAP_ClearTrackPoint(geocoder_); }

 private:
  std::atomic<int>& users_;
  void* geocoder_ = nullptr;
};

CGPSAddreeParseManager::CGPSAddreeParseManager() = default;

// With the geocoder open, only the end of the process gets here. The threads must not outlive this
// object, but nothing is written and the host is not called any more.
CGPSAddreeParseManager::~CGPSAddreeParseManager() {
  if (void* geocoder = geocoder_.exchange(nullptr)) {
    StopThread();
    MAP_CloseGeocoder(geocoder);
    pin_->Abandon();
  }
}

int CGPSAddreeParseManager::Init() {
  if (IsInit()) return 0;
  const int chosen = mapType_;
  void* geocoder = OpenGeocoder(chosen == map_type::kCurrent ? merova::GeocoderMapType() : chosen);
  if (geocoder == nullptr) return 0;
  pin_.emplace();
  MAP_SetGeocoderCBEx(geocoder, this, FUNParseAddressCB);
  geocoder_ = geocoder;
  StartThread();
  return 1;
}

int CGPSAddreeParseManager::Free() {
  void* geocoder = geocoder_.exchange(nullptr);
  if (geocoder == nullptr) return 0;
  StopThread();
  while (geocoderUsers_ != 0) std::this_thread::yield();
  MAP_CloseGeocoder(geocoder);

  CAutoLock requestGuard(&requestLock_);
  const Requests unanswered = std::exchange(requests_, {});
  requestGuard.Release();
  for (const auto& [key, request] : unanswered) {
    CallBackParseAddress(request.get(), 0, _T(""), _T(""));
  }

  CAutoLock resultsGuard(&resultsLock_);
  positions_.clear();
  trackPoints_.clear();
  resultsGuard.Release();
  WriteFinished();
  pin_.reset();
  return 1;
}

int CGPSAddreeParseManager::IsInit() { return geocoder_ != nullptr; }

void CGPSAddreeParseManager::SetMapType(int mapType) { mapType_ = mapType; }

int CGPSAddreeParseManager::GetGPSAddress(int longitude, int latitude, CString& address) {
  if (!IsLookupOn()) return 0;
  const GeocoderUse geocoder(*this);
  return geocoder && geocoder.Recall(MAP_GetCeoAddress, {longitude, latitude}, address);
}

int CGPSAddreeParseManager::GetGPSCity(int longitude, int latitude, CString& city) {
  if (!IsLookupOn()) {
    city.Empty();
    return 1;
  }
  const GeocoderUse geocoder(*this);
  return geocoder && geocoder.Recall(MAP_GetCeoCity, {longitude, latitude}, city);
}

int CGPSAddreeParseManager::GetGPSAddressEx(int longitude, int latitude, CString& address,
                                            int queue, int track, int showCoordinates) {
  address.Empty();
  if (IsLookupOn()) {
    const Position onMap = OnMap(longitude, latitude);
    GetGPSAddress(onMap.longitude, onMap.latitude, address);
    if (address.IsEmpty() && IsCacheOn()) address = Cache().MA_FindAddress(longitude, latitude);
  }
  return FinishLookup(longitude, latitude, address, queue, track, showCoordinates);
}

int CGPSAddreeParseManager::GetGPSAddressCity(int longitude, int latitude, CString& address,
                                              CString& city, int queue, int track,
                                              int showCoordinates) {
  address.Empty();
  city.Empty();
  if (IsLookupOn()) {
    const Position onMap = OnMap(longitude, latitude);
    GetGPSAddress(onMap.longitude, onMap.latitude, address);
    GetGPSCity(onMap.longitude, onMap.latitude, city);
    if (address.IsEmpty() && IsCacheOn()) {
      Cache().MA_FindAddressCity(longitude, latitude, address, city);
    }
  }
  return FinishLookup(longitude, latitude, address, queue, track, showCoordinates);
}

int CGPSAddreeParseManager::GetGPSCityEx(int longitude, int latitude, CString& city) {
  city.Empty();
  if (IsLookupOn()) {
    const Position onMap = OnMap(longitude, latitude);
    GetGPSCity(onMap.longitude, onMap.latitude, city);
    if (city.IsEmpty() && IsCacheOn()) city = Cache().MA_FindCity(longitude, latitude);
  }
  return !city.IsEmpty();
}

int CGPSAddreeParseManager::FinishLookup(int longitude, int latitude, CString& address, int queue,
                                         int track, int showCoordinates) {
  if (!address.IsEmpty()) return 1;
  if (queue) AddGPSAddressParseEx(longitude, latitude, track, /*checkFirst=*/1);
  if (showCoordinates) address = FormatGPSToStrEx(longitude, latitude);
  return !address.IsEmpty();
}

int CGPSAddreeParseManager::AddGPSAddressParseEx(int longitude, int latitude, int track,
                                                 int checkFirst) {
  if (!IsLookupOn() || longitude == 0 || latitude == 0) return 0;
  const GeocoderUse geocoder(*this);
  if (!geocoder) return 0;
  if (CString known; checkFirst && GetGPSAddressEx(longitude, latitude, known, 0, 0, 0)) return 1;

  const intptr_t key = NewKey();
  CAutoLock guard(&resultsLock_);
  (track ? trackPoints_ : positions_)[key] = {longitude, latitude, {}, {}};
  guard.Release();
  if (geocoder.Request(OnMap(longitude, latitude), track != 0, key)) return 1;
  TakeLookup(key);
  return 0;
}

int CGPSAddreeParseManager::AddGPSAddressParse(_tagGPSAdressInfo* request) {
  const GeocoderUse geocoder(*this);
  if (!geocoder || request == nullptr) return 0;
  const Position position{request->longitude, request->latitude};
  const intptr_t key = NewKey();
  if (request->callback == nullptr) return geocoder.Request(position, /*track=*/true, key);

  CAutoLock guard(&requestLock_);
  requests_.emplace(key, request);
  guard.Release();
  if (geocoder.Request(position, /*track=*/false, key)) return 1;
  std::ignore = TakeRequest(key).release();  // a refused request stays the caller's
  return 0;
}

void CGPSAddreeParseManager::ClearTrackPoint() {
  if (const GeocoderUse geocoder(*this); geocoder) geocoder.ClearTrackPoints();
  const CAutoLock guard(&resultsLock_);
  trackPoints_.clear();
}

void CGPSAddreeParseManager::FUNParseAddressCB(int result, LPCWSTR address, LPCWSTR city,
                                               intptr_t key, int unused, void* user) {
  if (user == nullptr) return;
  static_cast<CGPSAddreeParseManager*>(user)->DoParseAddressCB(result, address, city, key, unused);
}

void CGPSAddreeParseManager::DoParseAddressCB(int result, LPCWSTR address, LPCWSTR city,
                                              intptr_t key, int /*unused*/) {
  if (const auto request = TakeRequest(key)) {
    return CallBackParseAddress(request.get(), result, address, city);
  }
  const CAutoLock guard(&resultsLock_);
  if (const auto lookup = TakeLookup(key); lookup && result != 0) {
    finished_.push_back({lookup->longitude, lookup->latitude, address, city});
  }
}

void CGPSAddreeParseManager::CallBackParseAddress(_tagGPSAdressInfo* request, int result,
                                                  LPCWSTR address, LPCWSTR city) {
  if (request == nullptr || request->callback == nullptr) return;
  request->callback(result, address, city, request->user2, request->user1);
}

// Keys count up, also across Free and Init, so a late answer meets no other request.
intptr_t CGPSAddreeParseManager::NewKey() {
  const intptr_t key = ++lastKey_;
  return key != 0 ? key : ++lastKey_;
}

std::unique_ptr<_tagGPSAdressInfo> CGPSAddreeParseManager::TakeRequest(intptr_t key) {
  const CAutoLock guard(&requestLock_);
  auto node = requests_.extract(key);
  return node ? std::move(node.mapped()) : nullptr;
}

std::optional<_tagGPSAddressInfoEx_S> CGPSAddreeParseManager::TakeLookup(intptr_t key) {
  const CAutoLock guard(&resultsLock_);
  for (Lookups* lookups : {&positions_, &trackPoints_}) {
    if (auto node = lookups->extract(key)) return std::move(node.mapped());
  }
  return std::nullopt;
}

DWORD CGPSAddreeParseManager::ThreadRun() {
  for (Stopwatch batchAge; !WaitForStop(kWorkerPauseMs);) {
    const size_t waiting = FinishedCount();
    if (waiting == 0) {
      batchAge.Restart();
    } else if (waiting > kMaxWaitingAnswers || batchAge.Passed(kMaxBatchAgeMs)) {
      WriteFinished();
      batchAge.Restart();
    }
  }
  return 0;
}

size_t CGPSAddreeParseManager::FinishedCount() {
  const CAutoLock guard(&resultsLock_);
  return finished_.size();
}

void CGPSAddreeParseManager::WriteFinished() {
  CAutoLock guard(&resultsLock_);
  std::vector<_tagGPSAddressInfoEx_S> batch = std::exchange(finished_, {});
  guard.Release();
  if (batch.empty() || !IsCacheOn()) return;

  std::vector<_tagGPSAddressInfoEx_S*> records;
  records.reserve(batch.size());
  for (_tagGPSAddressInfoEx_S& record : batch) records.push_back(&record);
  Cache().MA_BetchInsert(records.data(), static_cast<int>(records.size()));
}
