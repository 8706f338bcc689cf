// The control program's file calls on POSIX: open with share modes, read, write, size, close.
#include "platform/os/DosFile.h"

#include "platform/core/FileNames.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Carries out the control program's file calls on POSIX descriptors; an HFILE is the descriptor
// itself. DosOpen stats the name, lets OpenExisting or CreateNew open it, then takes the share
// lock and only afterwards sets the size, so a file locked against this open keeps its content.
// Failures go through DosFail, which keeps the errno for DosErrorText; some paths call it just for
// that and return a more specific code.
constexpr ULONG AccessMask = 0x0007;
// Share modes are numbers in this field, not single flags: deny-read (0x30) contains the bits of
// both 0x10 and 0x20, so compare the whole masked value.
constexpr ULONG ShareMask = 0x0070;

bool WantsWrite(ULONG openMode) {
    ULONG access = openMode & AccessMask;
    return access == OPEN_ACCESS_WRITEONLY || access == OPEN_ACCESS_READWRITE;
}

int AccessFlags(ULONG openMode) {
    switch (openMode & AccessMask) {
    case OPEN_ACCESS_WRITEONLY:
        return O_WRONLY;
    case OPEN_ACCESS_READWRITE:
        return O_RDWR;
    // An access value outside the known three, such as 3, also opens read-only, which agrees with
    // WantsWrite giving false for it.
    default:
        return O_RDONLY;
    }
}

bool OnReadOnlyMount(const std::string& name) {
    struct statvfs fs {};
    return statvfs(name.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0;
}

// 0222 covers the write bits of owner, group and others, and one of them is enough: 0444 counts as
// read-only, 0644 does not. Who is asking plays no part.
bool HasReadOnlyAttribute(const struct stat& st, const std::string& name) {
    return (st.st_mode & 0222) == 0 || OnReadOnlyMount(name);
}

bool ParentExists(const std::string& name) {
    const std::string parent = ExtractFilePath(name);
    // A name without a folder part lies in the current directory, which is taken to exist.
    if (parent.empty()) {
        return true;
    }
    struct stat st {};
    return stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

APIRET MissingFileCode(const std::string& name) {
    DosFail(ENOENT);
    return ParentExists(name) ? ERROR_OPEN_FAILED : ERROR_PATH_NOT_FOUND;
}

// Modes other than the two below take no lock, so such an open is not held back by another
// opener's lock either.
APIRET TakeShareLock(int fd, ULONG openMode) {
    int how = 0;
    switch (openMode & ShareMask) {
    case OPEN_SHARE_DENYREADWRITE:
        how = LOCK_EX;
        break;
    case OPEN_SHARE_DENYWRITE:
        how = LOCK_SH;
        break;
    default:
        return NO_ERROR;
    }
    // LOCK_NB makes a conflict fail at once instead of waiting; only an interruption by a signal
    // is tried again.
    while (flock(fd, how | LOCK_NB) != 0) {
        if (errno != EINTR) {
            return DosFail(errno);
        }
    }
    return NO_ERROR;
}

void FillStatus(const struct stat& st, const std::string& name, FILESTATUS3* info) {
    info->LastWrite = st.st_mtime;
    info->cbFile = static_cast<std::uint64_t>(st.st_size);
    // st_blocks counts units of 512 bytes whatever the file system's block size: 8 blocks give
    // 4096. A sparse file can have less allocated than cbFile.
    info->cbFileAlloc = static_cast<std::uint64_t>(st.st_blocks) * 512;
    info->attrFile = FILE_NORMAL;
    if (S_ISDIR(st.st_mode)) {
        info->attrFile |= FILE_DIRECTORY;
    }
    if (HasReadOnlyAttribute(st, name)) {
        info->attrFile |= FILE_READONLY;
    }
}

APIRET OpenExisting(const std::string& name, const struct stat& st, ULONG openFlags, ULONG openMode,
                    int* fd, ULONG* action) {
    ULONG ifExists = openFlags & 0x000F;
    if (ifExists == OPEN_ACTION_FAIL_IF_EXISTS) {
        return DosFail(EEXIST);
    }
    bool replace = ifExists == OPEN_ACTION_REPLACE_IF_EXISTS;
    if (S_ISDIR(st.st_mode)) {
        return DosFail(EISDIR);
    }
    // Replacing counts as writing whatever the access mode. The test comes before open because
    // open itself would let root past missing write bits.
    if ((WantsWrite(openMode) || replace) && HasReadOnlyAttribute(st, name)) {
        return DosFail(EACCES);
    }
    // O_NONBLOCK keeps the open of a pipe from waiting for its other end; DosOpen clears it later.
    // O_TRUNC is left out because the share lock is not yet held.
    int flags = AccessFlags(openMode) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    *fd = open(name.c_str(), flags);
    if (*fd < 0) {
        return DosFail(errno);
    }
    *action = replace ? FILE_TRUNCATED : FILE_EXISTED;
    return NO_ERROR;
}

APIRET CreateNew(const std::string& name, ULONG attribute, ULONG openFlags, ULONG openMode, int* fd,
                 ULONG* action) {
    if ((openFlags & 0x00F0) != OPEN_ACTION_CREATE_IF_NEW) {
        return MissingFileCode(name);
    }
    mode_t mode = (attribute & FILE_READONLY) != 0 ? 0444 : 0666;
    // O_EXCL makes the open fail with EEXIST if someone created the name after DosOpen's stat, so
    // FILE_CREATED is reported only for a file made here.
    int flags = AccessFlags(openMode) | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY;
    *fd = open(name.c_str(), flags, mode);
    if (*fd < 0) {
        // With O_CREAT, ENOENT points to a missing folder rather than a missing file, hence the
        // path code.
        if (errno == ENOENT) {
            DosFail(ENOENT);
            return ERROR_PATH_NOT_FOUND;
        }
        return DosFail(errno);
    }
    *action = FILE_CREATED;
    return NO_ERROR;
}

} // namespace

APIRET DosOpen(const std::string& Name, HFILE* File, ULONG* Action, std::uint64_t InitialSize,
               ULONG Attribute, ULONG OpenFlags, ULONG OpenMode) {
    *File = -1;
    *Action = 0;
    struct stat st {};
    int fd = -1;
    APIRET rc = NO_ERROR;
    if (stat(Name.c_str(), &st) == 0) {
        rc = OpenExisting(Name, st, OpenFlags, OpenMode, &fd, Action);
    } else if (errno == ENOENT) {
        rc = CreateNew(Name, Attribute, OpenFlags, OpenMode, &fd, Action);
    } else {
        rc = DosFail(errno);
    }
    if (rc != NO_ERROR) {
        return rc;
    }
    rc = TakeShareLock(fd, OpenMode);
    // InitialSize applies only to replaced or new files; one opened as it stands keeps its size.
    if (rc == NO_ERROR && (*Action == FILE_TRUNCATED || *Action == FILE_CREATED)) {
        rc = DosSetFileSize(fd, InitialSize);
    }
    if (rc != NO_ERROR) {
        close(fd);
        return rc;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    *File = fd;
    return NO_ERROR;
}

APIRET DosRead(HFILE File, void* Buffer, std::size_t Count, std::size_t* Actual) {
    *Actual = 0;
    auto* p = static_cast<char*>(Buffer);
    // One read may return less than asked: with Count 10 and a first result of 4, the next asks
    // for 6 at p + 4. On an error, Actual still holds what arrived before.
    while (*Actual < Count) {
        ssize_t n = read(File, p + *Actual, Count - *Actual);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return DosFail(errno);
        }
        if (n == 0) {
            break;
        }
        *Actual += static_cast<std::size_t>(n);
    }
    return NO_ERROR;
}

APIRET DosWrite(HFILE File, const void* Buffer, std::size_t Count, std::size_t* Actual) {
    *Actual = 0;
    const auto* p = static_cast<const char*>(Buffer);
    while (*Actual < Count) {
        ssize_t n = write(File, p + *Actual, Count - *Actual);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return DosFail(errno);
        }
        // Without this, a write that accepts nothing would repeat forever.
        if (n == 0) {
            return DosFail(EIO);
        }
        *Actual += static_cast<std::size_t>(n);
    }
    return NO_ERROR;
}

APIRET DosSetFileSize(HFILE File, std::uint64_t Size) {
    while (ftruncate(File, static_cast<off_t>(Size)) != 0) {
        if (errno != EINTR) {
            return DosFail(errno);
        }
    }
    return NO_ERROR;
}

APIRET DosQueryFileInfo(HFILE File, ULONG Level, FILESTATUS3* Info) {
    if (Level != FIL_STANDARD) {
        DosFail(EINVAL);
        return ERROR_INVALID_LEVEL;
    }
    struct stat st {};
    if (fstat(File, &st) != 0) {
        return DosFail(errno);
    }
    // The descriptor's /proc entry serves as the name for the mount test, so no file name has to
    // be kept.
    FillStatus(st, "/proc/self/fd/" + std::to_string(File), Info);
    return NO_ERROR;
}

APIRET DosQueryPathInfo(const std::string& Name, ULONG Level, FILESTATUS3* Info) {
    if (Level != FIL_STANDARD) {
        DosFail(EINVAL);
        return ERROR_INVALID_LEVEL;
    }
    struct stat st {};
    if (stat(Name.c_str(), &st) != 0) {
        return DosFail(errno);
    }
    FillStatus(st, Name, Info);
    return NO_ERROR;
}

APIRET DosClose(HFILE File) {
    // On Linux the descriptor is already released when close reports EINTR, so this counts as
    // closed; a second close could hit a reused number.
    if (close(File) != 0 && errno != EINTR) {
        return DosFail(errno);
    }
    return NO_ERROR;
}
