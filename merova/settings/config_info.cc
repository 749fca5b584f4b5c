#include "merova/settings/config_info.h"

#include <utility>

CConfigInfo::CConfigInfo(uint32_t flags, CString section, CString key, CString defaultText,
                         int defaultNumber, const CString* file, int min, int max)
    : m_nFlags(flags),
      m_strSection(std::move(section)),
      m_strKey(std::move(key)),
      m_strValue(std::move(defaultText)),
      m_nDefault(defaultNumber),
      m_pFile(file),
      m_nMin(min),
      m_nMax(max) {}
