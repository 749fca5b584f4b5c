// What the host learned at login: where the server is, who logged in, and what the server can do.
// Nothing of it is read from or written to a file. Safe from any thread; the questions about the
// server's version take no lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "common/mutex_lock.h"
#include "merova/settings/static_object.h"
#include "platform/mfc/string.h"
#include "records/app_info.h"

class CComboBox;

DECLARE_SINGLETON(MEROVA_API, CMgrAppInfo);

class MEROVA_API CMgrAppInfo : public CStaticObject<CMgrAppInfo> {
 public:
  // `enteredAddress` is the server as the user typed it. Null counts as empty.
  void SetLoginInfo(LPCWSTR directoryAddress, uint16_t port, LPCWSTR company, LPCWSTR user,
                    LPCWSTR password, LPCWSTR enteredAddress);
  // The web server's own address when it has one. Otherwise the directory server's address, or,
  // when `resolved` is 0, the address as the user typed it.
  CString GetDirSvrIP(int resolved) const;
  uint16_t GetDirSvrPort() const;
  CString GetLoginCmp() const;
  CString GetLoginUsr() const;
  CString GetLoginPwd() const;
  // The user has the name of the built-in administrator. It grants nothing: rights come from
  // CUserPrivilegeManger.
  int IsAdmin() const;

  void SetAppInfo(const _tagGPSAppInfo& info);
  _tagGPSAppInfo GetAppInfo() const;
  int GetWebPort() const;
  int GetWebHttps() const;
  // "http://host:port/", cut to MAX_PATH - 1 characters. `url` has room for MAX_PATH.
  void GetWebUrl(LPWSTR url) const;
  CString GetWebUrl() const;

  // An old server's texts are in the ANSI code page, a newer one's in UTF-8.
  int IsVersionOld() const { return version_ == 0; }
  int IsVersionOldUtf() const { return version_ >= 1; }

  // Each capability level includes those below it.
  int IsVersionExOld() const { return level_ == 0; }
  int IsVersionExTTS1024() const { return level_ >= 1; }
  int IsVersionExServerLoadMap() const { return level_ >= 2; }
  int IsVersionExMapLableUtf8() const { return level_ >= 3; }
  int IsVersionExTTSUtf8() const { return level_ >= 5; }
  int IsVersionExTrans2048() const { return level_ >= 6; }
  int IsVersionExMutliPlayback() const { return level_ >= 7; }
  int IsVersionExOtherParam() const { return level_ >= 8; }
  int IsVersionExMarkerStr() const { return level_ >= 9; }

  // The user typed a developer's short address. The first answer about an address stands for the
  // whole run.
  int IsTestIP();
  // The real address behind a placeholder or a developer's short address; else the text itself.
  CString FalseIP2TrueIP(LPCWSTR address);
  // The placeholder for a real address; else the text itself.
  CString TrueIP2False(LPCWSTR address);
  // Replaces the items of the box by the placeholders.
  void FillCombobox(CComboBox& box);

 protected:
  // Only one variant of the client has placeholders.
  void InitIPMapping();

 private:
  friend class CStaticObject<CMgrAppInfo>;
  CMgrAppInfo();
  ~CMgrAppInfo();

  mutable CMutexLock lock_;
  CString directoryAddress_;
  CString enteredAddress_;
  uint16_t directoryPort_ = 0;
  CString company_;
  CString user_;
  CString password_;
  _tagGPSAppInfo info_{};
  std::map<CString, CString> realAddresses_;  // by placeholder
  std::optional<bool> isTestAddress_;

  // Copies of two fields of `info_` that every record text and status text asks for.
  std::atomic<int> version_ = 0;
  std::atomic<int> level_ = 0;
};

namespace merova {

// A text of one of the server's records, in the encoding that this server uses.
CString DecodeServerText(std::string_view text);

}  // namespace merova
