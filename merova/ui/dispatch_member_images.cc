// The members of CDispatchBaseMgr that speak in the terms of the image lists.

#include "merova/model/dispatch_groups.h"
#include "merova/model/vehicle.h"
#include "merova/ui/device_images.h"

namespace {

// For a terminal whose vehicle is not known.
constexpr int kDefaultIconType = 3;

// Types 2 and 4 share one picture. A number that is not listed, 0 included, falls to the PC
// picture.
int ImageKindOf(int loginType) {
  switch (loginType) {
    case 2:
    case 4:
      return dispatch_image::kIos;
    case 3:
      return dispatch_image::kAndroid;
    default:
      return dispatch_image::kPc;
  }
}

}  // namespace

int CDispatchBaseMgr::GetPttMemberStatus(const Member& member) {
  // Offline is decided first, so an offline member of the default group is shown as offline and
  // not as in the group.
  if (!GetDevice(member).GetDevInt(device_int::kOnline)) return member_state::kOffline;
  return member.isDefaultGroup ? member_state::kInGroup : member_state::kOnline;
}

int CDispatchBaseMgr::GetPttMemberImg(const Member& member) {
  CMgrDevImg& images = *CMgrDevImg::GetInstance();
  // Here the login type picks the picture and the member's status its state; the vehicle plays no
  // part.
  if (member.kind != Member::kVehicleTerminal) {
    return images.GetDispatchImg(ImageKindOf(GetDevice(member).GetDevInt(device_int::kLoginType)),
                                 GetPttMemberStatus(member), kDefaultIconType);
  }
  const CVehicleFunc vehicle = GetVehicle(member);
  // Must come before GetData() is used below. An unknown vehicle is drawn in the alarm state with
  // icon type 3.
  if (!vehicle.IsValid()) {
    return images.GetDispatchImg(dispatch_image::kDevice, image_state::kAlarm, kDefaultIconType);
  }
  return images.GetDispatchImg(dispatch_image::kDevice, images.GetVehiCurState(vehicle.GetData()),
                               vehicle.GetData()->GetVehiAttrByte());
}
