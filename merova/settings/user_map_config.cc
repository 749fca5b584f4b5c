#include "merova/settings/user_map_config.h"

#include "merova/settings/position_texts.h"

CUserMapConfig::CUserMapConfig() = default;

CUserMapConfig::~CUserMapConfig() = default;

void CUserMapConfig::SetUserMapConfig(int valid, const _tagUserMapConfig* config) {
  const CAutoLock guard(&lock_);
  if (valid != 0 && config != nullptr) config_ = *config;
  loaded_ = true;
}

int CUserMapConfig::IsLoadUserMapConfigFinish() const {
  const CAutoLock guard(&lock_);
  return loaded_;
}

_tagUserMapConfig CUserMapConfig::GetUserMapConfig() const {
  const CAutoLock guard(&lock_);
  return config_;
}

int CUserMapConfig::GetMapType() const { return GetUserMapConfig().mapType; }

int CUserMapConfig::GetMapZoom() const { return GetUserMapConfig().zoom; }

CString CUserMapConfig::GetCentreLong() const {
  const _tagUserMapConfig config = GetUserMapConfig();
  return config.longitude != 0 ? GetLang(config.longitude) : CString();
}

CString CUserMapConfig::GetCentreLat() const {
  const _tagUserMapConfig config = GetUserMapConfig();
  return config.longitude != 0 ? GetLat(config.latitude) : CString();
}
