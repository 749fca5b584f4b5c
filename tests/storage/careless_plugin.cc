// A library that loads merova, starts its address lookup and never stops it.

#include "merova/settings/client_folders.h"
#include "merova/settings/settings_store.h"
#include "merova/storage/address_lookup.h"

extern "C" PLATFORM_EXPORT int QueueAddresses(int count) {
  CMgrConfig::GetInstance()->Init(0);
  merova::Settings().Init();
  CMgrConfig::GetInstance()->Init(1);
  CGPSAddreeParseManager* lookup = CGPSAddreeParseManager::GetInstance();
  lookup->Init();
  int queued = 0;
  for (int i = 0; i < count; ++i) {
    queued += lookup->AddGPSAddressParseEx(116'404'000, 39'915'000 + 4 * i, 0, 0);
  }
  return queued;
}
