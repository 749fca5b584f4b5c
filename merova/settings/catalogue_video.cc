// The settings of the video platforms that the host can show. Only the host reads them.

#include "merova/settings/catalogue.h"
#include "merova/settings/deployment.h"
#include "merova/settings/settings_store.h"

using namespace merova::catalogue;
using namespace setting;
using namespace setting_flag;

// clang-format off

void CConfigHaldenINI::InitVideoPlatforms() {
  Register(InFile(m_strAppIni, _T("SABRELOCX")), {
      Str(kSabrelServer, _T("ServerIP"), deployment::kSabrelServer),
      Int(kSabrelPort, _T("Port")).AsText(_T("9015")),
      Int(kSabrelEnabled, _T("IsEnable")),
  });
  Register(InFile(m_strAppIni, _T("CALVEXOCX")), {
      Str(kCalvexServer, _T("ServerIP"), deployment::kCalvexServer),
      Int(kCalvexPort, _T("Port")).AsText(_T("6000")),
      Int(kCalvexEnabled, _T("IsEnable")),
      Int(kCalvexSavesSnapshots, _T("IsSaveSnapshot")),
      Str(kCalvexPlayTitle, _T("PlayTitle"), _T("Calvex视频")),
  });
  Register(InFile(m_strAppIni, _T("VANTRELOCX")), {
      Int(kVantrelEnabled, _T("IsEnable")),
  });
  Register(InFile(m_strAppIni, _T("GLENMAROCX")), {
      Int(kGlenmarEnabled, _T("IsEnable")),
      Str(kGlenmarUser, _T("USER")),
      Str(kGlenmarPassword, _T("PSW")),
      Int(kGlenmarPort, _T("Port"), 5556),
      Str(kGlenmarProxy, _T("PROXYIP"), deployment::kGlenmarProxy),
      Int(kGlenmarProxyPort, _T("PROXYPORT"), 17891),
      Int(kGlenmarType, _T("Type"), 124).Range(123, 124),
      Int(kGlenmarStreamType, _T("StreamType"), 1),
  });
  Register(InFile(m_strAppIni, _T("FERROWOCX")), {
      Int(kFerrowEnabled, _T("IsEnable")).AsText(_T("0")),
      Str(kFerrowServer, _T("ServerIP"), deployment::kFerrowServer),
      Int(kFerrowPort, _T("Port"), 2290),
  });
  Register(InFile(m_strAppIni, _T("HARVOLTOCX")), {
      Int(kHarvoltEnabled, _T("Enable")).AsText(_T("0")),
      Str(kHarvoltTcpServer, _T("TscTcpIP")),
      Int(kHarvoltTcpPort, _T("TscTcpPort"), 9988),
      Str(kHarvoltUdpServer, _T("TscUDPIP")),
      Int(kHarvoltUdpPort, _T("TscUdpPort"), 9989),
      Int(kHarvoltUdpOpen, _T("UdpOpenFlag")).AsText(_T("0")),
      Str(kHarvoltMsId, _T("TscMSID")),
      Str(kHarvoltPassword, _T("TscPassWord")),
      Str(kHarvoltDatabaseServer, _T("CusTomDbIp")),
      Int(kHarvoltDatabasePort, _T("CusTomDbPort"), 9080),
  });
}

void CConfigHaldenINI::InitCustomOCX() {
  Register(InFile(m_strAppIni, _T("OSTRELOCX")), {
      Int(kOstrelEnabled, _T("Enable")),
      Str(kOstrelServer, _T("ServerIP"), deployment::kOstrelServer),
      Int(kOstrelPort, _T("ServerPort")).AsText(_T("4505")),
      Str(kOstrelUser, _T("UserName"), deployment::kOstrelUser),
      Str(kOstrelPassword, _T("Password")),
      Str(kOstrelGroup, _T("GroupName"), _T("Group")),
  });
  Register(InFile(m_strAppIni, _T("HIKOCX")), {
      Int(kHikOcxCount, _T("COUNT")).Bounds(0, 20),
      Str(kHikOcxEnabled, _T("Enable%d"), _T("0")),
      Str(kHikOcxMode, _T("Mode%d"), _T("1"), 1),
      Str(kHikOcxServer, _T("ServerIP%d")),
      Str(kHikOcxPort, _T("ServerPort%d"), _T(""), 82),
      Str(kHikOcxUser, _T("UserName%d")),
      Str(kHikOcxPassword, _T("Password%d")),
      Str(kHikOcxVagServer, _T("VAGIP%d")),
      Str(kHikOcxVagPort, _T("VAGPORT%d")),
      Str(kHikOcxPreview, _T("EnablePreview%d"), _T("1"), 1),
      Str(kHikOcxPlayback, _T("EnablePlayback%d"), _T("1"), 1),
      Str(kHikOcxMenuText, _T("MenuLangID%d"), _T("[LANGID=84318]"), 1).With(kLangId),
  });
  Register(InFile(m_strAppIni, _T("DHOCX")), {
      Int(kDhOcxEnabled, _T("Enable")),
      Str(kDhOcxServer, _T("IP"), deployment::kDhOcxServer),
      Int(kDhOcxPort, _T("Port"), 9000),
      Str(kDhOcxUser, _T("UserName"), _T("system")),
      Str(kDhOcxPassword, _T("Password")),
  });
}
