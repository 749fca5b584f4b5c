// The libraries' callbacks only post to inboxes, and one thread does all else. That is the simplest
// way to keep their rules on threads.

#include "monitor.h"

#include <optional>
#include <stdexcept>
#include <thread>

#include "alarm_plugin.h"
#include "downloads.h"
#include "inbox.h"
#include "merova/entry/library.h"
#include "merova/model/registry.h"
#include "merova/settings/app_info.h"
#include "merova/settings/client_folders.h"
#include "merova/settings/host_callbacks.h"
#include "merova/settings/language_manager.h"
#include "merova/settings/settings_store.h"
#include "merova/status/gps_status_parse.h"
#include "merova/storage/address_lookup.h"
#include "records/field_text.h"
#include "tolvane/api/tolvane.h"

namespace {

constexpr std::chrono::milliseconds kPass(100);

struct Interrupted {};

class Monitor {
 public:
  Monitor(const MonitorOptions& options, std::function<void(const std::string&)> print,
          std::function<bool()> keepRunning)
      : options_(options), print_(std::move(print)), keepRunning_(std::move(keepRunning)) {}

  void Start() {
    // A host with windows would keep some settings in its own profile, and show messages.
    SetRegistryCB([](LPCTSTR, LPCTSTR, LPCTSTR fallback)
                      PLATFORM_STDCALL { return CString(fallback); },
                  nullptr);
    LIBCOMMON_Initialize();
    CMgrConfig::GetInstance()->Init(0);
    CConfigHaldenINI::GetInstance()->Init();
    CLangMgr::GetInstance()->Init();

    LogIn();
    LoadServerInfo(waiting_);
    CMgrConfig::GetInstance()->Init(1);
    LoadUserConfig(waiting_);
    LoadAlarmShields(waiting_);
    plugin_.emplace();
    LoadFleet(waiting_);
    LoadMarkers(waiting_);
    CGPSAddreeParseManager::GetInstance()->Init();
    Subscribe();
  }

  void Watch() {
    while (keepRunning_()) {
      const auto states = states_.Take();
      const auto alarms = alarms_.Take();
      // The pause gives the map engine time to answer.
      for (const _GPSVehicleState& state : states) {
        CGPSAddreeParseManager::GetInstance()->AddGPSAddressParseEx(state.gps.longitude,
                                                                    state.gps.latitude, 0, 1);
      }
      std::this_thread::sleep_for(kPass);
      for (const _GPSVehicleState& state : states) ShowState(state);
      for (const _GPSVehicleAlarm& alarm : alarms) ShowAlarm(alarm);

      for (const int message : loginMessages_.Take()) {
        print_(message == TOLVANE_LOGIN_OK ? "Logged in again"
                                           : "Login lost: " + LoginFailure(message));
        if (message == TOLVANE_LOGIN_OK) listChanges_.Post(0);
      }
      if (!listChanges_.Take().empty()) Reload();
    }
  }

  ~Monitor() {
    TOLVANE_VRCloseVehiRun(stateChannel_);
    TOLVANE_VACloseVehiAlarm(alarmChannel_);
    TOLVANE_MCStopWork();
    TOLVANE_LogoutDirSvr();
    TOLVANE_UnInitialize();
    CGPSAddreeParseManager::GetInstance()->Free();
    plugin_.reset();
    CVehicleBaseMgr::GetInstance()->FreeDevInfo();
    LIBCOMMON_UnInitialize();
  }

 private:
  static void TOLVANE_CALL PostNumber(int number, void* inbox) {
    static_cast<Inbox<int>*>(inbox)->Post(number);
  }

  std::string LoginFailure(int message) const {
    switch (message) {
      case TOLVANE_LOGIN_FAILED:
      case TOLVANE_LOGIN_DISCONNECTED:
        return platform::Sprintf("no usable answer from %s:%d", options_.host, options_.port);
      case TOLVANE_LOGIN_REFUSED_1:
      case TOLVANE_LOGIN_REFUSED_2:
        return "the server does not accept this user and password";
      default:
        return platform::Sprintf("the server refuses the login (message %d)", message);
    }
  }

  void ShowProgress(const char* what, int records) {
    if (!keepRunning_()) throw Interrupted();
    const auto now = std::chrono::steady_clock::now();
    if (now < nextProgress_) return;
    nextProgress_ = now + std::chrono::seconds(1);
    print_(records == 0 ? platform::Sprintf("Loading %s", what)
                        : platform::Sprintf("Loading %s: %d records so far", what, records));
  }

  void LogIn() {
    TOLVANE_Initialize(0);
    TOLVANE_RegLoginMsg(&loginMessages_, PostNumber);
    TOLVANE_DEVDeviceChangeCB(&listChanges_, PostNumber);
    if (TOLVANE_LoginDirSvr(options_.host.c_str(), options_.port, "", options_.user.c_str(),
                            options_.password.c_str(), 0) != 0) {
      throw std::runtime_error("cannot open a socket");
    }
    std::vector<int> messages;
    while ((messages = loginMessages_.Take(kPass)).empty()) {
      if (!keepRunning_()) throw Interrupted();
    }
    if (messages[0] != TOLVANE_LOGIN_OK) throw std::runtime_error(LoginFailure(messages[0]));

    const CString host(options_.host.c_str());
    CMgrAppInfo::GetInstance()->SetLoginInfo(host, options_.port, nullptr,
                                             CString(options_.user.c_str()),
                                             CString(options_.password.c_str()), host);
    print_(platform::Sprintf("Logged in to %s as %s", options_.host, options_.user));
  }

  void Subscribe() {
    TOLVANE_VROpenVehiRun(&stateChannel_);
    TOLVANE_VRSetRunningCB(stateChannel_, &states_,
                           [](const _GPSVehicleState* state, void* inbox) TOLVANE_CALL {
                             static_cast<Inbox<_GPSVehicleState>*>(inbox)->Post(*state);
                           });
    TOLVANE_VAOpenVehiAlarm(&alarmChannel_);
    TOLVANE_VASetAlarmInfoCB(alarmChannel_, &alarms_,
                             [](const _GPSVehicleAlarm* alarm, int, void* inbox) TOLVANE_CALL {
                               static_cast<Inbox<_GPSVehicleAlarm>*>(inbox)->Post(*alarm);
                             });
    WatchDevices();
    TOLVANE_VRStartVRChan(stateChannel_);
    TOLVANE_VAStartVAChan(alarmChannel_);
  }

  void WatchDevices() {
    _tagGPSDeviceIDNO* idnos = nullptr;
    int count = 0;
    CVehicleBaseMgr::GetInstance()->GetAllGPSDeviceIDNO(&idnos, count);
    if (options_.mostVehicles > 0) count = std::min(count, options_.mostVehicles);
    // Any number that tells the devices apart serves as their id here.
    while (watched_ > 0) TOLVANE_VRDelDevice(stateChannel_, --watched_);
    for (; watched_ < count; ++watched_)
      TOLVANE_VRAddDevice(stateChannel_, watched_, idnos[watched_].devIdno);
    TOLVANE_VASetAlarmDevice(alarmChannel_, idnos, count);
    LIBCOMMON_Release(idnos);
    print_(platform::Sprintf("Watching %d of %d vehicles", count,
                             CVehicleBaseMgr::GetInstance()->GetVehicleNum()));
  }

  void Reload() try {
    LoadFleet(waiting_);
    WatchDevices();
  } catch (const std::runtime_error& error) {
    print_(platform::Sprintf("Keeping the old list: %s", error.what()));
  }

  void ShowState(const _GPSVehicleState& state) {
    const std::string idno(FieldText(state.devIdno));
    CVehicleFunc vehicle = CVehicleBaseMgr::GetInstance()->FindVehicleFromDev(idno.c_str());
    if (!vehicle.IsValid()) return;
    CDevFunc device = vehicle.GetDevice(idno.c_str());
    device.SetOnline(1);
    vehicle.UpdateVehiRunning(&state, 1);

    const CGPSStatusParse parser(state.gps);
    CString status, alarms, extra;
    parser.FormatStatus2String(device.GetData(), status, alarms, extra, 0, 0);
    Print({vehicle.GetDevStr(vehicle_text::kName), parser.FormatGpsTime(),
           parser.FormatSpeed2String(), parser.GetAddressStr(), status, alarms});
  }

  void ShowAlarm(const _GPSVehicleAlarm& alarm) {
    const std::string idno(FieldText(alarm.devIdno));
    const CVehicleFunc vehicle = CVehicleBaseMgr::GetInstance()->FindVehicleFromDev(idno.c_str());
    if (!vehicle.IsValid() || !plugin_->IsShown(alarm)) return;
    const auto [name, description] =
        plugin_->Describe(alarm.body, vehicle.GetDevice(idno.c_str()).GetID());
    Print({vehicle.GetDevStr(vehicle_text::kName), CGPSStatusParse(alarm.body.gps).FormatGpsTime(),
           _T("ALARM"), name, description});
  }

  void Print(std::initializer_list<CString> columns) const {
    std::string line;
    for (const CString& column : columns) {
      if (!column.IsEmpty())
        line += (line.empty() ? "" : " | ") + platform::Encode(CP_UTF8, column);
    }
    print_(line);
  }

  const MonitorOptions options_;
  const std::function<void(const std::string&)> print_;
  const std::function<bool()> keepRunning_;
  const Waiting waiting_ = [this](const char* what, int records) { ShowProgress(what, records); };
  std::chrono::steady_clock::time_point nextProgress_;

  Inbox<int> loginMessages_;
  Inbox<int> listChanges_;
  Inbox<_GPSVehicleState> states_;
  Inbox<_GPSVehicleAlarm> alarms_;
  std::optional<AlarmPlugin> plugin_;
  TOLVANE_HANDLE stateChannel_ = nullptr;
  TOLVANE_HANDLE alarmChannel_ = nullptr;
  int watched_ = 0;
};

}  // namespace

void RunMonitor(const MonitorOptions& options, const std::function<void(const std::string&)>& print,
                const std::function<bool()>& keepRunning) try {
  Monitor monitor(options, print, keepRunning);
  monitor.Start();
  monitor.Watch();
} catch (const Interrupted&) {
  print("Stopped while loading");
}
