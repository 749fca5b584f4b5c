/* sirelle: the library behind the alarm plug-in. This header is its manual; it is plain C.
 *
 * It knows which alarms exist, what each is called and how it is described, what the host is to do
 * about it, and which of two to keep. It lives in plugin/alarm below the host, beside its own
 * folder of language files, and reads the settings, the fleet and the markers from merova.
 *
 * A run: set merova up (settings, language, server mode, alarm shield), load this library, call
 * PA_SetModule, PA_SetLangPath and PA_Initialize, use the rest, and unload it before merova.
 *
 * Alarm types. Most alarms are a pair: a start type, raised when a condition begins, and an end
 * type. The catalogue holds one row for each alarm, which is found by either type.
 *
 * Results. 0 is success and 1 refusal or failure, unless a comment says otherwise. A text that does
 * not fit is cut, and is always terminated.
 *
 * Threads. The library has no thread and no lock: call it from one thread at a time. A callback
 * runs inside the call that was given it and must not call PA_Initialize; its item lives only until
 * it returns. */
#pragma once

#include "platform/export.h"
#include "records/alarm_action.h"
#include "records/alarm_items.h"
#include "records/vehicle_alarm.h"

#define SIRELLE_CALL PLATFORM_STDCALL
#ifdef SIRELLE_BUILDING
#define SIRELLE_EXPORT PLATFORM_LISTED_EXPORT int SIRELLE_CALL
#else
#define SIRELLE_EXPORT int SIRELLE_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef PLATFORM_WCHAR SIRELLE_WCHAR; /* UTF-16 */

/* ---- The library ---------------------------------------------------------------------------- */

/* Tells the library its own handle, as LoadLibrary or dlopen returned it. */
SIRELLE_EXPORT PA_SetModule(void* module);
/* Takes all further texts from the file `name` in the folder "language" beside the library, or from
 * "english" there when it has no such file. May be called again at any time; only the name of type
 * 249, which is merova's, waits for the next PA_Initialize. 1 without a module. */
SIRELLE_EXPORT PA_SetLangPath(const SIRELLE_WCHAR* name);
/* Builds the catalogue, which is empty until then. Left out are the alarms that the installation's
 * black list hides, those that need a setting which is off, and on a server for people only all
 * that concern vehicles. Call it again when one of these has changed. */
SIRELLE_EXPORT PA_Initialize(void);
/* These two do nothing. The catalogue lasts until the library is unloaded. */
SIRELLE_EXPORT PA_UnInitialize(void);
SIRELLE_EXPORT PA_SendMsg(int message, int first, int second);

/* ---- An incoming alarm ---------------------------------------------------------------------- */

/* 1 when the catalogue has the alarm's type; 0 when it has not, and for null. */
SIRELLE_EXPORT PA_IsShowAlarm(const struct GPSVehicleAlarmBody* body);

/* Writes the alarm's name, and its description: a line of details, empty for many types. Any type
 * gets a name, which shows its number when there are no words for it.
 *
 * `deviceId` is the id of the device that raised it; channels, inputs and sensors are named as that
 * device's vehicle names them. Set `name->endFlag` before the call. `length` is the size of
 * `description` in characters; when that is null or has no room, only the name is written.
 * 1, with nothing written, when `body` or `name` is null. */
SIRELLE_EXPORT PA_FormatAlarmString(const struct GPSVehicleAlarmBody* body, int deviceId,
                                    struct AlarmTypeText* name, SIRELLE_WCHAR* description,
                                    int length);

/* The handling classes. An alarm gets the first that applies; what follows is up to the host. */
enum {
  SIRELLE_HANDLE_TERMINAL = 1,       /* types 17 and 67 */
  SIRELLE_HANDLE_NOTICE_1 = 2,       /* type 127 */
  SIRELLE_HANDLE_NOTICE_2 = 3,       /* type 129 */
  SIRELLE_HANDLE_RESTRICTED = 4,     /* types 18 and 68 with variant bit 0 */
  SIRELLE_HANDLE_UNIFORM = 8,        /* any type with variant bit 13, but without bit 0 */
  SIRELLE_HANDLE_SHIELDED = 0,       /* the user's alarm shield has the type */
  SIRELLE_HANDLE_REPORT = 17,        /* types 137 and 636 */
  SIRELLE_HANDLE_CATALOGUED = 9,     /* the catalogue has the type */
  SIRELLE_HANDLE_SHOW_PICTURE = 12,  /* type 130 while pictures are set to open by themselves */
  SIRELLE_HANDLE_STORAGE_SPACE = 13, /* type 162 */
  SIRELLE_HANDLE_OTHER = 14          /* all the rest, and null */
};
/* Returns the alarm's handling class. */
SIRELLE_EXPORT PA_GetAlarmHandle(const struct _GPSVehicleAlarm* alarm);

/* Points `kept` at the one of two alarms to keep: the first, unless it is null or of type 14, 16 or
 * 213 and there is a second. 1, with nothing written, when both are null or `kept` is. */
SIRELLE_EXPORT PA_AnalyMultiAlarm(const struct _GPSVehicleAlarm* first,
                                  const struct _GPSVehicleAlarm* second,
                                  const struct _GPSVehicleAlarm** kept);

/* ---- Lists of alarms -------------------------------------------------------------------------
 *
 * Both run in the order of the start types. Their callbacks take the user value at opposite ends.
 */

typedef void(SIRELLE_CALL* SIRELLE_SHIELD_CB)(const struct AlarmShieldItem* item, void* user);
typedef void(SIRELLE_CALL* SIRELLE_LINK_CB)(void* user, const struct AlarmLinkInfoItem* item);

/* Lists every row of the catalogue, the nameless ones included. 0 for a null callback too. */
SIRELLE_EXPORT PA_GetAlarmShield(void* user, SIRELLE_SHIELD_CB callback);
/* 1 when the catalogue has the start or end type, and then fills `item` unless that is null;
 * else 0. */
SIRELLE_EXPORT PA_FindAlarmShield(int type, struct AlarmShieldItem* item);

/* Lists the named alarms that a vehicle can be given actions for. Its inputs carry its own names,
 * as in "IO_1(Door)", and a person's terminal is offered only the alarms of people. An id that no
 * vehicle has gives the list for the default actions, which lacks reports and disk states.
 * 1 for a null callback. */
SIRELLE_EXPORT PA_GetAlarmLinkInfo(int vehicleId, void* user, SIRELLE_LINK_CB callback);

/* ---- Actions ---------------------------------------------------------------------------------
 *
 * What the host does about an alarm, for one vehicle or by default. Actions are kept in merova's
 * database of the login, which must be open. They are looked up by the start type but stored with
 * the type that they carry, so store them with the start type.
 *
 * A null record or array gives 1, and so does an action that the database did not store. A type
 * that the catalogue lacks is refused. */

/* Set `vehicleId` and `alarmType`, and zero the rest: stored flags are added to those given. Loads
 * the vehicle's action, else the default action, else a built-in one that does nothing, all day.
 * `alarmType` becomes the start type, and `vehicleId` -1 unless the vehicle has its own. */
SIRELLE_EXPORT PA_GetDevAction(struct _tagAlarmBaseAction* action);
/* The same for the default action. A negative type is refused. */
SIRELLE_EXPORT PA_GetDefultAction(struct _tagAlarmBaseAction* action);
/* Stores the actions, several in one transaction that is over when it returns. Only the first one's
 * type is checked: when the catalogue lacks it, or `count` is not positive, nothing is stored and
 * the result is still 0. */
SIRELLE_EXPORT PA_SetDevAction(int count, const struct _tagAlarmBaseAction* actions);
/* Stores the default action of a type, whatever `vehicleId` says. */
SIRELLE_EXPORT PA_SetDefultAction(const struct _tagAlarmBaseAction* action);
/* Stores one vehicle's action. A negative `vehicleId` is refused. */
SIRELLE_EXPORT PA_UpdateAction(const struct _tagAlarmBaseAction* action);
/* The path is kept, but no file is read or written there. */
SIRELLE_EXPORT PA_SetAlarmActionFilePath(const SIRELLE_WCHAR* path);

#ifdef __cplusplus
}
#endif
