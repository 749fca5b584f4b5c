// The Win32 kernel calls that we use, on Linux. Include platform/win32.h, not this.
//
// Paths are written with backslashes and translated at the system call (native_path.h). Security
// attributes, object names, templates and overlapped I/O are not supported: those parameters take
// only null.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <cstdio>
#include <ctime>

#include "platform/posix/types.h"

// Locks, events and threads

using CRITICAL_SECTION = pthread_mutex_t;
void InitializeCriticalSection(CRITICAL_SECTION* section);
inline void DeleteCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_destroy(section); }
inline void EnterCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_lock(section); }
inline void LeaveCriticalSection(CRITICAL_SECTION* section) { pthread_mutex_unlock(section); }

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID);

HANDLE CreateEventW(std::nullptr_t security, BOOL manualReset, BOOL signalled, std::nullptr_t name);
#define CreateEvent CreateEventW
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
HANDLE CreateThread(std::nullptr_t security, size_t stackSize, LPTHREAD_START_ROUTINE routine,
                    LPVOID argument, DWORD flags, std::nullptr_t threadId);
// A thread cannot be ended by force here: this waits until it returns.
BOOL TerminateThread(HANDLE thread, DWORD exitCode);
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
BOOL CloseHandle(HANDLE object);

// Time. The clocks themselves are in platform/clock.h.

struct SYSTEMTIME {
  WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};
struct FILETIME {
  DWORD dwLowDateTime, dwHighDateTime;
};

BOOL SystemTimeToFileTime(const SYSTEMTIME* time, FILETIME* fileTime);
BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* time);
BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local);
BOOL FileTimeToDosDateTime(const FILETIME* fileTime, WORD* date, WORD* time);

using __time64_t = int64_t;
int _localtime64_s(std::tm* calendar, const __time64_t* seconds);
__time64_t _mktime64(std::tm* calendar);

// Files and folders

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(-1))
inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;
inline constexpr DWORD FILE_SHARE_READ = 1;
inline constexpr DWORD FILE_SHARE_WRITE = 2;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;
inline constexpr DWORD FILE_BEGIN = 0;
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

struct LARGE_INTEGER {
  LONGLONG QuadPart;
};

template <class Char>
struct BasicFindData {
  DWORD dwFileAttributes;
  FILETIME ftLastWriteTime;
  Char cFileName[MAX_PATH];
};
using WIN32_FIND_DATAW = BasicFindData<WCHAR>;
using WIN32_FIND_DATAA = BasicFindData<char>;

// Of the sharing rules one is kept: an open file cannot be deleted. A file without write
// permission is read-only for root too.
HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, std::nullptr_t security,
                   DWORD disposition, DWORD attributes, std::nullptr_t templateFile);
BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* done, std::nullptr_t overlapped);
BOOL WriteFile(HANDLE file, const void* data, DWORD size, DWORD* done, std::nullptr_t overlapped);
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, std::nullptr_t position, DWORD origin);
BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size);
DWORD GetFileAttributesW(LPCWSTR path);
BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes);
BOOL CreateDirectoryW(LPCWSTR path, std::nullptr_t security);
BOOL RemoveDirectoryW(LPCWSTR path);
BOOL DeleteFileW(LPCWSTR path);
BOOL MoveFileW(LPCWSTR from, LPCWSTR to);
BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists);
// Lists in the order of the names, ignoring case, as NTFS does.
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* entry);
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* entry);
BOOL FindClose(HANDLE search);
DWORD GetFullPathNameW(LPCWSTR path, DWORD size, LPWSTR buffer, std::nullptr_t filePart);
DWORD GetLongPathNameW(LPCWSTR path, LPWSTR buffer, DWORD size);
DWORD GetTempPathW(DWORD size, LPWSTR buffer);
// Always picks the number itself and creates the file. The buffer has MAX_PATH characters.
UINT GetTempFileNameW(LPCWSTR folder, LPCWSTR prefix, UINT unique, LPWSTR buffer);

// Modules

inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 2;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 4;
using FARPROC = void (*)();

HMODULE GetModuleHandleW(std::nullptr_t name);
// Finds a module only by an address inside it.
BOOL GetModuleHandleExW(DWORD flags, LPCWSTR address, HMODULE* module);
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);
HMODULE LoadLibraryW(LPCWSTR path);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);
// Ends the calling thread, and lets the module go once the thread has left all code of its own.
[[noreturn]] void FreeLibraryAndExitThread(HMODULE module, DWORD exitCode);

// Code pages. The ANSI code page is 936.

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, LPWSTR buffer,
                        int size);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, LPSTR buffer,
                        int size, std::nullptr_t defaultChar, std::nullptr_t usedDefault);

// INI files, in the ANSI code page or in UTF-16LE with a byte order mark. Sections and keys cannot
// be listed by passing null to a read.

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR fallback, LPWSTR buffer,
                               DWORD size, LPCWSTR path);
UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, int fallback, LPCWSTR path);
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR path);

// Diagnostics

// See platform/debug_output.h.
void OutputDebugStringA(LPCSTR text);
// The value of errno.
DWORD GetLastError();

// The 8-bit forms, for texts in the ANSI code page

DWORD GetFileAttributesA(LPCSTR path);
BOOL DeleteFileA(LPCSTR path);
BOOL MoveFileA(LPCSTR from, LPCSTR to);
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* entry);
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* entry);
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer,
                               DWORD size, LPCSTR path);
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, int fallback, LPCSTR path);

#define WIN32_FIND_DATA PLATFORM_TEXT_CALL(WIN32_FIND_DATA)
#define GetFileAttributes PLATFORM_TEXT_CALL(GetFileAttributes)
#define DeleteFile PLATFORM_TEXT_CALL(DeleteFile)
#define MoveFile PLATFORM_TEXT_CALL(MoveFile)
#define FindFirstFile PLATFORM_TEXT_CALL(FindFirstFile)
#define FindNextFile PLATFORM_TEXT_CALL(FindNextFile)
#define GetPrivateProfileString PLATFORM_TEXT_CALL(GetPrivateProfileString)
#define GetPrivateProfileInt PLATFORM_TEXT_CALL(GetPrivateProfileInt)
