// The addresses of the platform's web pages. They hold the session and the settings of the moment,
// so build one when its page is opened. No state; defined in merova/entry/; safe from any thread.
//
// In the user's name, in IDNOs and in the texts of an alarm, the characters that would change the
// address are percent-encoded, and nothing is taken for a placeholder.
#pragma once

#include "merova/settings/static_object.h"
#include "platform/mfc/string.h"

class CDevBase;
struct _GPSVehicleAlarm;

DECLARE_SINGLETON(MEROVA_API, CWebUrl);

class MEROVA_API CWebUrl : public CStaticObject<CWebUrl> {
 public:
  CWebUrl() = default;

  // Fills in these placeholders, in any case:
  //   [HTTP_HEAD] [HTTP] [IP] [PORT] [SESSION] [LANG] [MAPTYPE] [TOMAP], and with a device also
  //   [PROTOCOL] [FACTORYTYPE] [DEVIDNO] [VEHINAME] [VEHIIDNO].
  // Any other stays as it is. A '[' that is not closed is dropped, with all up to the next one.
  CString FormatWebUrl(TextArg pattern, CDevBase* device) const;

  // The web client. A non-zero flag adds "ctype=1".
  CString GetWebInfoManager(int withClientType) const;
  // The staff of a vehicle.
  CString GetBrellanOtherInfo(int vehicleId) const;
  // The page of a custom menu; empty when it has none.
  CString GetResourceCatalog(int menu) const;
  CString GetSBAlarmFileMgr() const;
  CString GetSvrLogoURL() const;
  CString GetWebLogUrl() const;

  // A device's settings, and its active-safety information and settings. It may be null.
  CString GetSetting(CDevBase* device) const;
  CString GetSBQueryDevInfo(CDevBase* device) const;
  CString GetSBParamerConf(CDevBase* device) const;

  // Empty for a null alarm.
  CString GetDriverIdentification(const _GPSVehicleAlarm* alarm) const;
  CString GetEvidenceCenter(const _GPSVehicleAlarm* alarm) const;
  CString GetAlarmIntervention(const _GPSVehicleAlarm* alarm) const;
};
