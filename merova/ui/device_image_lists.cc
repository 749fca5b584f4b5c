// How CMgrDevImg fills the image lists.

#include <algorithm>
#include <string>

#include "merova/model/dispatch_login.h"
#include "merova/settings/theme_paths.h"
#include "merova/ui/device_images.h"
#include "merova/ui/drawing.h"
#include "merova/ui/image_layout.h"
#include "platform/device_context.h"

using namespace merova::image_layout;

namespace {

constexpr COLORREF kTransparent = RGB(255, 255, 255);

void AddBlank(CImageList& list) {
  int width = 0;
  int height = 0;
  if (!ImageList_GetIconSize(list.GetSafeHandle(), &width, &height)) return;
  CBitmap bitmap;
  bitmap.Attach(CreateCompatibleBitmap(platform::ScreenDc(), width, height));
  {
    const platform::MemoryDc dc;
    const platform::ScopedSelection selection(dc, bitmap);
    FillSolidRect(dc, {0, 0, width, height}, kTransparent);
  }
  list.Add(&bitmap, kTransparent);
}

// Adds exactly one image, whatever the theme's files hold. The names have no extension.
void AddPicture(CImageList& list, const std::string& name, const std::string& fallback = {}) {
  const int place = list.GetImageCount();
  const auto fillsPlace = [&](const std::string& file) {
    const CString path =
        CPathManager::GetInstance()->GetCommonPath() + platform::Decode(CP_ACP, file + ".bmp");
    // A bitmap that is narrower than the list's images adds none, and a wider one several.
    return CMgrDevImg::GetInstance()->AddBmp(path, kTransparent, list) &&
           list.GetImageCount() > place;
  };
  if (!fillsPlace(name) && (fallback.empty() || !fillsPlace(fallback))) AddBlank(list);
  for (int extra = list.GetImageCount() - 1; extra > place; --extra) list.Remove(extra);
}

// The places after `lastState` repeat the picture of `filler`. The first icon type stands in.
void AddTreeBlock(CImageList& list, const std::string& stem, int lastState, int filler) {
  for (int place = 0; place < kTreeBlockSize; ++place) {
    const std::string suffix = kStateImages[place <= lastState ? place : filler].suffix;
    AddPicture(list, stem + suffix, "1" + suffix);
  }
}

void FillTreeList(CImageList& list, int typeCount) {
  AddPicture(list, "root");
  for (const char* name : {"group", "team", "group", "group"}) AddPicture(list, name, "group");
  for (const char* name : {"chn_normal", "chn_alarm", "chn_recording", "chn_videoing"}) {
    AddPicture(list, name, "chn_normal");
  }
  for (int place = tree_image::kChannelRecordingFailed; place < kFirstTreeBlock; ++place) {
    AddPicture(list, "chn_record_faild", "chn_normal");
  }
  for (int type = 1; type <= typeCount; ++type) {
    AddTreeBlock(list, std::to_string(type), image_state::kInputActive, image_state::kStoppedAccOn);
  }
  for (const char* terminal : {"ptt_pc", "ptt_web", "ptt_android", "ptt_ios"}) {
    AddTreeBlock(list, terminal, image_state::kNoPosition, image_state::kStoppedAccOff);
  }
}

}  // namespace

int CMgrDevImg::AddBmp(const CString& path, COLORREF mask, CImageList& list) {
  CBitmap bitmap;
  if (!bitmap.Attach(LoadImageW(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE))) return 0;
  list.Add(&bitmap, mask);
  return 1;
}

void CMgrDevImg::InitDevStateImgList(CImageList& list, LONG mode) {
  if (mode == kDispatchMode && merova::IsDispatchClient()) {
    InitDispatchImgList(list);
  } else {
    FillTreeList(list, UpdateDeviceTypeCount());
  }
}

void CMgrDevImg::InitDispatchImgList(CImageList& list) {
  for (const char* name : {"root", "group", "group", "group", "group"}) AddPicture(list, name);
  for (const std::string member : {"PC", "WEB", "Android", "IOS"}) {
    for (const char* suffix : {"_online", "_in_group", "_offline", "_talking"}) {
      AddPicture(list, member + suffix);
    }
  }
  const int typeCount = UpdateDeviceTypeCount();
  for (int type = 1; type <= typeCount; ++type) {
    for (int offset = 0; offset < kDeviceBlockSize; ++offset) {
      const auto image = std::ranges::find(kStateImages, offset, &StateImage::dispatchOffset);
      AddPicture(list, std::to_string(type) + image->suffix);
    }
  }
  for (const char* name : {"chn_normal", "chn_alarm", "chn_recording", "chn_videoing"}) {
    AddPicture(list, name);
  }
}

void CMgrDevImg::InitChuanTreeImgList(CImageList& list) {
  for (const char* name : {"root", "group", "chuan_user", "chuan_user_online"}) {
    AddPicture(list, name);
  }
}
