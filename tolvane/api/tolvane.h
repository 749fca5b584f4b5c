/* tolvane: the network client of the fleet platform. This header is its manual; it is plain C.
 *
 * A run: TOLVANE_Initialize, TOLVANE_RegLoginMsg, TOLVANE_LoginDirSvr, wait for
 * TOLVANE_LOGIN_OK, use the families below, close every handle, TOLVANE_MCStopWork,
 * TOLVANE_LogoutDirSvr, TOLVANE_UnInitialize.
 *
 * Results. 0 is success and 1 refusal or failure, unless a comment says otherwise. A null handle or
 * a null out pointer gives 1. A null text, list or record counts as empty, and so does a list with
 * a negative count. Texts are 8-bit, and are cut to their field. All arguments are copied.
 *
 * Handles. A family runs Open, Set...CB, Start, Stop, Close. A started object works on a thread of
 * its own, and counts as started until Stop, even after its last message. Stop ends every wait for
 * the network within moments (only the system's look-up of a host name runs to its end), waits for
 * the thread, and is followed by no callback. Close stops first. One handle belongs to one host
 * thread at a time, but for the starts and stops of a running-status or alarm subscription and the
 * devices of a running-status one, which may come from several (see Subscriptions).
 *
 * Unloading. Close every handle before the library is unloaded, an upload too after its final
 * message (an FTP upload may still wait for its location): a handle left open may keep a thread at
 * work in code that is gone, and the process then crashes. Only two things keep the library loaded,
 * with their threads running, when the host unloads it without ending them: the login thread, from
 * TOLVANE_LoginDirSvr or TOLVANE_LoginDirSvrMD5 until TOLVANE_LogoutDirSvr or TOLVANE_UnInitialize
 * (a first login that fails ends it sooner), and the command manager, from TOLVANE_MCStartWork or
 * its first command over TCP until TOLVANE_MCStopWork. On Windows no thread can end while the
 * loader holds its lock, so a library destructor there must not make a call that waits for one:
 * TOLVANE_LogoutDirSvr, TOLVANE_LoginDirSvr, TOLVANE_LoginDirSvrMD5 or TOLVANE_UnInitialize while
 * the login thread runs; Stop, Close or TOLVANE_CMDReleaseHandle of a handle whose thread still
 * runs, as a status poll's and a running-status subscription's do until their stop, and an FTP
 * upload's while it waits for the location; Stop or Close of a started alarm subscription, which
 * waits for the subscription library's thread; TOLVANE_MCStopWork while the thread of
 * TOLVANE_MCStartWork runs or a command over TCP waits for its reply. Stop and Close return at
 * once, and are fine there, for a handle that is not started or whose thread ended before the
 * unload began. The thread of a query, a device-configuration download, a one-shot request, the
 * HTTP command and every upload, device upgrades and device uploads too, may still be ending after
 * its final message, and its Stop, Close or TOLVANE_CMDReleaseHandle waits for it. So close those
 * handles before the unload begins.
 *
 * Callbacks. Set them before Start. They run on the object's thread, get their user value back as
 * the last argument, and must not stop or close their own object, which would wait for that very
 * thread. What they are handed lives only for the call and need not be aligned.
 *
 * The layouts of the records that are named here are in records/. */
#pragma once

#include <stdint.h>

#include "platform/export.h"

#define TOLVANE_CALL PLATFORM_STDCALL
#ifdef TOLVANE_BUILDING
#define TOLVANE_EXPORT PLATFORM_LISTED_EXPORT int TOLVANE_CALL
#else
#define TOLVANE_EXPORT int TOLVANE_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef void* TOLVANE_HANDLE;
typedef PLATFORM_WCHAR TOLVANE_WCHAR; /* UTF-16 */

struct _GPSVehicleAlarm;
struct _GPSVehicleState;
struct _tagDevUpgradeFileInfo;

/* Error codes of the library itself. Any other code is the server's. */
enum {
  TOLVANE_ERROR_UNREACHABLE = 101, /* no connection, no usable answer, or not logged in */
  TOLVANE_ERROR_DISCONNECTED = 110 /* the connection dropped, fell silent or brought damaged data */
};

/* ---- The library ---------------------------------------------------------------------------- */

TOLVANE_EXPORT TOLVANE_Initialize(int unused);
/* Logs out. No other call may be under way. */
TOLVANE_EXPORT TOLVANE_UnInitialize(void);
/* How often requests, uploads, commands and the HTTP command are tried: 1 to 10, at first 2.
 * Returns `count` as given. */
TOLVANE_EXPORT TOLVANE_SetRecntCount(int count);
/* Writes 32 lower-case digits, and a terminator if there is room. 1 when `size` is below 32. */
TOLVANE_EXPORT TOLVANE_Md5Encrypt(const char* text, char* digest, int size);

/* ---- Login -----------------------------------------------------------------------------------
 *
 * There is one login per process. Its thread keeps the session alive, and once a login has
 * succeeded it logs in again whenever that is lost. A first login that fails is reported once and
 * not repeated. While that thread exists, the library stays loaded. The getters are safe from any
 * thread. */

enum {
  TOLVANE_LOGIN_OK = 0,
  TOLVANE_LOGIN_FAILED = 1, /* no usable reply, a stop during a login, or the session was dropped */
  TOLVANE_LOGIN_DISCONNECTED = 2, /* 120 s of silence; a new login follows at once */
  /* The server refused the login, with the result that is named. */
  TOLVANE_LOGIN_REFUSED_1 = 3,
  TOLVANE_LOGIN_REFUSED_2 = 4,
  TOLVANE_LOGIN_REFUSED_4 = 6, /* for good: no further login is tried */
  TOLVANE_LOGIN_REFUSED_6 = 9,
  TOLVANE_LOGIN_REFUSED_9 = 10,
  TOLVANE_LOGIN_REFUSED_13 = 13,
  TOLVANE_LOGIN_REFUSED_14 = 14,
  TOLVANE_LOGIN_REFUSED_15 = 16,
  /* The server ended the login for good, with the push that is named. */
  TOLVANE_LOGIN_ENDED_7 = 7,
  TOLVANE_LOGIN_ENDED_11 = 8,
  TOLVANE_LOGIN_ENDED_15 = 11,
  TOLVANE_LOGIN_ENDED_17 = 12,
  TOLVANE_LOGIN_ENDED_23 = 15
};

/* On the login thread; it must not log in, log out or call TOLVANE_UnInitialize. */
typedef void(TOLVANE_CALL* TOLVANE_LoginCB)(int message, void* user);

TOLVANE_EXPORT TOLVANE_RegLoginMsg(void* user, TOLVANE_LoginCB callback);
/* Called with 0 when the server's device list has changed. This call waits while that callback
 * runs on another thread, so the callback must not wait for a thread that may be making it: for
 * instance, stop or close a handle whose callback sets the device-change callback, or take a lock
 * that a host thread holds around setting it. */
TOLVANE_EXPORT TOLVANE_DEVDeviceChangeCB(void* user, TOLVANE_LoginCB callback);
/* Ends an earlier login and starts this one. While the server is silent, the ports in key LoginPort
 * ("7264;7265") of section CONFIG of the INI file beside the library are tried too. */
TOLVANE_EXPORT TOLVANE_LoginDirSvr(const char* host, uint16_t port, const char* loginText,
                                   const char* userName, const char* password, int loginType);
TOLVANE_EXPORT TOLVANE_LoginDirSvrMD5(const char* host, uint16_t port, const char* loginText,
                                      const char* userName, const char* passwordDigest,
                                      int loginType);
TOLVANE_EXPORT TOLVANE_LogoutDirSvr(void);
/* Sends everything to this server from now on, and counts as logged in. */
TOLVANE_EXPORT TOLVANE_SetUserSvrInfo(const char* host, uint16_t port);

/* These two fill their buffers like strncpy: a text that fills one has no terminator. */
TOLVANE_EXPORT TOLVANE_GetSession(char* session, int size);
/* 1 while not logged in. */
TOLVANE_EXPORT TOLVANE_GetDirSvr(char* host, int hostSize, uint16_t* port, char* session,
                                 int sessionSize);
TOLVANE_EXPORT TOLVANE_GetGWaySvrAddr(char* host, int size, uint16_t* port);
/* Each returns the value itself. Version 2 is a V7 server, any other a V6 server. */
TOLVANE_EXPORT TOLVANE_GetSvrVersion(void);
TOLVANE_EXPORT TOLVANE_GetSvrWorkMode(void);
TOLVANE_EXPORT TOLVANE_IsDispatch(void);
TOLVANE_EXPORT TOLVANE_IsModifyPwd(void);

/* These need no login and block the caller, for up to 10 s to connect and 30 s for each wait. They
 * return the server's result, or 1 when there is no answer. */
TOLVANE_EXPORT TOLVANE_CheckLogin(const char* userName, const char* password, const char* host,
                                  uint16_t port);
TOLVANE_EXPORT TOLVANE_CheckOnline(const char* name, const char* host, uint16_t port);
TOLVANE_EXPORT TOLVANE_FreePresetGet(const char* devIdno, int value, const char* host,
                                     uint16_t port, int* answer);

/* ---- Subscriptions ---------------------------------------------------------------------------
 *
 * Open them after the login, whose server they keep. Their callbacks run on a thread of the
 * subscription library. Here and below, `devices` is an array of IDNOs of 32 bytes each.
 *
 * A running-status or alarm subscription may be started and stopped from several threads, and
 * started from its own callback too. A start while it runs, or while a start or a stop is under
 * way, gives 1 at once. A stop first waits for a start or a stop under way, then gives 1 if the
 * subscription does not run. A close frees the object only once no start or stop is under way
 * and no stop waits behind one. It cannot wait for a call that has not got so far, and a call that
 * is only known to have begun may not have. So close only once every other thread's call on the
 * handle has returned, or is known to be a start or a stop under way or to wait behind one; and
 * begin no call on the handle once a close may run. Its own callback may start it during the
 * close, and gets 1. */

typedef void(TOLVANE_CALL* TOLVANE_RunningCB)(const struct _GPSVehicleState* state, void* user);
typedef void(TOLVANE_CALL* TOLVANE_RecordCB)(const void* record, void* user);
typedef void(TOLVANE_CALL* TOLVANE_AlarmCB)(const struct _GPSVehicleAlarm* alarm, int length,
                                            void* user);

/* Running states. Devices may be added and removed at any time, from any thread; the list goes to
 * the server once a second. A close also waits for an addition or a removal under way, but none
 * waits behind a start or a stop: close only once every other thread's addition and removal has
 * returned. */
TOLVANE_EXPORT TOLVANE_VROpenVehiRun(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_VRSetRunningCB(TOLVANE_HANDLE handle, void* user,
                                      TOLVANE_RunningCB callback);
/* For extended states, which are 552 bytes long. */
TOLVANE_EXPORT TOLVANE_VRSetStateExDataCB(TOLVANE_HANDLE handle, void* user,
                                          TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_VRAddDevice(TOLVANE_HANDLE handle, int deviceId, const char* devIdno);
TOLVANE_EXPORT TOLVANE_VRDelDevice(TOLVANE_HANDLE handle, int deviceId);
TOLVANE_EXPORT TOLVANE_VRStartVRChan(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_VRStopVRChan(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_VRCloseVehiRun(TOLVANE_HANDLE handle);

/* Alarms, and the server's event notices. A negative count unsubscribes from the notices too. */
TOLVANE_EXPORT TOLVANE_VAOpenVehiAlarm(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_VASetAlarmDevice(TOLVANE_HANDLE handle, const void* devices, int count);
TOLVANE_EXPORT TOLVANE_VASetAlarmInfoCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_AlarmCB callback);
/* The subscription library's result, or 1 without asking it (see above). */
TOLVANE_EXPORT TOLVANE_VAStartVAChan(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_VAStopVAChan(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_VACloseVehiAlarm(TOLVANE_HANDLE handle);

/* The status poll fetches running states every 300 s, the first time 300 s after the start. A poll
 * that fails is repeated every 2 s. `rest` is what the reply holds behind the states. */
typedef void(TOLVANE_CALL* TOLVANE_StatusCB)(const struct _GPSVehicleState* states,
                                             const void* rest, int count, void* user);

TOLVANE_EXPORT TOLVANE_VSOpenVehiStatus(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_VSSetStatusCB(TOLVANE_HANDLE handle, void* user, TOLVANE_StatusCB callback);
TOLVANE_EXPORT TOLVANE_VSSetStatusDevice(TOLVANE_HANDLE handle, const void* devices, int count);
TOLVANE_EXPORT TOLVANE_VSStartVSChan(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_VSStopVSChan(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_VSCloseVehiStatus(TOLVANE_HANDLE handle);

/* ---- Queries ---------------------------------------------------------------------------------
 *
 * A query streams records to its data callback and totals to its count callback, and ends with one
 * message. `begin` and `end` point to times of 16 bytes. Their form, that of the records, and the
 * meaning of p1, p2 and the other plain values are between the host and the platform.
 *
 * The data and count callbacks of the alarm, user-log, check-post, download-task and FTP-task
 * queries are called only when their user value is not null. */

enum {
  TOLVANE_QUERY_FAILED = 1, /* the parameter is the error code */
  TOLVANE_QUERY_COMPLETE = 3
};

typedef void(TOLVANE_CALL* TOLVANE_MessageCB)(int message, int parameter, void* user);
typedef void(TOLVANE_CALL* TOLVANE_CountCB)(uint32_t count, void* user);
typedef void(TOLVANE_CALL* TOLVANE_SizedRecordCB)(const void* record, int length, void* user);

/* Alarms. An entry of `types` has 4 bytes, 8 in the Ex form and 28 in the More form. */
TOLVANE_EXPORT TOLVANE_OpenAlarmQuery(TOLVANE_HANDLE* handle, int p1, int p2);
TOLVANE_EXPORT TOLVANE_SetAlarmQueryMsgCB(TOLVANE_HANDLE handle, void* user,
                                          TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_SetAlarmQueryDataCB(TOLVANE_HANDLE handle, void* user,
                                           TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_SetAlarmQueryCountCB(TOLVANE_HANDLE handle, void* user,
                                            TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_StartAlarmQuery(TOLVANE_HANDLE handle, const void* devices, int deviceCount,
                                       const void* types, int typeCount, const void* begin,
                                       const void* end);
TOLVANE_EXPORT TOLVANE_StartAlarmQueryEx(TOLVANE_HANDLE handle, const void* devices,
                                         int deviceCount, const void* types, int typeCount,
                                         const void* begin, const void* end);
TOLVANE_EXPORT TOLVANE_StartAlarmQueryMore(TOLVANE_HANDLE handle, const void* devices,
                                           int deviceCount, const void* types, int typeCount,
                                           const void* begin, const void* end);
TOLVANE_EXPORT TOLVANE_StopAlarmQuery(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_CloseAlarmQuery(TOLVANE_HANDLE handle);

/* The user log. Its stop returns 1 after stopping, and 0 when nothing was started. */
TOLVANE_EXPORT TOLVANE_OpenUsrLogQuery(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_OpenUsrLogQueryEx(TOLVANE_HANDLE* handle, int p1, int p2);
TOLVANE_EXPORT TOLVANE_SetUsrLogMsgCB(TOLVANE_HANDLE handle, void* user,
                                      TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_SetUsrLogDataCB(TOLVANE_HANDLE handle, void* user,
                                       TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_SetUsrLogCountCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_StartUsrLogQuery(TOLVANE_HANDLE handle, const int32_t* types, int typeCount,
                                        const void* begin, const void* end);
TOLVANE_EXPORT TOLVANE_StopUsrLogQuery(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_CloseUsrLogQuery(TOLVANE_HANDLE handle);

/* A query given as text. A null text, or one of 1,024 characters or more, is refused. */
TOLVANE_EXPORT TOLVANE_OpenQueryCustom(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_SetCustomMsgCB(TOLVANE_HANDLE handle, void* user,
                                      TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_SetCustomDataCB(TOLVANE_HANDLE handle, void* user,
                                       TOLVANE_SizedRecordCB callback);
TOLVANE_EXPORT TOLVANE_SetCustomCountCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_CountCB callback);
TOLVANE_EXPORT TOLVANE_StartCustomQuery(TOLVANE_HANDLE handle, const uint32_t* ids, int idCount,
                                        int value, const char* text, const char* code);
TOLVANE_EXPORT TOLVANE_StopCustomQuery(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_CloseCustomQuery(TOLVANE_HANDLE handle);

/* Check posts. */
TOLVANE_EXPORT TOLVANE_CPOpenCheckPostQuery(TOLVANE_HANDLE* handle, int p1, int p2);
TOLVANE_EXPORT TOLVANE_CPSetCheckPostQueryMsgCB(TOLVANE_HANDLE handle, void* user,
                                                TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_CPSetCheckPostQueryDataCB(TOLVANE_HANDLE handle, void* user,
                                                 TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_CPSetCheckPostQueryCountCB(TOLVANE_HANDLE handle, void* user,
                                                  TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_CPStartCheckPostQuery(TOLVANE_HANDLE handle, int value, const void* begin,
                                             const void* end);
TOLVANE_EXPORT TOLVANE_CPStopCheckPostQuery(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_CPCloseCheckPostQuery(TOLVANE_HANDLE handle);

/* Download tasks. */
TOLVANE_EXPORT TOLVANE_OpenDloadTaskQuery(TOLVANE_HANDLE* handle, int p1, int p2);
TOLVANE_EXPORT TOLVANE_SetDloadTaskQueryMsgCB(TOLVANE_HANDLE handle, void* user,
                                              TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_SetDloadTaskQueryDataCB(TOLVANE_HANDLE handle, void* user,
                                               TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_SetDloadTaskQueryCountCB(TOLVANE_HANDLE handle, void* user,
                                                TOLVANE_CountCB callback);
TOLVANE_EXPORT TOLVANE_StartDloadTaskQuery(TOLVANE_HANDLE handle, const void* devices,
                                           int deviceCount, int value, const char* text,
                                           const void* begin, const void* end);
TOLVANE_EXPORT TOLVANE_StopDloadTaskQuery(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_CloseDloadTaskQuery(TOLVANE_HANDLE handle);

/* FTP tasks. */
TOLVANE_EXPORT TOLVANE_FTPOpenFtpTaskQuery(TOLVANE_HANDLE* handle, int p1, int p2);
TOLVANE_EXPORT TOLVANE_FTPSetFtpTaskQueryMsgCB(TOLVANE_HANDLE handle, void* user,
                                               TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_FTPSetFtpTaskQueryDataCB(TOLVANE_HANDLE handle, void* user,
                                                TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_FTPSetFtpTaskQueryCountCB(TOLVANE_HANDLE handle, void* user,
                                                 TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_FTPStartFtpTaskQuery(TOLVANE_HANDLE handle, int value, const void* devices,
                                            int deviceCount, const void* begin, const void* end);
TOLVANE_EXPORT TOLVANE_FTPStopFtpTaskQuery(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_FTPCloseFtpTaskQuery(TOLVANE_HANDLE handle);

/* Transparent data of devices. */
TOLVANE_EXPORT TOLVANE_TPOpenTransPortData(TOLVANE_HANDLE* handle, int p1, int p2);
TOLVANE_EXPORT TOLVANE_TPSetTransPortMsgCB(TOLVANE_HANDLE handle, void* user,
                                           TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_TPSetTransPortDataCB(TOLVANE_HANDLE handle, void* user,
                                            TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_TPSetTransPortDataCountCB(TOLVANE_HANDLE handle, void* user,
                                                 TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_TPStartTransPort(TOLVANE_HANDLE handle, const void* devices, int deviceCount,
                                        int value, const void* begin, const void* end);
TOLVANE_EXPORT TOLVANE_TPStopTransPort(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_TPCloseTransPort(TOLVANE_HANDLE handle);

/* The track of one device, as _tagGPSTrackPoint records. The stops of both track queries return 1
 * after stopping, and 0 when nothing was started. */
TOLVANE_EXPORT TOLVANE_VTOpenVehiTrack(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_VTSetVTrackMsgCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_VTSetVTrackDataCB(TOLVANE_HANDLE handle, void* user,
                                         TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_VTSetVTrackCountCB(TOLVANE_HANDLE handle, void* user,
                                          TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_VTSetVTrackDevCountCB(TOLVANE_HANDLE handle, void* user,
                                             TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_VTStartVehiTrack(TOLVANE_HANDLE handle, const char* devIdno,
                                        const void* begin, const void* end, int a, int b, int c);
TOLVANE_EXPORT TOLVANE_VTStopVehiTrack(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_VTCloseVehiTrack(TOLVANE_HANDLE handle);

/* Tracks inside fences. A start without ids is refused. */
TOLVANE_EXPORT TOLVANE_VTOpenVehiTrackInFence(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_VTSetVTrackInFenceMsgCB(TOLVANE_HANDLE handle, void* user,
                                               TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_VTSetVTrackInFenceDataCB(TOLVANE_HANDLE handle, void* user,
                                                TOLVANE_RecordCB callback);
TOLVANE_EXPORT TOLVANE_VTStartVehiTrackInFence(TOLVANE_HANDLE handle, const int32_t* ids,
                                               int idCount, const void* begin, const void* end,
                                               int a, int b, const char* firstText,
                                               const char* secondText, int c);
TOLVANE_EXPORT TOLVANE_VTStopVehiTrackInFence(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_VTCloseVehiTrackInFence(TOLVANE_HANDLE handle);

/* ---- A device's configuration -------------------------------------------------------------------
 *
 * It ends with TOLVANE_QUERY_COMPLETE or TOLVANE_QUERY_FAILED. After a lost connection, blocks may
 * come again. Start and stop return 1 when they did something, and 0 when not. */

typedef void(TOLVANE_CALL* TOLVANE_BlockCB)(const void* data, int length, int offset, void* user);

TOLVANE_EXPORT TOLVANE_DLOpenGetDevCfg(TOLVANE_HANDLE* handle, const char* devIdno);
TOLVANE_EXPORT TOLVANE_DLSetGetDCfgMsgCB(TOLVANE_HANDLE handle, void* user,
                                         TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_DLSetGetDCfgDataCB(TOLVANE_HANDLE handle, void* user,
                                          TOLVANE_BlockCB callback);
TOLVANE_EXPORT TOLVANE_DLStartGetDevCfg(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DLStopGetDevCfg(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DLCloseGetDevCfg(TOLVANE_HANDLE handle);

/* ---- One-shot requests --------------------------------------------------------------------------
 *
 * One exchange with the server, tried up to the retry count. The contents of the reply come as
 * notices, then TOLVANE_REQUEST_DONE. An empty reply is an empty list, unless its request below
 * says otherwise; the vehicle and push-to-talk lists take it as cut short. A reply that is cut
 * short or damaged gives no notice at all and counts as a failed attempt with error 1, unless its
 * request below says what such a reply gives: it then ends in TOLVANE_REQUEST_DONE.
 *
 * Each notice goes to every callback that is set, in the order of the three forms below, but the
 * device states (see there). Any callback setter, start, stop and close of this section works on
 * any of its handles. */

enum {
  TOLVANE_REQUEST_RECORD = 1, /* unless a request says otherwise */
  TOLVANE_REQUEST_FAILED = 2, /* `data` points to the error code, an int32_t */
  TOLVANE_REQUEST_DONE = 3
};

typedef void(TOLVANE_CALL* TOLVANE_NoticeCB)(int message, const void* data, void* user);
typedef void(TOLVANE_CALL* TOLVANE_TypedNoticeCB)(int message, int type, const void* data,
                                                  void* user);
typedef void(TOLVANE_CALL* TOLVANE_SizedNoticeCB)(int message, const void* data, int length,
                                                  void* user);

/* The vehicle list, in the form of the server that is logged in to when it is opened. It comes
 * record by record, or from a V7 server as blocks if a sized callback is set. */
enum {
  TOLVANE_FLEET_VEHICLE = 0,  /* _tagGPSDevInfo */
  TOLVANE_FLEET_GROUP = 1,    /* _tagGPSDEVGroup */
  TOLVANE_FLEET_RELATION = 4, /* _tagGPSVehiDevRelation; V7 only */
  TOLVANE_FLEET_BLOCK = 5,    /* three counts, then the groups, vehicles and relations */
  TOLVANE_FLEET_TAIL = 6      /* what follows them, if anything */
};
TOLVANE_EXPORT TOLVANE_DEVOpenDevDownEx(TOLVANE_HANDLE* handle);
/* Not 0 selects a V6 server's other list request. Always returns 0. */
TOLVANE_EXPORT TOLVANE_DEVSetCharEx(TOLVANE_HANDLE handle, int value);
TOLVANE_EXPORT TOLVANE_DEVRegDevDownCBEx(TOLVANE_HANDLE handle, void* user,
                                         TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_DEVRegDevDownDataCBEx(TOLVANE_HANDLE handle, void* user,
                                             TOLVANE_SizedNoticeCB callback);
TOLVANE_EXPORT TOLVANE_DEVStartDevDownEx(TOLVANE_HANDLE handle, int unused1, int unused2);
TOLVANE_EXPORT TOLVANE_DEVStopDevDownEx(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DEVCloseDevDownEx(TOLVANE_HANDLE handle);

/* The push-to-talk list, always as blocks. */
TOLVANE_EXPORT TOLVANE_DEVOpenPttDev(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_DEVRegPttDownDataCB(TOLVANE_HANDLE handle, void* user,
                                           TOLVANE_SizedNoticeCB callback);
TOLVANE_EXPORT TOLVANE_DEVStartPttDown(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DEVStopPttDown(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DEVClosePttDown(TOLVANE_HANDLE handle);

/* The server's _tagGPSAppInfo. A shorter reply, even an empty one, is padded with zeros. */
TOLVANE_EXPORT TOLVANE_DOWNOpenAppInfo(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_DOWNRegAppInfoCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_DOWNStartAppInfo(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DOWNStopAppInfo(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DOWNCloseAppInfo(TOLVANE_HANDLE handle);

/* The alarm types that the user has shielded, each an int32_t. */
TOLVANE_EXPORT TOLVANE_DEVOpenArmShieldDown(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_DEVRegArmShieldDownCB(TOLVANE_HANDLE handle, void* user,
                                             TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_DEVStartArmShieldDown(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DEVStopArmShieldDown(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DEVCloseArmShieldDown(TOLVANE_HANDLE handle);

/* The user's map markers. With a format that is not 0, the triples come up to the first that the
 * reply does not hold whole. */
enum {
  TOLVANE_MAP_MARKER = 4, /* _tagGPSMapMarker */
  TOLVANE_MAP_LINE = 5,   /* _tagGPSMapLine */
  TOLVANE_MAP_TEXTS = 10  /* with a format that is not 0: three texts, each behind its length */
};
TOLVANE_EXPORT TOLVANE_DEVOpenMapTabDown(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_DEVSetMapFormat(TOLVANE_HANDLE handle, int format);
TOLVANE_EXPORT TOLVANE_DEVRegMapTabDownCB(TOLVANE_HANDLE handle, void* user,
                                          TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_DEVStartMapTabDown(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DEVStopMapTabDown(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DEVCloseMapTabDown(TOLVANE_HANDLE handle);

/* The user's configuration. Bit n of `items` asks for the item of type n, 0 to 7. It is delivered
 * only when the callback's user value is not null; else the reply is not read, and ends in
 * TOLVANE_REQUEST_DONE whatever it holds. Item 5 is left out when fewer than 28 bytes are left for
 * it, and item 6 when 4 or fewer are. */
enum {
  TOLVANE_USER_PRIVILEGES = 1, /* _tagUserPrivilege */
  TOLVANE_USER_MAP = 2,        /* _tagUserMapConfig */
  TOLVANE_USER_FUNCTIONS = 5   /* _tagClientFunction */
};
TOLVANE_EXPORT TOLVANE_DEVOpenUserInfoDown(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_DEVSetUserInfoConfigDown(TOLVANE_HANDLE handle, int items);
TOLVANE_EXPORT TOLVANE_DEVRegUserInfoDownCB(TOLVANE_HANDLE handle, void* user,
                                            TOLVANE_TypedNoticeCB callback);
TOLVANE_EXPORT TOLVANE_DEVStartUserInfoDown(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DEVStopUserInfoDown(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DEVCloseUserInfoDown(TOLVANE_HANDLE handle);

/* The _GPSVehicleState of each device, as far as the reply holds whole states. While a sized
 * callback is set, it alone gets them, all at once. */
TOLVANE_EXPORT TOLVANE_DEVOpenDevStatusDown(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_DEVSetStatusDevice(TOLVANE_HANDLE handle, const void* devices,
                                          int deviceCount);
TOLVANE_EXPORT TOLVANE_DEVRegDevStatusCB(TOLVANE_HANDLE handle, void* user,
                                         TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_DEVRegDevStatusCBEx(TOLVANE_HANDLE handle, void* user,
                                           TOLVANE_SizedNoticeCB callback);
TOLVANE_EXPORT TOLVANE_DEVStartDevStatusDown(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DEVStopDevStatusDown(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DEVCloseDevStatusDown(TOLVANE_HANDLE handle);

/* The network addresses of devices, 68 bytes each. A reply whose count is 0 is an empty list,
 * whatever follows the count. */
TOLVANE_EXPORT TOLVANE_DEVOpenGetDevIP(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_DEVSetGetDevIPCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_DEVStartGetDevIP(TOLVANE_HANDLE handle, const void* devices,
                                        int deviceCount);
TOLVANE_EXPORT TOLVANE_DEVStopGetDevIPt(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DEVCloseGetDevIP(TOLVANE_HANDLE handle);

/* Users, 68 bytes each. The Ex form has notices of its own. A reply whose count is 0 (in the Ex
 * form, both counts) is an empty list, whatever follows. */
enum { TOLVANE_USERS_USER = 7, TOLVANE_USERS_COMPANY = 8 /* _tagGPSDEVGroup */ };
TOLVANE_EXPORT TOLVANE_USROpenDownUsrList(TOLVANE_HANDLE* handle, int value, int unused);
TOLVANE_EXPORT TOLVANE_USROpenDownUsrListEx(TOLVANE_HANDLE* handle, int value, int unused);
TOLVANE_EXPORT TOLVANE_USRSetDownUsrListCB(TOLVANE_HANDLE handle, void* user,
                                           TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_USRStartDownUsrList(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_USRStopDownUsrList(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_USRCloseDownUsrList(TOLVANE_HANDLE handle);

/* Fuel-sensor tables, 1,064 bytes each. */
TOLVANE_EXPORT TOLVANE_USROpenDevOliResistance(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_USRSetDevOliResistanceCB(TOLVANE_HANDLE handle, void* user,
                                                TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_USRStartDevOliResistance(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_USRStopDevOliResistance(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_USRCloseDevOliResistance(TOLVANE_HANDLE handle);

/* Snapshot plans, 156 bytes each. */
TOLVANE_EXPORT TOLVANE_USROpenDevSnapshotPlan(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_USRSetDevSnapshotPlanCB(TOLVANE_HANDLE handle, void* user,
                                               TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_USRStartDevSnapshotPlan(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_USRStopDevSnapshotPlan(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_USRCloseDevSnapshotPlan(TOLVANE_HANDLE handle);

/* Fences, 604 bytes each. */
TOLVANE_EXPORT TOLVANE_USROpenDevFence(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_USRSetDevFence(TOLVANE_HANDLE handle, void* user, TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_USRStartDevFence(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_USRStopDevFence(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_USRCloseDevFence(TOLVANE_HANDLE handle);

/* Drive states, 1,088 bytes each. */
TOLVANE_EXPORT TOLVANE_USROpenVehiDirveStatus(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_USRSetVehiDirveStatus(TOLVANE_HANDLE handle, void* user,
                                             TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_USRStartVehiDirveStatus(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_USRStopVehiDirveStatus(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_USRCloseVehiDirveStatus(TOLVANE_HANDLE handle);

/* Bytes for the server. Its reply is the data of TOLVANE_REQUEST_DONE. */
TOLVANE_EXPORT TOLVANE_OpenUserTransparent(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_SetUserTransData(TOLVANE_HANDLE handle, const void* data, int length);
TOLVANE_EXPORT TOLVANE_RegUserTransparentCB(TOLVANE_HANDLE handle, void* user,
                                            TOLVANE_SizedNoticeCB callback);
TOLVANE_EXPORT TOLVANE_StartUserTransparent(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_StopUserTransparent(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_CloseUserTransparent(TOLVANE_HANDLE handle);

/* Files for offline tasks, 256 bytes each, as notices of length 0. They come only while a
 * TOLVANE_NoticeCB is set; else the reply is not read, and ends in TOLVANE_REQUEST_DONE whatever it
 * holds. A null text leaves the text as it is. */
TOLVANE_EXPORT TOLVANE_OFLOpenGetFileInfo(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_OFLSetGetFileInfo(TOLVANE_HANDLE handle, int a, int b, int c, int d, int e);
TOLVANE_EXPORT TOLVANE_OFLSetQueryInfo(TOLVANE_HANDLE handle, const char* text, const void* begin,
                                       const void* end);
TOLVANE_EXPORT TOLVANE_OFLSetGetFileInfoCB(TOLVANE_HANDLE handle, void* user,
                                           TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_OFLStartGetOflFileInfo(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_OFLStopGetFileInfo(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_OFLCloseGetFileInfo(TOLVANE_HANDLE handle);

/* A device's offline tasks, as one record. */
TOLVANE_EXPORT TOLVANE_OFLOpenGetDevOflTask(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_OFLSetGetDevTaskInfo(TOLVANE_HANDLE handle, const char* text, int value);
TOLVANE_EXPORT TOLVANE_OFLSetGetDevTaskCB(TOLVANE_HANDLE handle, void* user,
                                          TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_OFLStartGetDevTask(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_OFLStopGetDevTask(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_OFLCloseGetDevTask(TOLVANE_HANDLE handle);

/* Reminders of kind 1 to 4: records of that type, a time of type 0, then items of type 100 + kind.
 */
TOLVANE_EXPORT TOLVANE_RMOpenRemindInfo(TOLVANE_HANDLE* handle, int kind, const void* time);
/* Always returns 1. */
TOLVANE_EXPORT TOLVANE_RMSetRemindIDs(TOLVANE_HANDLE handle, const int32_t* ids, int idCount);
TOLVANE_EXPORT TOLVANE_RMSetRemindInfoCB(TOLVANE_HANDLE handle, void* user,
                                         TOLVANE_TypedNoticeCB callback);
TOLVANE_EXPORT TOLVANE_RMStartRemindInfo(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_RMStopRemindInfo(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_RMCloseRemindInfo(TOLVANE_HANDLE handle);

/* Who is online: records of 160 bytes, then details of 352. A reply of fewer than 4 bytes gives
 * nothing, and one with 8 bytes or fewer behind the records gives no details. */
enum { TOLVANE_ONLINE_DETAIL = 9 };
TOLVANE_EXPORT TOLVANE_CUOpenOnlineStatusQuery(TOLVANE_HANDLE* handle, const char* text, int value);
TOLVANE_EXPORT TOLVANE_CUSetOnlineStatusQueryDataCB(TOLVANE_HANDLE handle, void* user,
                                                    TOLVANE_NoticeCB callback);
TOLVANE_EXPORT TOLVANE_CUStartOnlineStatusQuery(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_CUStopOnlineStatusQuery(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_CUCloseOnlineStatusQuery(TOLVANE_HANDLE handle);

/* Requests that start at once. TOLVANE_CMDReleaseHandle stops and frees them. Each but batch data
 * (see there) gives one notice, which an empty reply gives too. It has the reply as its data, the
 * new id for a map line or marker (see there), or null for fuel-sensor tables, snapshot plans and
 * fences; for snapshot plans it comes only when `user` is not null. */
TOLVANE_EXPORT TOLVANE_CMDReleaseHandle(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_MCSetDevOliResistance(const void* tables, int count, void* user,
                                             TOLVANE_NoticeCB callback, TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_MCSetDevSnapshotPlan(const void* plans, int count, void* user,
                                            TOLVANE_NoticeCB callback, TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_MCSetDevFence(const void* fence, const void* devices, int deviceCount,
                                     void* user, TOLVANE_NoticeCB callback, TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_MCDelDevFence(const int32_t* ids, int count, void* user,
                                     TOLVANE_NoticeCB callback, TOLVANE_HANDLE* handle);
/* An offline task has 100 bytes, a download task 688. */
TOLVANE_EXPORT TOLVANE_MCSetDevOflTask(const void* task, void* user, TOLVANE_NoticeCB callback,
                                       TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_MCSetMulDevOflTask(const void* devices, int deviceCount, int value1,
                                          int value2, void* user, TOLVANE_NoticeCB callback,
                                          TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_MCCopyDevOflTask(const void* devices, int value, int deviceCount,
                                        const char* text, void* user, TOLVANE_NoticeCB callback,
                                        TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_MCDelDevOflTask(const void* devices, int deviceCount, void* user,
                                       TOLVANE_NoticeCB callback, TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_MCAddDevDloadTask(const void* tasks, int count, void* user,
                                         TOLVANE_NoticeCB callback, TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_MCDelDevDloadTask(const int32_t* ids, int count, void* user,
                                         TOLVANE_NoticeCB callback, TOLVANE_HANDLE* handle);
/* Here `data` is no pointer but the new id itself; 0 when the reply is shorter than 4 bytes. */
TOLVANE_EXPORT TOLVANE_CMDAddMapLine(const void* mapLine, void* user, TOLVANE_NoticeCB callback,
                                     TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_MCAddMapMarkerByStr(const char* text1, const char* text2, const char* text3,
                                           void* user, TOLVANE_NoticeCB callback,
                                           TOLVANE_HANDLE* handle);
/* Three sets of records, then items of any length. A reply shorter than its head of 132 bytes, an
 * empty one too, gives no notice and ends in TOLVANE_REQUEST_DONE. Without a callback the reply is
 * not read, and ends in TOLVANE_REQUEST_DONE whatever it holds. */
enum { TOLVANE_BATCH_FIRST_SET = 10001, TOLVANE_BATCH_ITEM = 10004 };
TOLVANE_EXPORT TOLVANE_MCDownBatchData(int unused, void* user, TOLVANE_SizedNoticeCB callback,
                                       TOLVANE_HANDLE* handle);

/* ---- The HTTP command ---------------------------------------------------------------------------
 *
 * One GET, or with a body one POST, to the login's server; each needs a handle of its own. The
 * query text goes as it is, so the host encodes it; one with a line break is not sent. The answer
 * is written to the log. The one callback may also bring an error code of the library. Stop clears
 * the callback and always returns 0. */

enum {
  TOLVANE_HTTP_OK = 0,
  TOLVANE_HTTP_REFUSED = 1, /* another status than 200; without a body: the handle has run before */
  TOLVANE_HTTP_NOT_HTTP = 6
};

typedef void(TOLVANE_CALL* TOLVANE_HttpCB)(int message, const char* body, void* user);

TOLVANE_EXPORT TOLVANE_MNOpenNormalCmd(TOLVANE_HANDLE* handle, const char* unusedName,
                                       const char* query, const char* body);
TOLVANE_EXPORT TOLVANE_MNSetNormalCmdCB(TOLVANE_HANDLE handle, void* user, TOLVANE_HttpCB callback);
TOLVANE_EXPORT TOLVANE_MNStartNormalCmd(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_MNStopNormalCmd(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_MNCloseNormalCmd(TOLVANE_HANDLE handle);

/* ---- Uploads ------------------------------------------------------------------------------------
 *
 * Each handle carries one transfer, which resumes after a lost connection where the server says. */

enum {
  TOLVANE_UPLOAD_FAILED = 1, /* the parameter is the error code */
  TOLVANE_UPLOAD_DONE = 2,
  TOLVANE_UPLOAD_PROGRESS = 3 /* the parameter is in percent */
};

/* Orders that the platform carries out on a device, from files that it holds. */
TOLVANE_EXPORT TOLVANE_ULOpenSetDevCfg(TOLVANE_HANDLE* handle, const char* devIdno, int value,
                                       const char* text);
TOLVANE_EXPORT TOLVANE_ULSetSetDCfgMsgCB(TOLVANE_HANDLE handle, void* user,
                                         TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_ULStartSetDevCfg(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_ULStopSetDevCfg(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_ULCloseSetDevCfg(TOLVANE_HANDLE handle);

TOLVANE_EXPORT TOLVANE_DUOpenDevUpgrade(TOLVANE_HANDLE* handle, const char* devIdno,
                                        const struct _tagDevUpgradeFileInfo* file, int value,
                                        const char* text);
TOLVANE_EXPORT TOLVANE_DUSetDevUpMsgCB(TOLVANE_HANDLE handle, void* user,
                                       TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_DUStartDevUpgrade(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DUStopDevUgprade(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DUCloseDevUpgrade(TOLVANE_HANDLE handle);

TOLVANE_EXPORT TOLVANE_DUOpenDevUploadFile(TOLVANE_HANDLE* handle, const char* devIdno,
                                           int fileValue, const char* fileText, int value,
                                           const char* text);
TOLVANE_EXPORT TOLVANE_DUSetDevUploadFileMsgCB(TOLVANE_HANDLE handle, void* user,
                                               TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_DUStartDevUploadFile(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DUStopDevUploadFile(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_DUCloseDevUploadFile(TOLVANE_HANDLE handle);

/* Local files. A path is in the ANSI code page, or UTF-16 in the W forms. A file that cannot be
 * opened shows only when TOLVANE_ULStartUpload refuses. The MD5 forms read the whole file at once.
 */
TOLVANE_EXPORT TOLVANE_GetDevUpgradeFileInfo(const char* path, struct _tagDevUpgradeFileInfo* file);
TOLVANE_EXPORT TOLVANE_GetDevUpgradeFileInfoW(const TOLVANE_WCHAR* path,
                                              struct _tagDevUpgradeFileInfo* file);
TOLVANE_EXPORT TOLVANE_ULOpenDevUpgradeFile(TOLVANE_HANDLE* handle,
                                            const struct _tagDevUpgradeFileInfo* file,
                                            const char* path);
TOLVANE_EXPORT TOLVANE_ULOpenDevUpgradeFileW(TOLVANE_HANDLE* handle,
                                             const struct _tagDevUpgradeFileInfo* file,
                                             const TOLVANE_WCHAR* path);
TOLVANE_EXPORT TOLVANE_ULOpenDevParamFile(TOLVANE_HANDLE* handle, const char* path);
TOLVANE_EXPORT TOLVANE_ULOpenDevParamFileW(TOLVANE_HANDLE* handle, const TOLVANE_WCHAR* path);
TOLVANE_EXPORT TOLVANE_ULOpenFile2SvrMD5(TOLVANE_HANDLE* handle, const char* path, int value);
TOLVANE_EXPORT TOLVANE_ULOpenFile2SvrMD5W(TOLVANE_HANDLE* handle, const TOLVANE_WCHAR* path,
                                          int value);
/* These two get their file, and its UploadFileInfo, from TOLVANE_ULSetFileInfoMD5Ex. */
TOLVANE_EXPORT TOLVANE_ULOpenFile2SvrMD5Ex(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_ULOpenFile2FtpSvrMD5(TOLVANE_HANDLE* handle);
TOLVANE_EXPORT TOLVANE_ULSetFileInfoMD5Ex(TOLVANE_HANDLE handle, const char* path,
                                          const void* info);
TOLVANE_EXPORT TOLVANE_ULSetFileInfoMD5ExW(TOLVANE_HANDLE handle, const TOLVANE_WCHAR* path,
                                           const void* info);
TOLVANE_EXPORT TOLVANE_ULSetUploadMsgCB(TOLVANE_HANDLE handle, void* user,
                                        TOLVANE_MessageCB callback);
TOLVANE_EXPORT TOLVANE_ULStartUpload(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_ULStopUpload(TOLVANE_HANDLE handle);
TOLVANE_EXPORT TOLVANE_ULCloseUpload(TOLVANE_HANDLE handle);
/* Where the file is stored; zeros and empty texts until the server has said so. */
TOLVANE_EXPORT TOLVANE_ULGetDestFileName(TOLVANE_HANDLE handle, int* serverId, char name[256]);
TOLVANE_EXPORT TOLVANE_ULGetDestFileID(TOLVANE_HANDLE handle, int* fileId);
/* Each text fills at most its buffer, and has no terminator when it fills all of it: a password of
 * 32 characters comes whole. With an FTP upload the server may send the location after
 * TOLVANE_UPLOAD_DONE, and the port reads 0 until it has come; a location that comes with the
 * result is there in that message's callback. For the location, the handle waits after its final
 * message, at most 60 s, until the location comes, the server closes or the handle is stopped. */
TOLVANE_EXPORT TOLVANE_ULGetDestFileFtpInfo(TOLVANE_HANDLE handle, char server[32], int* port,
                                            char userName[32], char password[32], char path[260]);

/* ---- Management commands ------------------------------------------------------------------------
 *
 * Short orders, sent every 10 s up to the retry count and given up 21 s after the last try. They
 * need TOLVANE_MCStartWork, and may be sent from any thread and from their callbacks. A sender
 * returns TOLVANE_ERROR_UNREACHABLE, and nothing follows, while there is no login.
 *
 * Every accepted command ends in one message: to its own callback, else to that of
 * TOLVANE_MCRegMsgCB if its user value is not null. Callbacks run one at a time, on a thread of the
 * library. The host keeps a message, and all it points to, until TOLVANE_MCReleaseMsg. Where a
 * handle is asked for (`handle` may be null), it must be released too, which also detaches the
 * command's own callback. TOLVANE_MCStopWork voids all messages and handles, and must not be called
 * from a callback; until then the library stays loaded.
 *
 * Every callback, a command's own or that of TOLVANE_MCRegMsgCB, runs under the manager's lock,
 * which the senders, TOLVANE_MCStartWork, TOLVANE_MCRegMsgCB, TOLVANE_MCReleaseMsg and
 * TOLVANE_MCReleaseHandle take too, and TOLVANE_MCStopWork waits for a running callback to end:
 * these calls wait while a callback runs on another thread. A callback may still make them itself,
 * all but TOLVANE_MCStopWork, but must not wait for a thread that may be making one: for instance,
 * stop or close a handle whose callbacks send or release commands, or take a lock that a host
 * thread holds around such a call.
 *
 * Each comment gives the command's type, then its parameters; "&" marks an address. A reply block
 * stays zero unless a reply of just its size came. The blocks are in records/command_blocks.h. */

struct _tagMngCmdMsg {
  int32_t nCmdType;
  int32_t nResult; /* the server's, or TOLVANE_ERROR_UNREACHABLE after a time-out */
  intptr_t nParam1, nParam2, nParam3, nParam4, nParam5, nParam6;
  TOLVANE_HANDLE hCmd;
};

typedef void(TOLVANE_CALL* TOLVANE_CommandCB)(struct _tagMngCmdMsg* message, void* user);

TOLVANE_EXPORT TOLVANE_MCStartWork(void);
TOLVANE_EXPORT TOLVANE_MCStopWork(void);
TOLVANE_EXPORT TOLVANE_MCRegMsgCB(void* user, TOLVANE_CommandCB callback);
/* Both return 0, also for null. */
TOLVANE_EXPORT TOLVANE_MCReleaseMsg(struct _tagMngCmdMsg* message);
TOLVANE_EXPORT TOLVANE_MCReleaseHandle(TOLVANE_HANDLE handle);

/* 1: &IDNO, n, &number, &text */
TOLVANE_EXPORT TOLVANE_MCSendSMS(const char* devIdno, int n, const char* number, const char* text);
TOLVANE_EXPORT TOLVANE_MCSendSMSEx(const char* devIdno, int n, const char* number,
                                   const char* text);
/* 2: &IDNO, &text. 255 characters are sent, or 1,023 by the More forms. */
TOLVANE_EXPORT TOLVANE_MCSendText(const char* devIdno, const char* text, void* user,
                                  TOLVANE_CommandCB callback);
TOLVANE_EXPORT TOLVANE_MCSendTextEx(const char* devIdno, const char* text, void* user,
                                    TOLVANE_CommandCB callback);
TOLVANE_EXPORT TOLVANE_MCSendTextMoreEx(const char* devIdno, const char* text, void* user,
                                        TOLVANE_CommandCB callback);
TOLVANE_EXPORT TOLVANE_MCSendTextMoreEx2(const char* devIdno, const char* text, int word1,
                                         int word2, void* user, TOLVANE_CommandCB callback);
/* 3: &IDNO, a, b, c */
TOLVANE_EXPORT TOLVANE_MCSendPtz(const char* devIdno, int a, int b, int c, int d, void* user,
                                 TOLVANE_CommandCB callback);
/* 4: &IDNO, control, &parameter, &password digest */
TOLVANE_EXPORT TOLVANE_MCSendCtrl(const char* devIdno, int control, const char* parameter,
                                  const char* password);
/* 5: &IDNO, &reply DeviceStatusBlock */
TOLVANE_EXPORT TOLVANE_MCReadDevStatus(const char* devIdno, void* user, TOLVANE_CommandCB callback);
/* 6: &old password, &new password. Sent once. */
TOLVANE_EXPORT TOLVANE_MCChangeUsrPwd(const char* oldPassword, const char* newPassword, void* user,
                                      TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 7: &IDNO, a, b, c, d */
TOLVANE_EXPORT TOLVANE_MCSetGpsInterval(const char* devIdno, int a, int b, int c, int d);
/* 8: &user name, &password digest */
TOLVANE_EXPORT TOLVANE_MCCheckCtrlUsr(const char* userName, const char* password);
/* 9: n, &reply MotionParamBlock */
TOLVANE_EXPORT TOLVANE_MCReadMotionParam(const char* devIdno, int n, void* user,
                                         TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 10: n, &MotionParamBlock */
TOLVANE_EXPORT TOLVANE_MCSetMotionParam(const char* devIdno, int n, const void* block, void* user,
                                        TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 11: &reply NetFlowBlock */
TOLVANE_EXPORT TOLVANE_MCReadNetFlowStatistics(const char* devIdno, void* user,
                                               TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 12: &NetFlowBlock */
TOLVANE_EXPORT TOLVANE_MCSetNetFlowParam(const char* devIdno, const void* block, void* user,
                                         TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 13: &IDNO */
TOLVANE_EXPORT TOLVANE_MCClearNetFlowStatistics(const char* devIdno, void* user,
                                                TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 14: n */
TOLVANE_EXPORT TOLVANE_MCAdjustNetFlowStatistics(const char* devIdno, int n, void* user,
                                                 TOLVANE_CommandCB callback,
                                                 TOLVANE_HANDLE* handle);
/* 15: &types, count. Sent once. More than 717 types are refused with 1. */
TOLVANE_EXPORT TOLVANE_MCSetUsrAlarmShield(const int32_t* types, int count, void* user,
                                           TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 16: &_tagGPSMapMarker, new id */
TOLVANE_EXPORT TOLVANE_MCAddMapMarker(const void* marker, void* user, TOLVANE_CommandCB callback,
                                      TOLVANE_HANDLE* handle);
/* 17: id */
TOLVANE_EXPORT TOLVANE_MCDelMapMarker(int id, void* user, TOLVANE_CommandCB callback,
                                      TOLVANE_HANDLE* handle);
/* 18: &DispatchCommandBlock */
TOLVANE_EXPORT TOLVANE_MCSendDispatchCommand(const char* devIdno, const void* block, void* user,
                                             TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 19: &MarkerInfoBlock, new id */
TOLVANE_EXPORT TOLVANE_MCAddMapMarkerInfo(const void* block, void* user, TOLVANE_CommandCB callback,
                                          TOLVANE_HANDLE* handle);
/* 20: &_tagUserMapConfig. Sent once. */
TOLVANE_EXPORT TOLVANE_MCSetUsrMapConfig(const void* config, void* user, TOLVANE_CommandCB callback,
                                         TOLVANE_HANDLE* handle);
/* 24: &TransparentPortData. At most 256 bytes are sent. */
TOLVANE_EXPORT TOLVANE_MCTransparentPortData(const char* devIdno, int n, const void* data,
                                             int length, void* user, TOLVANE_CommandCB callback,
                                             TOLVANE_HANDLE* handle);
/* 25: &reply TransparentConfigBlock */
TOLVANE_EXPORT TOLVANE_MCTransparentConfig(const char* devIdno, int n, const void* block,
                                           void* user, TOLVANE_CommandCB callback,
                                           TOLVANE_HANDLE* handle);
/* 25: &reply TransparentConfigExBlock. Goes over TCP. */
TOLVANE_EXPORT TOLVANE_MCTransparentConfigEx(const char* devIdno, int n, const void* block,
                                             void* user, TOLVANE_CommandCB callback,
                                             TOLVANE_HANDLE* handle);
/* 26: &preset, an int32_t */
TOLVANE_EXPORT TOLVANE_MCFreePresetGet(const char* devIdno, int n, void* user,
                                       TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 27: &IDNO. The block is a VideoColor. */
TOLVANE_EXPORT TOLVANE_MCSetVideoColor(const char* devIdno, int n, const void* block, void* user,
                                       TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 28: &reply VideoColor */
TOLVANE_EXPORT TOLVANE_MCGetVideoColor(const char* devIdno, int n, void* user,
                                       TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 28: &reply SnapshotBlock */
TOLVANE_EXPORT TOLVANE_MCGetLastestSnapshot(const char* devIdno, int n, void* user,
                                            TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 29: &IDNO. The block is a FixedPosition. */
TOLVANE_EXPORT TOLVANE_MCSetDevFixGPS(const void* block, void* user, TOLVANE_CommandCB callback,
                                      TOLVANE_HANDLE* handle);
/* 31: &"". The block is an AlarmHandlingBlock. */
TOLVANE_EXPORT TOLVANE_MCSetDevHandleAlarm(const void* block, void* user,
                                           TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 32: &"". The block is a Platform809AckBlock. */
TOLVANE_EXPORT TOLVANE_MCAck809Platform(const void* block, void* user, TOLVANE_CommandCB callback,
                                        TOLVANE_HANDLE* handle);
/* 33: &"". The block is a Business809Block. */
TOLVANE_EXPORT TOLVANE_MCJT809Business(const void* block, void* user, TOLVANE_CommandCB callback,
                                       TOLVANE_HANDLE* handle);
/* 34: &"", &text */
TOLVANE_EXPORT TOLVANE_MCSendUserText(int n, const char* text, int word1, int word2, void* user,
                                      TOLVANE_CommandCB callback, TOLVANE_HANDLE* handle);
/* 35: &IDNO, &FtpTaskBlock */
TOLVANE_EXPORT TOLVANE_MCSendFtpTaskCtrl(const char* devIdno, int unused, const void* block,
                                         void* user, TOLVANE_CommandCB callback,
                                         TOLVANE_HANDLE* handle);
/* 36: &IDNO, &alarm, &AlarmHandlingBlock */
TOLVANE_EXPORT TOLVANE_MCCreateClientAlarm(const struct _GPSVehicleAlarm* alarm, const void* block,
                                           void* user, TOLVANE_CommandCB callback,
                                           TOLVANE_HANDLE* handle);

#ifdef __cplusplus
}
#endif
