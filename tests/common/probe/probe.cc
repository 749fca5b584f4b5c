#include "tests/common/probe/probe.h"

#include "common/language.h"
#include "common/log_file.h"
#include "common/paths.h"
#include "merova/settings/static_object.h"

DECLARE_SINGLETON(MEROVA_API, CShared);
class MEROVA_API CShared : public CStaticObject<CShared> {
  friend class CStaticObject<CShared>;
  CShared() {}
};

#ifdef MEROVA_BUILDING
DEFINE_SINGLETON(CShared);
#endif

extern "C" PLATFORM_EXPORT void FillProbe(Probe& probe) {
  probe = {GetModuleName(nullptr, true), GetAppPath(),        &GetGlobalLog(), GetLanguage(),
           CShared::GetInstance(),       &CShared::m_Instance};
}
