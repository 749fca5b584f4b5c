#include "merova/model/device_kinds.h"

#include "common/encoding.h"
#include "merova/model/record_fields.h"

using merova::NameOrNumber;
using merova::RowOf;
using merova::ServerText;

namespace {

CString SensorName(const char (&names)[4][16], int count, int index) {
  const CString name = index < count ? ServerText(RowOf(names, index)) : CString();
  return NameOrNumber(name, text::kUnnamedSensor, index);
}

}  // namespace

IMPLEMENT_DYNAMIC(CDevMDVR, CObject)

CString CDevMDVR::GetIOName(int index) const {
  return NameOrNumber(ServerText(merova::InputNameField(details().mdvr, index)),
                      merova::kInputPrefix, index);
}

CString CDevMDVR::GetTempSensorName(int index) const {
  return SensorName(details().mdvr.sensorNames1To4, details().mdvr.sensorCount, index);
}

CString CDevMDVR::GetExtStatusText1() const { return ServerText(details().mdvr.infoText3); }
CString CDevMDVR::GetExtStatusText2() const { return ServerText(details().mdvr.infoText4); }
CString CDevMDVR::GetExtStatusText3() const { return ServerText(details().mdvr.infoText5); }
CString CDevMDVR::GetExtStatusText4() const { return ServerText(details().mdvr.infoText6); }

// This one text is in the ANSI code page on every server. Old servers have no field for it.
CString CDevMDVR::GetExtStatusText5() const {
  if (CMgrAppInfo::GetInstance()->IsVersionOld()) return GetExtStatusText4();
  std::string bytes(FieldText(details().mdvr.infoText7));
  bytes += FieldText(details().mdvr.infoText7Tail);
  return AnsiStringToWString(bytes);
}

CString CDevMDVR::GetOtherStatusText() const { return ServerText(details().mdvr.infoText1); }
CString CDevMDVR::GetExtraStatusText() const { return ServerText(details().mdvr.infoText2); }

IMPLEMENT_DYNAMIC(CDevDvs, CObject)

CString CDevDvs::GetIOName(int index) const {
  return NameOrNumber(ServerText(RowOf(details().dvs.inputNames, index)), _T("IO_"), index);
}

CString CDevDvs::GetTempSensorName(int index) const {
  return SensorName(details().dvs.sensorNames, details().dvs.sensorCount, index);
}
