// The control program's file calls on POSIX: open with share modes, read, write, size, close.
#pragma once

#include "platform/os/DosError.h"

#include <cstddef>
#include <cstdint>
#include <string>

using ULONG = unsigned long;
using HFILE = int;

// Open flags: what to do when the file exists (low nibble) and when it is new (high nibble).
inline constexpr ULONG OPEN_ACTION_FAIL_IF_EXISTS = 0x0000;
inline constexpr ULONG OPEN_ACTION_OPEN_IF_EXISTS = 0x0001;
inline constexpr ULONG OPEN_ACTION_REPLACE_IF_EXISTS = 0x0002;
inline constexpr ULONG OPEN_ACTION_FAIL_IF_NEW = 0x0000;
inline constexpr ULONG OPEN_ACTION_CREATE_IF_NEW = 0x0010;

// Open mode: access (low bits) and what others are denied (share bits).
inline constexpr ULONG OPEN_ACCESS_READONLY = 0x0000;
inline constexpr ULONG OPEN_ACCESS_WRITEONLY = 0x0001;
inline constexpr ULONG OPEN_ACCESS_READWRITE = 0x0002;
inline constexpr ULONG OPEN_SHARE_DENYREADWRITE = 0x0010;
inline constexpr ULONG OPEN_SHARE_DENYWRITE = 0x0020;
inline constexpr ULONG OPEN_SHARE_DENYREAD = 0x0030;
inline constexpr ULONG OPEN_SHARE_DENYNONE = 0x0040;

// Actions reported by DosOpen.
inline constexpr ULONG FILE_EXISTED = 1;
inline constexpr ULONG FILE_CREATED = 2;
inline constexpr ULONG FILE_TRUNCATED = 3;

// File attributes.
inline constexpr ULONG FILE_NORMAL = 0x0000;
inline constexpr ULONG FILE_READONLY = 0x0001;
inline constexpr ULONG FILE_DIRECTORY = 0x0010;

inline constexpr ULONG FIL_STANDARD = 1;

// The standard information of a file.
struct FILESTATUS3 {
    std::int64_t LastWrite = 0; // seconds since the epoch
    std::uint64_t cbFile = 0;
    std::uint64_t cbFileAlloc = 0;
    ULONG attrFile = 0;
};

// Opens or creates Name. Share modes are non-blocking advisory locks: deny-read-write takes
// an exclusive lock, deny-write a shared one; a conflict gives ERROR_SHARING_VIOLATION.
// Opening a read-only file (no write bit, or a read-only mount) for writing gives
// ERROR_ACCESS_DENIED even for root. A missing file with "fail if new" gives
// ERROR_OPEN_FAILED, a missing folder ERROR_PATH_NOT_FOUND.
APIRET DosOpen(const std::string& Name, HFILE* File, ULONG* Action, std::uint64_t InitialSize,
               ULONG Attribute, ULONG OpenFlags, ULONG OpenMode);

// Reads up to Count bytes; Actual is short only at the end of the file.
APIRET DosRead(HFILE File, void* Buffer, std::size_t Count, std::size_t* Actual);

// Writes Count bytes; Actual is short only when an error stopped the writing.
APIRET DosWrite(HFILE File, const void* Buffer, std::size_t Count, std::size_t* Actual);

// Cuts or extends the file to Size bytes.
APIRET DosSetFileSize(HFILE File, std::uint64_t Size);

// Fills Info (level FIL_STANDARD only) for an open file.
APIRET DosQueryFileInfo(HFILE File, ULONG Level, FILESTATUS3* Info);

// Fills Info (level FIL_STANDARD only) for a file name; a missing file gives
// ERROR_FILE_NOT_FOUND.
APIRET DosQueryPathInfo(const std::string& Name, ULONG Level, FILESTATUS3* Info);

// Closes the file and drops its share lock.
APIRET DosClose(HFILE File);
