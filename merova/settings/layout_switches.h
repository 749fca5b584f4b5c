// Which parts of the main window are shown and which functions are offered: the user's client
// functions, narrowed by the variant and the privileges. For the host's user-interface thread.
#pragma once

#include "merova/settings/static_object.h"
#include "records/user_config.h"

// The layouts of the main window.
namespace layout_type {
inline constexpr int kNoMap = 0;
inline constexpr int kNoVideo = 1;
// These two need both map and video.
inline constexpr int kCombined = 2;
inline constexpr int kDefault = 3;
}  // namespace layout_type

DECLARE_SINGLETON(MEROVA_API, CLayoutMgr);

class MEROVA_API CLayoutMgr : public CStaticObject<CLayoutMgr> {
 public:
  // Every function but the report is enabled.
  CLayoutMgr();
  CLayoutMgr(const CLayoutMgr& other);
  CLayoutMgr& operator=(const CLayoutMgr& other);
  virtual ~CLayoutMgr();

  // Copies the record and runs Init, so the privileges must be set first. Null is ignored.
  void SetClientFunction(const _tagClientFunction* functions);
  // Points to this object's own record.
  void GetClientFunction(_tagClientFunction** functions);

  // Takes the layout from the settings, or the nearest one that the user may have.
  void Init();
  void UnInit() {}
  int GetCurLayoutType() const { return view_.layout; }
  int GetCurLayoutSubType() const { return view_.subLayout; }
  // For this run only.
  void SetCurLayoutType(int type, int subType);

  // These answer with the function's byte, or 0 where the variant lacks it.
  int IsMDVRDevValid() const;
  int IsDVSDevValid() const;
  int IsMoblieDevValid() const;
  int IsWifiSvrValid() const;
  int IsShowBroadcast() const;
  int IsShowReport() const;

  // These answer 0 or 1.
  int IsShowTrack() const;
  int IsShowRealMap() const;
  int IsShowPlaybackMap() const;
  int IsShowTrackMap() const;
  int IsShowPTZ() const;
  int IsShowColor() const;
  int IsShowTalkback() const;
  int IsShowAudioMonitor() const;
  int IsShowDevStatus() const;
  int IsShowRealVideo() const;
  int IsShowPlayback() const;
  int IsShowCallStatus() const;
  int IsShowAlarmShield() const;
  int IsShowMultiPicture() const;
  int IsShowMapButton() const;
  int IsShowVoipDlg() const;
  int IsEnableChildUser() const;
  int IsEnableCheckPost() const;
  int IsEnableGSensor() const;

  // Each setter turns its switch over. Only the pane navigator's is saved.
  int IsShowPaneNav() const;
  void SetShowPaneNav();
  int IsShowRealRun() const { return view_.runningList; }
  void SetShowRealRun() { Toggle(view_.runningList); }
  int IsFullScreen() const { return view_.fullScreen; }
  void FullScreen() { Toggle(view_.fullScreen); }
  int IsShowTrackInfo() const { return view_.trackInfo; }
  void SetShowTrackInfo() { Toggle(view_.trackInfo); }
  int IsShowTrackLostAndFound() const { return view_.trackLostAndFound; }
  void SetShowTrackLostAndFound() { Toggle(view_.trackLostAndFound); }
  int IsShowTrackValidityAnalysis() const { return view_.trackValidity; }
  void SetShowTrackValidityAnalysis() { Toggle(view_.trackValidity); }

  // The real-time list cannot be hidden.
  int IsShowRealList() const { return 1; }

 private:
  struct View {
    int layout = layout_type::kDefault;
    int subLayout = -1;
    bool runningList = true;
    bool fullScreen = false;
    bool trackInfo = true;
    bool trackLostAndFound = true;
    bool trackValidity = false;
  };

  static void Toggle(bool& flag) { flag = !flag; }

  View view_;
  _tagClientFunction functions_;
};
