// The control program's return codes and their mapping from POSIX errors.
#include "platform/os/DosError.h"

#include <cerrno>
#include <cstring>

namespace {

// Translates errno values into return codes, and codes back into readable text. Several errno
// values share one code, so DosFail remembers the original errno with its code, per thread.
// DosErrorText uses that errno when asked about the same code on the same thread; otherwise
// UsualErrno picks a typical one.
struct TLastFailure {
    APIRET Code = NO_ERROR;
    int Errno = 0;
};

thread_local TLastFailure LastFailure;

// Not an exact inverse of DosErrorFromErrno: ENOTDIR becomes ERROR_PATH_NOT_FOUND, which comes
// back as ENOENT. Codes without a case, ERROR_GEN_FAILURE among them, read as EIO.
int UsualErrno(APIRET code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_OPEN_FAILED:
        return ENOENT;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_NOT_ENOUGH_MEMORY:
        return ENOMEM;
    case ERROR_SHARING_VIOLATION:
        return EBUSY;
    case ERROR_FILE_EXISTS:
        return EEXIST;
    case ERROR_INVALID_PARAMETER:
    case ERROR_INVALID_LEVEL:
        return EINVAL;
    case ERROR_DISK_FULL:
        return ENOSPC;
    case ERROR_BAD_EXE_FORMAT:
        return ENOEXEC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return EIO;
    }
}

} // namespace

APIRET DosErrorFromErrno(int err) {
    switch (err) {
    case 0:
        return NO_ERROR;
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
    case ELOOP:
        return ERROR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EWOULDBLOCK:
    case ETXTBSY:
    case EBUSY:
        return ERROR_SHARING_VIOLATION;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ERROR_DISK_FULL;
    case ENOEXEC:
        return ERROR_BAD_EXE_FORMAT;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    default:
        return ERROR_GEN_FAILURE;
    }
}

// Takes the errno as an argument, so the caller has to read it before another library call can
// overwrite it. Passing 0 resets the record to NO_ERROR.
APIRET DosFail(int err) {
    APIRET code = DosErrorFromErrno(err);
    LastFailure = {code, err};
    return code;
}

std::string DosErrorText(APIRET code) {
    if (code == NO_ERROR) {
        return std::strerror(0);
    }
    // After DosFail(EISDIR) the code is ERROR_ACCESS_DENIED and the text describes EISDIR; without
    // that record it would describe EACCES.
    int err = LastFailure.Code == code ? LastFailure.Errno : UsualErrno(code);
    return std::strerror(err);
}
