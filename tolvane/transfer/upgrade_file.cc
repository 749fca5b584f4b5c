#include "tolvane/transfer/upgrade_file.h"

#include <optional>

#include "platform/format.h"
#include "records/field_text.h"
#include "tolvane/wire/bytes.h"

namespace tolvane {
namespace {

constexpr size_t kLongestName = sizeof _tagDevUpgradeFileInfo::name - 1;

// Zero beyond the end of a short file.
struct FileStart {
  uint32_t magic;
  char text[88];
};

bool IsPlainImage(const FileStart& start, uint32_t size) {
  return size >= sizeof start && (start.magic == 0xC9B3BED6 || start.magic == 0x20120905);
}

bool IsNamedImage(const FileStart& start) { return start.magic == 0xAABBCCDD; }

bool IsParameterFile(const FileStart& start) {
  const std::string_view mark(start.text, 2);
  return mark == "Y3" || mark ==
                             "\x15"
                             "5";
}

// The images of one model are known by their file name, which ends with their version.
std::optional<std::string> ModelVersion(std::string_view name) {
  constexpr std::string_view kExample = "KTV2836_D2011061301D2012051501D2012071201D2012071371.up";
  constexpr std::string_view kPrefix = "KTV2836_";
  constexpr std::string_view kExtension = ".up";
  constexpr size_t kStemLength = kExample.size() - kExtension.size();
  constexpr size_t kVersionLength = 10;
  if (name.size() != kExample.size() ||
      platform::CompareNoCase(name.substr(0, kPrefix.size()), kPrefix) != 0 ||
      platform::CompareNoCase(name.substr(kStemLength), kExtension) != 0) {
    return std::nullopt;
  }
  return std::string(name.substr(kStemLength - kVersionLength, kVersionLength));
}

std::string NameFromPath(std::string name, uint32_t size) {
  constexpr size_t kReplacedEnd = 4;
  name = name.substr(0, kLongestName);
  if (!name.starts_with(".sw")) return name;
  return platform::Sprintf("%s_%d",
                           name.substr(0, name.size() - std::min(name.size(), kReplacedEnd)), size);
}

std::string HexOfStart(const FileStart& start) {
  constexpr size_t kShownBytes = 8;
  std::string digits;
  for (const uint8_t byte : BytesOf(start).first(kShownBytes))
    digits += platform::Sprintf("%02x", byte);
  return digits;
}

}  // namespace

_tagDevUpgradeFileInfo RecogniseUpgradeFile(const LocalPath& path) {
  platform::File file = path.Open();
  const auto size = static_cast<uint32_t>(file.Size());
  FileStart start{};
  file.Read(&start, sizeof start);

  const auto result = [&](uint32_t type, std::string_view name) {
    _tagDevUpgradeFileInfo info{.fileType = type, .fileSize = size};
    SetFieldText(info.name, name);
    return info;
  };
  const std::string name = path.FileName();
  if (IsPlainImage(start, size)) return result(kUpgradeFileFirmware, NameFromPath(name, size));
  if (IsNamedImage(start)) return result(kUpgradeFileFirmware, FieldText(start.text));
  if (const auto version = ModelVersion(name)) {
    return result(kUpgradeFileFirmware, platform::Sprintf("%s_%d", *version, size));
  }
  return result(kUpgradeFileParameters,
                IsParameterFile(start) ? HexOfStart(start) : NameFromPath(name, size));
}

}  // namespace tolvane
