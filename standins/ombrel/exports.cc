#include "outside/ombrel.h"
#include "platform/text.h"
#include "standins/ombrel/geocoder.h"

namespace {

using ombrel::Geocoder;
using ombrel::Place;
using ombrel::Position;

constexpr int kDone = 0;
constexpr int kRefused = 1;

Position Parse(LPCWSTR longitude, LPCWSTR latitude) {
  return {platform::ToDouble(platform::ViewOf(longitude)),
          platform::ToDouble(platform::ViewOf(latitude))};
}

int Request(void* geocoder, Geocoder::Queue queue, Position position, intptr_t key) {
  if (geocoder == nullptr || !position.IsOnGlobe()) return kRefused;
  static_cast<Geocoder*>(geocoder)->Request(queue, position, key);
  return kDone;
}

int Recall(void* geocoder, Position position, LPCWSTR Place::*text, WCHAR* buffer, int length) {
  if (geocoder == nullptr || !position.IsOnGlobe() || buffer == nullptr || length < 0) {
    return kRefused;
  }
  const Place* place = static_cast<Geocoder*>(geocoder)->Recall(position);
  if (place == nullptr) return kRefused;
  platform::CopyText(WStringView(place->*text), buffer, static_cast<size_t>(length) + 1);
  return kDone;
}

}  // namespace

int PLATFORM_STDCALL MAP_ConvertGps(int sourceType, double longitude, double latitude,
                                    int targetType, double* outLongitude, double* outLatitude) {
  const auto converted = ombrel::Convert(sourceType, {longitude, latitude}, targetType);
  if (!converted || outLongitude == nullptr || outLatitude == nullptr) return kRefused;
  *outLongitude = converted->longitude;
  *outLatitude = converted->latitude;
  return kDone;
}

int PLATFORM_STDCALL MAP_OpenGeocoder(int /*mapType*/, int capacity, int /*mode*/,
                                      void** geocoder) {
  if (geocoder == nullptr || capacity < 0) return kRefused;
  *geocoder = new Geocoder(capacity);
  return kDone;
}

int PLATFORM_STDCALL MAP_SetGeocoderCBEx(void* geocoder, void* user,
                                         MAP_GeocoderCallback callback) {
  if (geocoder == nullptr) return kRefused;
  static_cast<Geocoder*>(geocoder)->SetCallback(callback, user);
  return kDone;
}

int PLATFORM_STDCALL MAP_CloseGeocoder(void* geocoder) {
  if (geocoder == nullptr) return kRefused;
  delete static_cast<Geocoder*>(geocoder);
  return kDone;
}

int PLATFORM_STDCALL MAP_GeocoderAddress(void* geocoder, LPCWSTR longitude, LPCWSTR latitude,
                                         intptr_t key) {
  return Request(geocoder, Geocoder::Queue::kPlain, Parse(longitude, latitude), key);
}

int PLATFORM_STDCALL MAP_GeocoderTrackAddress(void* geocoder, LPCWSTR longitude, LPCWSTR latitude,
                                              intptr_t key) {
  return Request(geocoder, Geocoder::Queue::kTrack, Parse(longitude, latitude), key);
}

int PLATFORM_STDCALL MAP_ClearTrackPoint(void* geocoder) {
  if (geocoder == nullptr) return kRefused;
  static_cast<Geocoder*>(geocoder)->ClearTrackPoints();
  return kDone;
}

int PLATFORM_STDCALL MAP_GetCeoAddress(void* geocoder, LPCWSTR longitude, LPCWSTR latitude,
                                       WCHAR* address, int length) {
  return Recall(geocoder, Parse(longitude, latitude), &Place::address, address, length);
}

int PLATFORM_STDCALL MAP_GetCeoCity(void* geocoder, LPCWSTR longitude, LPCWSTR latitude,
                                    WCHAR* city, int length) {
  return Recall(geocoder, Parse(longitude, latitude), &Place::city, city, length);
}
