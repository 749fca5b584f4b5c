// The states of a recorder's disks, and whether they amount to an alarm.

#include "merova/model/device.h"
#include "merova/model/vehicle.h"
#include "merova/settings/settings_store.h"
#include "merova/status/gps_status_parse.h"
#include "merova/status/status_report.h"
#include "merova/status/text_ids.h"
#include "merova/status/text_lists.h"
#include "records/alarm_types.h"

using namespace merova;

namespace {

// The values are indices into kDiskTypes, whose last entry, 3, has a text but no name here.
enum DiskType { kSdCard = 1, kHardDisk = 2 };
constexpr TextId kDiskTypes[] = {kNoText, TextId{63033}, TextId{63028}, TextId{63034}};

// The values are those in the record, 0 to 3. AddFurther relies on kAbsent being the highest.
enum DiskState { kMissing, kGood, kFaulty, kAbsent };

CString GetDiskTypeString(int type) { return Text(TextAt(kDiskTypes, type)); }

// A fault is appended to the name directly, the other states in brackets. What is neither missing
// nor faulty reads as good, so AddSingle and AddFurther turn kAbsent away before they call this.
CString StateText(const CString& name, unsigned state) {
  if (state == kFaulty) return name + Text(text::kDiskFaulty);
  return name + _T('(') + Text(state == kMissing ? text::kDiskMissing : text::kDiskGood) + _T(')');
}

// The disks of one record, which the report shows and `alarm_` sums up.
class Disks {
 public:
  // `alarm` is the caller's variable and must outlive the object. It is raised to 1 but never set
  // back from a nonzero value, so the caller has to start it at 0.
  Disks(const _tagGPSVehicleGps& gps, int type, const StatusReport& report, int& alarm)
      : gps_(gps),
        cardAndDisk_(Settings().ReadIniInt(setting::kYarrelCustom)),
        type_(cardAndDisk_ ? kSdCard : type),
        report_(report),
        alarm_(alarm) {}

  // For a hard disk with a card: a good disk and a missing card give no alarm, while a missing
  // disk and a good card do. For two equal cards, one good and one faulty, it depends on the
  // setting whether one is enough.
  void AddPair() {
    // From here on the two flags mean "raises no alarm" rather than "is good", as the lines below
    // may set them for a disk that is not.
    bool good1 = gps_.Disk1State() == kGood;
    bool good2 = gps_.Disk2State() == kGood;
    // The card beside a hard disk is only its backup.
    if (type_ == kHardDisk && !good1) alarm_ = 1;
    // Skipped once there is an alarm, so that the working card cannot excuse a failed hard disk:
    // each flag then keeps its disk's real state.
    if (!alarm_) {
      const bool oneIsEnough =
          type_ == kHardDisk || Settings().ReadIniInt(setting::kOneGoodDiskSuffices);
      if (oneIsEnough) good1 = good2 = good1 || good2;
      alarm_ = !(good1 && good2);
    }
    const auto [name1, name2] = PairNames();
    // The text tells the real state and the flag decides where it goes, so a missing backup card
    // is still called missing without counting as an alarm.
    AddOfPair(alarm_type::kDisk1, StateText(name1, gps_.Disk1State()), good1);
    AddOfPair(alarm_type::kDisk2, StateText(name2, gps_.Disk2State()), good2);
  }

  // A fault is an alarm at once. A missing disk is one only after the vehicle's status timeout, or
  // at once if there is no vehicle to ask; until then it is shown as a plain state.
  void AddSingle(CVehicleBase* vehicle) {
    const unsigned state = gps_.Disk1State();
    if (state == kAbsent) return;
    // A recorder that has just started has not found its disk yet.
    const bool isAlarm =
        state == kFaulty || (state == kMissing && (!vehicle || vehicle->CheckStatusTimeout()));
    if (isAlarm) alarm_ = 1;
    // The record has one state for what are two disks in such an installation. If it says missing,
    // both the card and the hard disk are named as missing.
    const bool both = state == kMissing && cardAndDisk_;
    const auto add = [&](int alarmType, int diskType) {
      const CString disk = StateText(GetDiskTypeString(diskType), state);
      if (isAlarm) return report_.InsertAlarmStatus(alarmType, disk);
      // A comma joins the two names when both are shown.
      AddStringStatus(report_.status, disk, both ? kComma : kCommaBlank);
    };
    add(alarm_type::kDisk1, type_);
    if (both) add(alarm_type::kDisk2, kHardDisk);
  }

  // Disks 3 and 4 never raise an alarm.
  void AddFurther() const {
    // The extension block is read as `obd` only if its type says so; otherwise the same bytes
    // belong to something else.
    if (gps_.extensionType != gps_extension::kObdAndSensors) return;
    const auto add = [this](WCHAR number, unsigned type, unsigned state) {
      // State 3 and anything above it mean that there is nothing to show.
      if (state >= kAbsent) return;
      AddStringStatus(report_.status, StateText(GetDiskTypeString(type) + number, state),
                      kCommaBlank);
    };
    const GpsObdBlock& block = gps_.extension.obd;
    add(_T('3'), block.disk3Type, block.disk3State);
    add(_T('4'), block.disk4Type, block.disk4State);
  }

 private:
  // Names the disks in the order of the record's two states. With the custom setting the card is
  // first, with a hard disk type the hard disk is first, and two disks of one type are told apart
  // by the numbers 1 and 2.
  std::pair<CString, CString> PairNames() const {
    const CString name = GetDiskTypeString(type_);
    if (cardAndDisk_) return {name, GetDiskTypeString(kHardDisk)};
    if (type_ == kHardDisk) return {name, GetDiskTypeString(kSdCard)};
    return {name + _T('1'), name + _T('2')};
  }

  void AddOfPair(int alarmType, const CString& disk, bool good) const {
    // A good disk's text is still reported, but not inserted under an alarm type.
    if (good) return report_.AddAsShielded(disk);
    report_.InsertAlarmStatus(alarmType, disk);
  }

  const _tagGPSVehicleGps& gps_;
  const bool cardAndDisk_;  // all recorders of the installation have a card, then a hard disk
  // Initialised from `cardAndDisk_`, which must stay declared above it, since members are set up
  // in the order of their declaration.
  const int type_;
  // Held by value, as the report passed in can be a temporary; the copy still refers to the
  // caller's strings.
  const StatusReport report_;
  int& alarm_;
};

// The disks of the vehicle's video device; a person's has none. 1 when one is in alarm.
int AddVideoDisks(const CGPSStatusParse& parser, CVehicleBase& vehicle, CString& status,
                  CString& alarm) {
  // Stays 0 if there is no video device, or if the record carries no disk information.
  int diskAlarm = 0;
  const CDevFunc video = vehicle.Hold(&CVehicleBase::GetVideoDev);
  if (video.IsValid() && !vehicle.IsPeopleType45()) {
    parser.GetHDDStatus(status, alarm, video.GetData()->GetDiskType(), &vehicle, diskAlarm);
  }
  return diskAlarm;
}

}  // namespace

void CGPSStatusParse::GetHDDStatus(CString& status, CString& alarm, short diskType,
                                   CVehicleBase* vehicle, int& diskAlarm) const {
  // An empty status word or the flag means that nothing is known of the disks, which is no alarm:
  // `diskAlarm` is left as it was.
  if (gps_->status1 == 0 || (gps_->status1 & gps_status1::kNoDiskInfo)) return;
  Disks disks(*gps_, diskType, {status, alarm}, diskAlarm);
  if (gps_->status1 & gps_status1::kTwoDisks) {
    disks.AddPair();
  } else {
    disks.AddSingle(vehicle);
  }
  // Disks 3 and 4 come from the extension and do not depend on how many disks the status word
  // announces.
  disks.AddFurther();
}

int CGPSStatusParse::ParseIsDiskAlarm(CVehicleBase* vehicle, CString& alarm) const {
  // The caller wants the alarms only; texts of disks that are merely shown end up in this local
  // string and are dropped.
  CString status;
  return vehicle ? AddVideoDisks(*this, *vehicle, status, alarm) : 0;
}

void CGPSStatusParse::Format3GAndHDDStatus2Str(const _tagGPSVehicleGps& /*unused*/,
                                               CVehicleBase* vehicle, CString& status,
                                               CString& alarm) const {
  if (vehicle == nullptr || !vehicle->HasVideoDev()) return;
  // The alarm result is not needed here, as the texts have already gone into the two strings.
  AddVideoDisks(*this, *vehicle, status, alarm);
  Get3GSingal(status);
}
