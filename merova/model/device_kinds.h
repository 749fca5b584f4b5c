// The two kinds of device. They differ only in where their record keeps names and status texts.
#pragma once

#include "merova/model/device.h"

// A mobile video recorder; also every terminal that is not a video server.
class MEROVA_API CDevMDVR : public CDevBase {
 public:
  DECLARE_DYNAMIC(CDevMDVR);

  CString GetIOName(int index) const override;
  CString GetTempSensorName(int index) const override;
  CString GetExtStatusText1() const override;
  CString GetExtStatusText2() const override;
  CString GetExtStatusText3() const override;
  CString GetExtStatusText4() const override;
  CString GetExtStatusText5() const override;

  CString GetOtherStatusText() const;
  CString GetExtraStatusText() const;

 private:
  friend class CFactory;
  CDevMDVR() = default;
};

// A video server.
class MEROVA_API CDevDvs : public CDevBase {
 public:
  DECLARE_DYNAMIC(CDevDvs);

  CString GetIOName(int index) const override;
  CString GetTempSensorName(int index) const override;

 private:
  friend class CFactory;
  CDevDvs() = default;
};

// A mobile terminal is any device, read through its GetMobile... operations.
using CDevMoblie = CDevBase;
