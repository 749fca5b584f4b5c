#include "merova/settings/vehicle_record_encoding.h"

#include <span>
#include <string>

#include "common/encoding.h"
#include "records/field_text.h"

namespace {

void StoreAsAnsi(std::span<char> field, std::string_view utf8) {
  SetFieldText(field, WStringToAnsiString(Utf8StringToWString(utf8)));
}

void ConvertField(std::span<char> field) { StoreAsAnsi(field, FieldText(field)); }

template <size_t kCount, size_t kSize>
void ConvertField(char (&fields)[kCount][kSize]) {
  for (auto& field : fields) ConvertField(field);
}

// Each is a text field or an array of them.
template <class... Fields>
void Convert(Fields&... fields) {
  (ConvertField(fields), ...);
}

}  // namespace

void ChangeDevInfoFromUTF8ToAsic(_tagGPSDevInfo* output, const _tagGPSDevInfo* input) {
  if (output == nullptr || input == nullptr) return;
  _tagGPSDevInfo& vehicle = *output = *input;

  // The name runs on in the long name, and a character may be split between the two.
  StoreAsAnsi(vehicle.name,
              std::string(FieldText(vehicle.name)).append(FieldText(vehicle.longName)));
  Convert(vehicle.idno, vehicle.extText, vehicle.longName);

  if (vehicle.kind == vehicle_kind::kMdvr) {
    MdvrDetails& mdvr = vehicle.details.mdvr;
    Convert(mdvr.channelNames, mdvr.inputNames9To12, mdvr.inputNames1To8, mdvr.sensorNames1To4,
            mdvr.infoText1, mdvr.infoText2, mdvr.infoText3, mdvr.infoText4, mdvr.infoText5,
            mdvr.infoText6, mdvr.infoText7);
  } else if (vehicle.kind == vehicle_kind::kDvsTexts) {
    DvsDetails& dvs = vehicle.details.dvs;
    Convert(dvs.channelNames, dvs.inputNames, dvs.sensorNames, dvs.statusText1, dvs.statusText2);
  } else if (vehicle.kind == vehicle_kind::kMobileTexts) {
    MobileDetails& mobile = vehicle.details.mobile;
    Convert(mobile.statusText1, mobile.statusText2.parts.head, mobile.statusText2.parts.tail,
            mobile.statusText3);
  }
}
