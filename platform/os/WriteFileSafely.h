// The one safe way to write a whole file: the target always holds either its old or its
// new bytes.
#pragma once

#include "platform/os/DosError.h"

#include <string>
#include <string_view>

// How far the writer may go to keep a file's identity.
enum class TSafeWriteMode {
    AllowInPlace, // hard links, read-only folders and foreign owners get a protected
                  // write in place
    ReplaceOnly,  // always a new file renamed over the old one, else a failure
};

// What a save came to: Code 0 or the return code, with the errno and the system's text.
struct TSafeWriteResult {
    APIRET Code = NO_ERROR;
    int Errno = 0;
    std::string Text;
    // A backup copy of the old bytes that was kept (a write in place that could not be
    // undone, or a copy that could not be removed); empty when none was kept.
    std::string BackupName;
    bool Ok() const { return Code == NO_ERROR; }
};

// Writes Bytes as the whole content of Name, never truncating it first. A symbolic link is
// followed and stays a link; directories, FIFOs and devices are refused without blocking.
// A file without any write bit is refused with ERROR_ACCESS_DENIED even for root; a file
// another qx holds gives ERROR_SHARING_VIOLATION. Normally a temporary file beside the
// target takes the bytes, its owner, mode and extended attributes, is synced and renamed
// over the target (a new name is never replaced if it appears meanwhile). Otherwise, with
// AllowInPlace, the file is rewritten in place after a backup copy (beside it, else under
// $XDG_STATE_HOME/qx/backup) and a reservation of the new size. Temporary files a killed
// save left behind are removed by the next save of the same file.
TSafeWriteResult WriteFileSafely(const std::string& Name, std::string_view Bytes,
                                 TSafeWriteMode Mode = TSafeWriteMode::AllowInPlace);

// Makes a file-size limit an error of the write instead of a signal that ends the program;
// called once at start.
void IgnoreFileSizeSignal();
