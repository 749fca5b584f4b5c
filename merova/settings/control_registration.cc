#include "merova/settings/control_registration.h"

#include "common/paths.h"

CString ConvertGUID2Str(const GUID& guid) {
  const auto& bytes = guid.Data4;
  return Formatted(_T("%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X"), guid.Data1, guid.Data2,
                   guid.Data3, bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6],
                   bytes[7]);
}

int OnIsRegistOCX(LPCWSTR classId) {
  constexpr DWORD kTextAsWritten = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
  const CString key = Formatted(_T("CLSID\\{%s}\\InprocServer32"), classId);
  WCHAR file[MAX_PATH] = {};
  DWORD size = sizeof file;
  return RegGetValueW(HKEY_CLASSES_ROOT, key, nullptr, kTextAsWritten, nullptr, file, &size) ==
             ERROR_SUCCESS &&
         IsFileExist(file);
}

int OnIsRegistOCX(const GUID& classId) { return OnIsRegistOCX(ConvertGUID2Str(classId)); }
