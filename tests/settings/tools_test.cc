#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "merova/settings/control_registration.h"
#include "merova/settings/exported_array.h"
#include "merova/settings/file_tools.h"
#include "merova/settings/text_tools.h"
#include "merova/settings/vehicle_record_encoding.h"
#include "records/field_text.h"
#include "records/preview_param.h"
#include "tests/support/files.h"
#include "tests/support/wide.h"

namespace {

TEST(TextToolsTest, JoiningNeverDoublesTheSeparator) {
  CString text;
  for (const LPCWSTR item : {_T(""), _T("A"), _T(""), _T("B; "), _T("C;"), _T("D")}) {
    AddStringStatus(text, item, _T("; "));
  }
  EXPECT_EQ(text, _T("A; B; C;; D"));
}

TEST(TextToolsTest, TooltipLinesKeepMarkup) {
  CString page;
  FormatProStatus(page, _T("Speed"), _T("<i>60%s</i>"));
  FormatProStatusEx(page, _T("A"), _T("1"));
  FormatProStatus(page, _T("End"));
  EXPECT_EQ(Utf8(page), R"(<span class ="b">Speed:</span><i>60%s</i><br/>)"
                        R"(<span class ="b">A:</span>1&nbsp&nbsp&nbsp&nbsp&nbsp)"
                        R"(<span class ="b">End</span><br/>)");
}

TEST(TextToolsTest, NumbersFillTheirPlaceholdersOnce) {
  EXPECT_EQ(FormatStringInt(_T("%1 km, %1 %2 %s %"), -5), _T("-5 km, -5 %2 %s %"));
  EXPECT_EQ(FormatStringInt2(_T("%2/%1 %%1 %0%3"), 2, 7), _T("7/2 %2 %0%3"));
  EXPECT_EQ(GetVRKey(_tagPreviewParam_S{{1, -2, 3}}), _T("1--2-3"));
}

TEST(TextToolsTest, ColorHasRedInItsLowestByte) {
  const std::pair<const char*, int> cases[] = {{"FF0000", 255},      {"0000ff", 0xFF0000},
                                               {"123456", 0x563412}, {"12zz56", 0x12},
                                               {"FFF", 0},           {"FF00000", 0}};
  for (const auto& [text, color] : cases)
    EXPECT_EQ(FormatColorString2Int(Wide(text)), color) << text;
}

TEST(TextToolsTest, HexTextGoesIntoANewArrayOrTheCallersBuffer) {
  char* bytes = nullptr;
  int length = 9;
  EXPECT_EQ(HexString2CharArr(_T(" A "), &bytes, length), 1);
  EXPECT_EQ(bytes, nullptr);
  EXPECT_EQ(length, 9);
  ASSERT_EQ(HexString2CharArr(_T(" 0A 1\tb\r\nFF"), &bytes, length), 1);
  EXPECT_STREQ(bytes, "\x0A\x1B\xFF");
  EXPECT_EQ(length, 3);
  LIBCOMMON_Release(bytes);

  std::string buffer = "....";
  bytes = buffer.data();
  length = 2;
  EXPECT_EQ(HexString2CharArr(_T("414243"), &bytes, length), 0);
  EXPECT_EQ(buffer, "....");
  EXPECT_EQ(length, 2);
  length = 4;
  EXPECT_EQ(HexString2CharArr(_T("41zz434"), &bytes, length), 1);
  EXPECT_EQ(buffer, std::string("A\0C.", 4));
  EXPECT_EQ(length, 3);
}

TEST(TextToolsTest, SplittingStoresOnlyWhatItFindsAndWhatFits) {
  using Values = std::array<unsigned, 3>;
  const auto split = [](const std::string& text, int count) {
    Values values{9, 9, 9};
    SplitStringToInt(Wide(text), _T(",-"), values.data(), count);
    return values;
  };
  EXPECT_EQ(split("10,20,30", 2), (Values{10, 20, 9}));
  EXPECT_EQ(split("2019-01,x", 3), (Values{2019, 1, 0}));
  EXPECT_EQ(split(",,5,", 3), (Values{5, 9, 9}));
  EXPECT_EQ(split(std::string(1021, ',') + "123,4", 3), (Values{12, 9, 9}));
}

TEST(FileToolsTest, FileNameIsTheLastElement) {
  const std::pair<const char*, const char*> cases[] = {{"C:\\a\\b:c.txt", "b-c.txt"},
                                                       {"dir/x.avi", "x.avi"},
                                                       {"a\\b/c", "b/c"},
                                                       {"name", "name"},
                                                       {"a\\", ""}};
  for (const auto& [path, name] : cases) EXPECT_EQ(Utf8(GetFileName(Wide(path))), name);
}

TEST(FileToolsTest, TellsWhatExistsAndCreatesMissingFolders) {
  const test_files::TempFolder root;
  const CString folder = root / _T("a\\b");
  unsigned size = 9;
  EXPECT_EQ(IsFileEixt(folder, size), 0);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(CheckQuarlConfigPath(folder), 0);
  EXPECT_EQ(CheckQuarlConfigPath(folder), 1);
  EXPECT_EQ(CheckQuarlConfigPath(_T("")), 0);

  test_files::Write(root / _T("file"), "12345");
  EXPECT_EQ(IsFileEixt((root / _T("file")).c_str(), size), 1);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(IsFileEixt(folder, size), 1);
  EXPECT_EQ(size, 0u);
}

TEST(ControlRegistrationTest, NeedsTheKeyAndItsFile) {
  constexpr GUID kControl{0xA1B2C, 0xD, 0xE0F, {0, 1, 2, 3, 0xA4, 0xB5, 0xC6, 0xD7}};
  EXPECT_EQ(ConvertGUID2Str(kControl), _T("000A1B2C-000D-0E0F-0001-0203A4B5C6D7"));

  // The registry may be shared with other runs of this test.
  const test_files::TempFolder folder;
  GUID control = kControl;
  control.Data1 = static_cast<DWORD>(std::hash<WString>()(test_files::AppFolder()));
  const CString classKey = Formatted(_T("CLSID\\{%s}"), ConvertGUID2Str(control));
  const CString serverKey = classKey + _T("\\InprocServer32");
  const auto registered = [&](const WString& file) {
    EXPECT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, serverKey, nullptr, REG_SZ, file.c_str(),
                              (file.size() + 1) * sizeof(WCHAR)),
              ERROR_SUCCESS);
    return OnIsRegistOCX(control);
  };

  const WString file = folder / _T("player.ocx");
  EXPECT_EQ(registered(file), 0);
  EXPECT_EQ(registered(folder.path()), 0);
  test_files::Write(file, "x");
  EXPECT_EQ(registered(file + WString(MAX_PATH, 'x')), 0);
  EXPECT_EQ(registered(file), 1);
  RegDeleteKeyW(HKEY_CLASSES_ROOT, serverKey);
  RegDeleteKeyW(HKEY_CLASSES_ROOT, classKey);
  EXPECT_EQ(OnIsRegistOCX(control), 0);
}

TEST(VehicleRecordEncodingTest, ConvertsTheTextsOfEachKindAndNothingElse) {
  struct Run {
    size_t offset, size, count;
  };
  const std::pair<int, std::vector<Run>> kinds[] = {
      {1, {{236, 16, 35}}},
      {16, {{232, 16, 34}}},
      {256, {{233, 19, 1}, {252, 16, 1}, {268, 64, 1}, {332, 256, 1}}},
      {2, {}}};
  for (auto [kind, runs] : kinds) {
    runs.insert(runs.end(), {{4, 32, 1}, {68, 16, 1}, {106, 94, 1}});
    std::string input(sizeof(_tagGPSDevInfo), 'x');
    std::memcpy(&input[84], &kind, sizeof kind);
    std::string expected = input;
    expected[36 + 31] = 0;
    for (const Run& run : runs) {
      // Each field is full, and one byte shorter after the conversion.
      for (size_t at = run.offset; at < run.offset + run.size * run.count; at += run.size) {
        input.replace(at, 3, "京");
        expected.replace(at, 2, "\xBE\xA9");
        expected[at + run.size - 1] = 0;
      }
    }
    _tagGPSDevInfo vehicle, converted;
    std::memcpy(&vehicle, input.data(), sizeof vehicle);
    ChangeDevInfoFromUTF8ToAsic(&converted, &vehicle);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&converted), sizeof converted), expected) << kind;
  }
}

TEST(VehicleRecordEncodingTest, NameRunsOnInTheLongName) {
  std::string utf8, ansi;
  for (int i = 0; i < 12; ++i) {
    utf8 += "京";
    ansi += "\xBE\xA9";
  }
  _tagGPSDevInfo vehicle{};
  FillField(vehicle.name, utf8);
  FillField(vehicle.longName, utf8.substr(sizeof vehicle.name));
  ChangeDevInfoFromUTF8ToAsic(&vehicle, &vehicle);
  EXPECT_EQ(FieldText(vehicle.name), ansi);
}

}  // namespace
