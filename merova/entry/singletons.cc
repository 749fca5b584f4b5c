// Every singleton of the library. They are built from top to bottom when it loads and destroyed
// from bottom to top, so each may use those above it.

#include "common/log_file.h"
#include "merova/model/abnormal_io.h"
#include "merova/model/alarm_shield.h"
#include "merova/model/change_tracker.h"
#include "merova/model/dispatch_groups.h"
#include "merova/model/factory.h"
#include "merova/model/registry.h"
#include "merova/settings/app_info.h"
#include "merova/settings/client_folders.h"
#include "merova/settings/language_manager.h"
#include "merova/settings/layout_switches.h"
#include "merova/settings/logo.h"
#include "merova/settings/privileges.h"
#include "merova/settings/server_version.h"
#include "merova/settings/settings_store.h"
#include "merova/settings/static_object.h"
#include "merova/settings/system_name.h"
#include "merova/settings/theme_paths.h"
#include "merova/settings/user_map_config.h"
#include "merova/settings/variants.h"
#include "merova/settings/web_url.h"
#include "merova/status/mgr_jtt.h"
#include "merova/storage/address_lookup.h"
#include "merova/storage/administrative_region.h"
#include "merova/storage/gps_convert.h"
#include "merova/storage/local_database_mgr.h"
#include "merova/storage/marker_store.h"
#include "merova/ui/color_scheme.h"
#include "merova/ui/device_control.h"
#include "merova/ui/device_images.h"
#include "merova/ui/global_font.h"
#include "merova/ui/screen_dpi.h"
#include "merova/ui/talkback_requests.h"
#include "merova/ui/tree_indexes.h"

// The logger comes first, so that it is the last to go.
[[maybe_unused]] static const CLogFile& kLog = GetGlobalLog();

// The order is fixed only because all of them stand in this one translation unit; between two
// units the language promises none. A new singleton goes below each one that its constructor or
// destructor uses, and moving a line up can make it reach for an object that is not built yet.
DEFINE_SINGLETON(CScreenDpi);
DEFINE_SINGLETON(CAdministrativeRegion);
DEFINE_SINGLETON(CMgrConfig);
DEFINE_SINGLETON(CLangMgr);
DEFINE_SINGLETON(CConfigHaldenINI);
DEFINE_SINGLETON(CVMgrMyMapInfomation);
// CMgrConfig stands above this one although its Init calls it: that call comes from the host after
// loading, when both exist.
DEFINE_SINGLETON(CLocalDatabaseMgr);
DEFINE_SINGLETON(CVRQAbnormalIO);
DEFINE_SINGLETON(CVehicleBaseMgr);
DEFINE_SINGLETON(CSvrVer);
DEFINE_SINGLETON(CVersionsMgr);
DEFINE_SINGLETON(CConfigSystemName);
DEFINE_SINGLETON(CMgrAppInfo);
// Its addresses read CLangMgr, CVehicleBaseMgr and CMgrAppInfo, which stand above it and so
// outlive it.
DEFINE_SINGLETON(CWebUrl);
DEFINE_SINGLETON(CGPSAddreeParseManager);
DEFINE_SINGLETON(CMgrDevImg);
DEFINE_SINGLETON(CDevCtrlMgr);
DEFINE_SINGLETON(CFactory);
DEFINE_SINGLETON(CDispatchBaseMgr);
DEFINE_SINGLETON(CGpsConvert);
DEFINE_SINGLETON(CMgrJTT);
DEFINE_SINGLETON(CVMgrDeviceUserAlarmShield);
DEFINE_SINGLETON(CUserPrivilegeManger);
DEFINE_SINGLETON(CLayoutMgr);
DEFINE_SINGLETON(CMgrLogo);
DEFINE_SINGLETON(CPathManager);
DEFINE_SINGLETON(CRequestTalkbackMgr);
DEFINE_SINGLETON(CTreeRootMgr);
DEFINE_SINGLETON(CUIManager);
DEFINE_SINGLETON(CGlobalFont);
DEFINE_SINGLETON(CUserMapConfig);
// Built last and destroyed first, so no destructor of the singletons above may call it.
DEFINE_SINGLETON(CChangeInfoTracker);
