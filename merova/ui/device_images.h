// Which picture stands for a vehicle, a device, a channel or a push-to-talk member, and the image
// lists that hold those pictures.
//
// The lists belong to the host and are filled on its user-interface thread. Indexes may be asked
// for on any thread that may read the vehicle or device.
#pragma once

#include <atomic>

#include "merova/settings/static_object.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/string.h"

class CDevBase;
class CVehicleBase;

// What a picture says about a vehicle or a device.
namespace image_state {
inline constexpr int kAlarm = 0;
inline constexpr int kOffline = 1;
inline constexpr int kOnline = 2;
inline constexpr int kNoPosition = 3;
inline constexpr int kStoppedAccOff = 4;
inline constexpr int kStoppedAccOn = 5;
inline constexpr int kInputActive = 6;
}  // namespace image_state

// What it says about a push-to-talk member.
namespace member_state {
inline constexpr int kOnline = 100;
inline constexpr int kInGroup = 101;
inline constexpr int kOffline = 102;
inline constexpr int kTalking = 103;
}  // namespace member_state

// The fixed places of the tree list.
namespace tree_image {
inline constexpr int kRoot = 0;
inline constexpr int kGroup = 1;
inline constexpr int kTeam = 2;
inline constexpr int kChannel = 5;
inline constexpr int kChannelAlarm = 6;
inline constexpr int kChannelRecording = 7;
inline constexpr int kChannelViewed = 8;
inline constexpr int kChannelRecordingFailed = 9;
}  // namespace tree_image

// The kinds of picture in the dispatch list.
namespace dispatch_image {
inline constexpr int kRoot = 0;
inline constexpr int kGroup = 1;
inline constexpr int kLastGroup = 4;
inline constexpr int kAndroid = 10;
inline constexpr int kPc = 11;
inline constexpr int kDevice = 12;
inline constexpr int kWeb = 13;
inline constexpr int kIos = 14;
inline constexpr int kChannel = 200;  // then in alarm, recording, viewed
inline constexpr int kLastChannel = 203;
}  // namespace dispatch_image

DECLARE_SINGLETON(MEROVA_API, CMgrDevImg);

class MEROVA_API CMgrDevImg : public CStaticObject<CMgrDevImg> {
 public:
  // The room that a list of states needs.
  static constexpr int kMaxStates = 4;
  // The mode of InitDevStateImgList that lets a dispatch client have the dispatch list.
  static constexpr int kDispatchMode = 1;

  // 0 when the file does not load as a bitmap.
  int AddBmp(const CString& path, COLORREF mask, CImageList& list);

  // These append to a created list, from the theme's common folder; white is transparent. Each
  // picture takes exactly one place, which stays blank when no file can fill it.
  void InitDevStateImgList(CImageList& list, LONG mode);
  void InitDispatchImgList(CImageList& list);
  void InitChuanTreeImgList(CImageList& list);

  // An `image_state`; null is offline. A vehicle remembers its state.
  int GetDevCurState(CDevBase* device);
  int GetVehiCurState(CVehicleBase* vehicle);
  // Every state that applies, at most kMaxStates. The other elements stay as they are.
  void GetDevCurState(CDevBase* device, int* states);
  void GetVehiCurState(CVehicleBase* vehicle, int* states);

  // The map engine's picture; -1 for what is no `image_state`.
  int ConvertState2MapImg(int state);
  int GetDevMapImg(CDevBase* device);
  int GetVehiMapImg(CVehicleBase* vehicle);

  // Indexes of the tree list. A device without a vehicle gets 0.
  int GetDevIcon(CDevBase* device);
  int GetVehiIcon(CVehicleBase* vehicle);
  int GetChnIcon(int shouldRecord, int recording, int viewed);

  int GetChuanUserImg(int online);

  // An index of the dispatch list, for a `dispatch_image` in an `image_state` or `member_state`.
  // `devType` is the icon type of a kDevice. An unknown kind gets 0.
  int GetDispatchImg(int kind, int state, int devType);
  int IsDispatchGroupImg(int index);
  int IsDispatchMemberImg(int index);

 private:
  friend class CStaticObject<CMgrDevImg>;
  CMgrDevImg() = default;
  ~CMgrDevImg() = default;

  // The number of icon types, taken from the settings when it is first needed.
  int UpdateDeviceTypeCount();
  int TreeIcon(const CVehicleBase* vehicle, int state);
  int FirstDispatchChannel();
  static int GetDispatchImg2(int base, int state);

  std::atomic<int> typeCount_ = 0;
};
