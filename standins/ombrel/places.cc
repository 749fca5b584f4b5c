#include "standins/ombrel/places.h"

#include <cmath>

namespace ombrel {
namespace {

constexpr Place kPlaces[] = {
    {{116.410, 39.916}, _T("Wangfujing Street, Dongcheng, Beijing"), _T("Beijing")},
    {{116.316, 39.983}, _T("Zhongguancun Street, Haidian, Beijing"), _T("Beijing")},
    {{121.480, 31.236}, _T("Nanjing Road, Huangpu, Shanghai"), _T("Shanghai")},
    {{121.544, 31.221}, _T("Century Avenue, Pudong, Shanghai"), _T("Shanghai")},
    {{113.325, 23.135}, _T("Tianhe Road, Tianhe, Guangzhou"), _T("Guangzhou")},
    {{114.058, 22.541}, _T("Shennan Avenue, Futian, Shenzhen"), _T("Shenzhen")},
    {{113.930, 22.533}, _T("Nanhai Avenue, Nanshan, Shenzhen"), _T("Shenzhen")},
    {{104.066, 30.657}, _T("Tianfu Square, Qingyang, Chengdu"), _T("Chengdu")},
    {{114.305, 30.593}, _T("Yanjiang Avenue, Jiang'an, Wuhan"), _T("Wuhan")},
    {{108.947, 34.259}, _T("South Street, Beilin, Xi'an"), _T("Xi'an")},
};

}  // namespace

const Place* NearestPlace(Position position) {
  const Place* nearest = nullptr;
  double shortest = 0.5;
  for (const Place& place : kPlaces) {
    const double distance = std::hypot(place.position.longitude - position.longitude,
                                       place.position.latitude - position.latitude);
    if (distance < shortest) {
      shortest = distance;
      nearest = &place;
    }
  }
  return nearest;
}

}  // namespace ombrel
