// The one safe way to write a whole file: the target holds its old or its new bytes, or a
// synced copy of the old ones is kept until a later save of it succeeds.
#pragma once

#include "platform/os/DosError.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The bytes of a save, given piece by piece as the writer takes them, so that no block of the
// whole file is needed. The writer takes them once, from the first piece to the last.
class TSaveSource {
public:
    virtual ~TSaveSource() = default;
    // How many bytes the pieces come to (a write in place reserves them before the first).
    virtual std::uint64_t Size() const = 0;
    // Sets Piece to the next bytes, valid until the next call, and empty after the last; returns
    // 0, or an errno that fails the save as a failed write would.
    virtual int Next(std::string_view& Piece) = 0;
};

// Bytes held in one block, given as one piece.
class TBlockSource final : public TSaveSource {
public:
    explicit TBlockSource(std::string_view Bytes) : FBytes(Bytes) {}
    std::uint64_t Size() const override { return FBytes.size(); }
    int Next(std::string_view& Piece) override {
        Piece = FBytes;
        FBytes = {};
        return 0;
    }

private:
    std::string_view FBytes;
};

// Writes the bytes of Source as the whole content of Name, never truncating it first. A
// symbolic link is followed and stays a link; directories, FIFOs and devices are refused
// without blocking.
// A file without any write bit is refused with ERROR_ACCESS_DENIED even for root; a file
// another qx holds gives ERROR_SHARING_VIOLATION. Normally a temporary file beside the
// target takes the bytes, its owner, mode and extended attributes, is synced and renamed
// over the target (a new name is never replaced if it appears meanwhile): the target holds
// its old or its new bytes whatever happens. Otherwise, with AllowInPlace, the file is
// rewritten in place after a backup copy (beside it, else under $XDG_STATE_HOME/qx/backup)
// whose bytes and folder entry are synced before the first byte of the target changes, and
// a reservation of the new size. A failed write in place puts the old bytes back; a save
// killed meanwhile, or a failed put-back, leaves the target neither old nor new, and then
// the copy holds the old bytes (FindInterruptedSaves names it). Temporary files a killed
// save left behind are removed by the next save of the same file; such copies only by the
// next one that succeeds. Names made beside a file keep within the system's path limit.
TSafeWriteResult WriteFileSafely(const std::string& Name, TSaveSource& Source,
                                 TSafeWriteMode Mode = TSafeWriteMode::AllowInPlace);
// The same for bytes held in one block.
TSafeWriteResult WriteFileSafely(const std::string& Name, std::string_view Bytes,
                                 TSafeWriteMode Mode = TSafeWriteMode::AllowInPlace);

// The backup copies, sorted, that interrupted writes in place of Name left: each holds the
// old bytes of a save that did not finish. Copies a running save holds are not among them.
std::vector<std::string> FindInterruptedSaves(const std::string& Name);

// Makes a file-size limit an error of the write instead of a signal that ends the program;
// called once at start.
void IgnoreFileSizeSignal();
