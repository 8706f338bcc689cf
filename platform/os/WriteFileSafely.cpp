// The one safe way to write a whole file: the target always holds either its old or its
// new bytes.
#include "platform/os/WriteFileSafely.h"

#include "platform/core/FileNames.h"

#include "platform/os/SystemCalls.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits.h>
#include <random>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Saves a file by writing a locked temporary file beside it, syncing that and renaming it over the
// target. TSaveJob first resolves links, then checks and locks an existing target, then tries
// Replace. Where a rename would lose hard links, owner or attributes and the mode allows it,
// WriteInPlace overwrites the target under a synced backup. Steps share the job's descriptors and
// names and return 0, an errno or NeedsInPlace. The source can be read once, so the way must be
// chosen before WriteSource starts. Success also clears backups left by interrupted saves.
constexpr int MaxLinks = 40;
// Leaves room for the added parts within the 255 bytes that common file systems allow a name: the
// longest form is 200 + 1 + 16 + 10 + 6 = 233.
constexpr std::size_t MaxBaseInName = 200;
// FindUnheld matches names by this exact length, so after a change it no longer finds files left
// with the old one.
constexpr std::size_t RandomLength = 6;
constexpr std::size_t HashLength = 16;
// The two tags must differ: unheld files with this one are deleted before a save, while backups
// are kept until a save succeeds.
constexpr const char* TempTag = ".qxsave.";
constexpr const char* BackupTag = ".qxbackup.";
// Bytes written after which the disk is set to work on them, so that it writes while the rest
// is still being made instead of all of it at the final sync.
constexpr off_t WritebackStep = 8 * 1024 * 1024;

// Set when the temporary file cannot carry the target's identity, so only a write in place
// keeps it.
constexpr int NeedsInPlace = -1;

std::string RandomSuffix() {
    static std::mt19937 generator{std::random_device{}()};
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // sizeof counts the closing zero: 62 letters give 63, and the inclusive upper bound is 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(Letters) - 2);
    std::string suffix;
    for (std::size_t i = 0; i < RandomLength; ++i) {
        suffix += Letters[pick(generator)];
    }
    return suffix;
}

// The first bytes of Base that fit, so that Room bytes at most are taken; never half a
// UTF-8 sequence.
std::string Shortened(const std::string& base, std::size_t room) {
    std::size_t length = std::min({base.size(), MaxBaseInName, room});
    // base[length] is the first byte dropped; a continuation byte there means the cut splits a
    // character. For "a" followed by the two bytes of "é" and room for 2, the length goes back to
    // 1 and "a" is left.
    while (length > 0 && length < base.size() &&
           (static_cast<unsigned char>(base[length]) & 0xC0) == 0x80) {
        --length;
    }
    return base.substr(0, length);
}

// How many bytes of the file's name a name made in Folder may take beside Extra bytes of
// its own, so that the whole path stays within the system's limit.
std::size_t RoomFor(const std::string& folder, std::size_t extra) {
    std::size_t used = folder.size() + extra;
    // PATH_MAX counts the closing zero, hence the 1. With 4096, a folder of 4000 bytes and 15
    // extra bytes leave 80; the comparison keeps the unsigned subtraction from wrapping.
    return used < PATH_MAX - 1 ? PATH_MAX - 1 - used : 0;
}

// A stable name for a path, so that backups in the shared state folder tell their files apart.
std::string PathHash(const std::string& path) {
    // The value is part of backup names that a later run must find again, so the calculation has
    // to stay the same between builds.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : path) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text(HashLength, '0');
    // Fills the text from its end, four bits a digit, so 16 digits cover the 64 bits and 0xAB ends
    // in "ab" after fourteen zeros.
    for (std::size_t i = 0; i < HashLength; ++i, hash >>= 4) {
        text[HashLength - 1 - i] = Digits[hash & 15];
    }
    return text;
}

// These refusals may still leave the write in place open; other errors end the save.
bool IsNotPermitted(int err) {
    return err == EACCES || err == EPERM;
}

bool IsUnsupported(int err) {
    return err == ENOTSUP || err == EOPNOTSUPP || err == ENOSYS;
}

std::string StateDirectory() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') {
        return state;
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/state";
}

// One save of one file, step by step; every step returns 0 or an errno.
class TSaveJob {
public:
    // The source is held by reference and must outlive the job.
    TSaveJob(TSaveSource& source, TSafeWriteMode mode)
        : FSys(SystemCalls()), FSource(source), FMode(mode) {}
    // Closing the descriptors gives up their locks. From then on a backup still on the disk counts
    // as left by an interrupted save.
    ~TSaveJob() {
        DropTemp();
        if (FBackupFd >= 0) {
            FSys.Close(FBackupFd);
        }
        if (FTargetFd >= 0) {
            FSys.Close(FTargetFd);
        }
    }
    // A copy would close the same descriptors and unlink the same temporary file a second time.
    TSaveJob(const TSaveJob&) = delete;
    TSaveJob& operator=(const TSaveJob&) = delete;

    int Run(const std::string& name);
    int Resolve(const std::string& name);
    const std::string& KeptBackup() const { return FKeptBackup; }
    std::vector<std::string> InterruptedBackups();

private:
    int Inspect();
    int OpenTarget();
    int Replace();
    int CreateTemp();
    int KeepIdentity();
    int CopyAttributes();
    int FinishTemp();
    int MoveIntoPlace();
    int SyncDirectory();
    int SyncFolder(const std::string& folder);
    int SyncBackupFolder(const std::string& folder);
    void DropTemp();
    void RemoveUnheld(const std::string& folder, const std::string& prefix);
    int WriteInPlace();
    int ReadOld(std::string& old);
    int MakeBackup(const std::string& old);
    int WriteBackup(const std::string& pending, const std::string& name, const std::string& old);
    void DropBackup();
    void FindUnheld(const std::string& folder, const std::string& prefix,
                    std::vector<std::string>& found);
    int Overwrite(TSaveSource& source);
    int Restore(const std::string& old, int err);
    int WriteSource(int fd);
    int WriteAll(int fd, std::string_view bytes);
    int PwriteAll(int fd, std::string_view bytes, off_t offset);
    int OpenRetrying(const std::string& name, int flags, mode_t mode, int* fd);
    std::string TempPrefix() const;
    std::string BesideBackupPrefix() const;
    std::string StateBackupPrefix(const std::string& folder, const char* tag = BackupTag) const;
    std::string StateBackupFolder() const { return StateDirectory() + "/qx/backup"; }

    TSystemCalls& FSys;
    TSaveSource& FSource;
    // Whether the source has given a piece: it is taken once, so no second way may start.
    bool FSourceTaken = false;
    TSafeWriteMode FMode;
    // The path after links are followed, which may differ from the name the caller gave.
    std::string FTarget;
    // Empty for a bare file name, so calls that need a folder put "." in its place.
    std::string FDir;
    std::string FBase;
    bool FExists = false;
    // Filled by Inspect and then replaced by OpenTarget with the data of the file actually opened.
    struct stat FStat {};
    // Open from OpenTarget to the destructor, which keeps the target locked for the whole save.
    int FTargetFd = -1;
    // Not empty means there is a file to remove; cleared once the file has moved to the target.
    std::string FTempName;
    int FTempFd = -1;
    // The errno behind NeedsInPlace, which Run reports when writing in place is not allowed.
    int FIdentityErrno = 0;
    std::string FBackup;
    int FBackupFd = -1;
    // Set when a backup remains on the disk, so that the caller can be told its name.
    std::string FKeptBackup;
};

std::string TSaveJob::TempPrefix() const {
    // Dot, tag and suffix take 1 + 8 + 6 = 15 bytes. Creating files and searching for leftovers
    // both use this prefix: "a.txt" gives ".a.txt.qxsave.".
    std::size_t extra = 1 + std::strlen(TempTag) + RandomLength;
    return "." + Shortened(FBase, RoomFor(FDir, extra)) + TempTag;
}

std::string TSaveJob::BesideBackupPrefix() const {
    std::size_t extra = 1 + std::strlen(BackupTag) + RandomLength;
    return "." + Shortened(FBase, RoomFor(FDir, extra)) + BackupTag;
}

// Named after the file and a hash of its full path, as many files share the state folder.
std::string TSaveJob::StateBackupPrefix(const std::string& folder, const char* tag) const {
    std::error_code error;
    // Made absolute and normal first, so that "x.ini" and "./x.ini" in one folder give the same
    // hash.
    std::filesystem::path full = std::filesystem::absolute(FTarget, error).lexically_normal();
    // The two ones are the slash after the folder and the dot before the hash.
    std::size_t extra = 1 + 1 + HashLength + std::strlen(tag) + RandomLength;
    return Shortened(FBase, RoomFor(folder, extra)) + "." + PathHash(full.string()) + tag;
}

int TSaveJob::Run(const std::string& name) {
    if (int err = Resolve(name); err != 0) {
        return err;
    }
    if (int err = Inspect(); err != 0) {
        return err;
    }
    if (FExists) {
        if (int err = OpenTarget(); err != 0) {
            return err;
        }
    }
    // A rename would part this name from the file's other links, so writing in place comes first
    // where allowed. Under ReplaceOnly the save goes on and the other links keep the old bytes.
    bool linked = FExists && FStat.st_nlink > 1;
    if (linked && FMode == TSafeWriteMode::AllowInPlace) {
        return WriteInPlace();
    }
    int err = Replace();
    if (err != NeedsInPlace) {
        return err;
    }
    // NeedsInPlace is no errno and must not reach the caller, so the stored cause is returned
    // instead.
    if (FMode == TSafeWriteMode::ReplaceOnly || !FExists) {
        return FIdentityErrno;
    }
    return WriteInPlace();
}

// Follows links by hand, because a rename onto a link would replace the link and not the file it
// points to.
int TSaveJob::Resolve(const std::string& name) {
    std::string current = name;
    for (int i = 0; i < MaxLinks; ++i) {
        struct stat st {};
        if (FSys.Lstat(current, &st) != 0) {
            // A missing name is no error: it is the file to create, also when a link led to it.
            if (errno != ENOENT) {
                return errno;
            }
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            break;
        }
        std::array<char, PATH_MAX> buffer{};
        ssize_t length = FSys.Readlink(current, buffer.data(), buffer.size());
        if (length < 0) {
            return errno;
        }
        std::string link(buffer.data(), static_cast<std::size_t>(length));
        // A relative link counts from the folder that holds the link: "/etc/a" pointing to "../b"
        // becomes "/etc/../b".
        current = link.front() == '/' ? link : ExtractFilePath(current) + link;
        // Reached only when the 40th name in a row is still a link, which also ends a circle of
        // links.
        if (i == MaxLinks - 1) {
            return ELOOP;
        }
    }
    FTarget = current;
    FDir = ExtractFilePath(current);
    FBase = ExtractFileName(current);
    // No file name is left when the path ends in a slash, so it names a folder.
    return FBase.empty() ? EISDIR : 0;
}

int TSaveJob::Inspect() {
    if (FSys.Stat(FTarget, &FStat) != 0) {
        if (errno != ENOENT) {
            return errno;
        }
        FExists = false;
        // The file does not exist yet, so its folder is asked. A failed query is let pass here;
        // creating the temporary file will show the real error.
        int readOnly = FSys.ReadOnlyMount(FDir.empty() ? "." : FDir);
        return readOnly == 1 ? EROFS : 0;
    }
    FExists = true;
    if (S_ISDIR(FStat.st_mode)) {
        return EISDIR;
    }
    if (!S_ISREG(FStat.st_mode)) {
        return EPERM;
    }
    // A file without a single write bit is refused even for root, whose open would succeed. The
    // rename alone would not notice, as it needs rights on the folder and not on the file.
    if ((FStat.st_mode & 0222) == 0) {
        return EACCES;
    }
    int readOnly = FSys.ReadOnlyMount(FTarget);
    if (readOnly < 0) {
        return errno;
    }
    return readOnly == 1 ? EROFS : 0;
}

// Opening the target for writing, without truncation, proves it may be written and takes
// the lock that other qx processes honour.
int TSaveJob::OpenTarget() {
    if (int err =
            OpenRetrying(FTarget, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0, &FTargetFd);
        err != 0) {
        return err;
    }
    struct stat st {};
    if (FSys.Fstat(FTargetFd, &st) != 0) {
        return errno;
    }
    if (!S_ISREG(st.st_mode)) {
        return EPERM;
    }
    // Owner, mode and link count now come from the locked file, even if the name was given to
    // another file after Inspect.
    FStat = st;
    // LOCK_NB makes a save fail at once when another holds the file, instead of waiting for it.
    while (FSys.Flock(FTargetFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

int TSaveJob::Replace() {
    RemoveUnheld(FDir, TempPrefix());
    int err = CreateTemp();
    if (err == 0 && FExists) {
        // Must come before WriteSource: NeedsInPlace is of use only while the source is still
        // unread.
        err = KeepIdentity();
    }
    if (err == 0) {
        err = WriteSource(FTempFd);
    }
    if (err == 0) {
        // The bytes have to be on the disk before the rename, or a crash could leave the target's
        // name on an incomplete file.
        err = FinishTemp();
    }
    if (err == 0) {
        err = MoveIntoPlace();
    }
    if (err != 0) {
        DropTemp();
        return err;
    }
    // Makes the rename itself last through a crash. An error here is reported although the target
    // already has its new bytes.
    return SyncDirectory();
}

int TSaveJob::CreateTemp() {
    // For an existing file the copy stays private until KeepIdentity sets the real mode; for a new
    // one the umask narrows 0666.
    mode_t mode = FExists ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = FDir + TempPrefix() + RandomSuffix();
        int flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
        int err = OpenRetrying(name, flags, mode, &FTempFd);
        if (err == EEXIST) {
            continue;
        }
        // The folder refuses new files, but the existing target was opened for writing, so writing
        // in place may still work.
        if (IsNotPermitted(err) && FExists) {
            FIdentityErrno = err;
            return NeedsInPlace;
        }
        if (err != 0) {
            return err;
        }
        // Set only once the open has succeeded, so DropTemp cannot remove a file of the same name
        // that belongs to another save.
        FTempName = name;
        // The lock marks the file as in use; without it RemoveUnheld in another save would take it
        // for a leftover.
        if (FSys.Flock(FTempFd, LOCK_EX) != 0) {
            return errno;
        }
        return 0;
    }
    return EEXIST;
}

int TSaveJob::KeepIdentity() {
    struct stat st {};
    if (FSys.Fstat(FTempFd, &st) != 0) {
        return errno;
    }
    // Changing the owner usually needs privileges, so it is tried just when owner or group differ.
    if ((st.st_uid != FStat.st_uid || st.st_gid != FStat.st_gid) &&
        FSys.Fchown(FTempFd, FStat.st_uid, FStat.st_gid) != 0) {
        if (!IsNotPermitted(errno)) {
            return errno;
        }
        FIdentityErrno = errno;
        return NeedsInPlace;
    }
    // Comes after Fchown, which may clear the set-user and set-group bits. The mask drops the file
    // type from st_mode.
    if (FSys.Fchmod(FTempFd, FStat.st_mode & 07777) != 0) {
        return errno;
    }
    return CopyAttributes();
}

int TSaveJob::CopyAttributes() {
    ssize_t size = FSys.Flistxattr(FTargetFd, nullptr, 0);
    if (size < 0) {
        // A file system without extended attributes has nothing to copy.
        return IsUnsupported(errno) ? 0 : errno;
    }
    // The spare byte keeps the buffer from being empty: a size of 0 would ask for the length
    // again. The value buffer below has one for the same reason.
    std::vector<char> names(static_cast<std::size_t>(size) + 1);
    size = FSys.Flistxattr(FTargetFd, names.data(), names.size());
    if (size < 0) {
        return errno;
    }
    // Names lie end to end, each closed by a zero: "user.a" and "user.b" take 14 bytes, so at goes
    // 0, 7, 14 and stops.
    for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(std::strlen(&names[at])) + 1) {
        const char* name = &names[static_cast<std::size_t>(at)];
        ssize_t length = FSys.Fgetxattr(FTargetFd, name, nullptr, 0);
        if (length < 0) {
            return errno;
        }
        std::vector<char> value(static_cast<std::size_t>(length) + 1);
        length = FSys.Fgetxattr(FTargetFd, name, value.data(), value.size());
        if (length < 0) {
            return errno;
        }
        if (FSys.Fsetxattr(FTempFd, name, value.data(), static_cast<std::size_t>(length)) != 0) {
            // A refused or unsupported attribute would be lost by the rename, while a write in
            // place leaves it on the file.
            if (!IsNotPermitted(errno) && !IsUnsupported(errno)) {
                return errno;
            }
            FIdentityErrno = errno;
            return NeedsInPlace;
        }
    }
    return 0;
}

int TSaveJob::FinishTemp() {
    if (FSys.Fdatasync(FTempFd) != 0) {
        return errno;
    }
    int fd = FTempFd;
    // Cleared before Close, so that DropTemp does not close the number again even when Close
    // reports an error.
    FTempFd = -1;
    return FSys.Close(fd) != 0 ? errno : 0;
}

int TSaveJob::MoveIntoPlace() {
    if (FExists) {
        return FSys.Rename(FTempName, FTarget) != 0 ? errno : 0;
    }
    // A plain rename would silently replace a file that appeared after Inspect; this one fails
    // instead.
    if (FSys.RenameNoReplace(FTempName, FTarget) == 0) {
        return 0;
    }
    if (errno != EINVAL && !IsUnsupported(errno)) {
        return errno;
    }
    // Stands in where the no-replace rename is not supported: a hard link also fails when the
    // target exists. The temporary name is then removed and the file stays under the target's
    // name.
    if (FSys.Link(FTempName, FTarget) != 0) {
        return errno;
    }
    FSys.Unlink(FTempName);
    return 0;
}

int TSaveJob::SyncDirectory() {
    // The temporary name is gone by now, so the destructor must not try to unlink it.
    FTempName.clear();
    return SyncFolder(FDir.empty() ? "." : FDir);
}

int TSaveJob::SyncFolder(const std::string& folder) {
    int fd = -1;
    if (int err = OpenRetrying(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0, &fd); err != 0) {
        return err;
    }
    // EINVAL means the file system cannot sync a folder, which is not counted as a failure.
    int err = FSys.Fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    FSys.Close(fd);
    return err;
}

// May run twice, after a failed Replace and again in the destructor, so it resets what it has
// released.
void TSaveJob::DropTemp() {
    if (FTempFd >= 0) {
        FSys.Close(FTempFd);
        FTempFd = -1;
    }
    if (!FTempName.empty()) {
        FSys.Unlink(FTempName);
        FTempName.clear();
    }
}

// Removes the files that FindUnheld finds: a temporary file is stale when no save holds its
// lock any more.
void TSaveJob::RemoveUnheld(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> stale;
    FindUnheld(folder, prefix, stale);
    for (const std::string& path : stale) {
        FSys.Unlink(path);
    }
}

// The files of Folder (empty or ending in a slash) named Prefix and a random suffix that are
// ours and that no save holds.
void TSaveJob::FindUnheld(const std::string& folder, const std::string& prefix,
                          std::vector<std::string>& found) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    // A missing or unreadable folder sets error and the loop does not start, which leaves found as
    // it was.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::string name = entries->path().filename().string();
        // compare gives 0 on a match. For ".a.txt.qxsave." the name must have 14 + 6 = 20 bytes.
        if (name.size() != prefix.size() + RandomLength || name.compare(0, prefix.size(), prefix)) {
            continue;
        }
        std::string path = folder + name;
        // A link is not followed and a FIFO does not block the search.
        int fd = FSys.Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat st {};
        // Getting the lock proves that no save holds the file. A flock belongs to one open, so
        // files this very process has locked through another descriptor count as held too.
        if (FSys.Fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
            FSys.Flock(fd, LOCK_EX | LOCK_NB) == 0) {
            found.push_back(path);
        }
        FSys.Close(fd);
    }
    std::sort(found.begin(), found.end());
}

int TSaveJob::WriteInPlace() {
    // A source partly read by Replace would give only its rest here.
    assert(!FSourceTaken);
    RemoveUnheld(FDir, TempPrefix());
    // The old bytes stay in memory as well, since Restore writes them back from here and not from
    // the backup.
    std::string old;
    if (int err = ReadOld(old); err != 0) {
        return err;
    }
    if (int err = MakeBackup(old); err != 0) {
        return err;
    }
    // Reserving the space first lets a full disk show before old bytes are overwritten, and the
    // backup can then go. Where this is unsupported, Restore deals with a later failure.
    if (FSource.Size() > old.size()) {
        while (FSys.Fallocate(FTargetFd, static_cast<off_t>(FSource.Size())) != 0) {
            if (IsUnsupported(errno)) {
                break;
            }
            if (errno != EINTR) {
                int err = errno;
                DropBackup();
                return err;
            }
        }
    }
    if (int err = Overwrite(FSource); err != 0) {
        return Restore(old, err);
    }
    DropBackup();
    return 0;
}

void TSaveJob::DropBackup() {
    // A backup that cannot be removed is reported by name through KeptBackup and not treated as an
    // error of the save.
    if (FSys.Unlink(FBackup) != 0) {
        FKeptBackup = FBackup;
    }
}

int TSaveJob::ReadOld(std::string& old) {
    int fd = -1;
    // FTargetFd was opened for writing only, so reading needs a descriptor of its own.
    if (int err = OpenRetrying(FTarget, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0, &fd);
        err != 0) {
        return err;
    }
    std::array<char, 65536> buffer{};
    for (;;) {
        ssize_t n = FSys.Read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            int err = errno;
            FSys.Close(fd);
            return err;
        }
        if (n == 0) {
            break;
        }
        old.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return FSys.Close(fd) != 0 ? errno : 0;
}

// The copy and its folder entry are on the disk before the first byte of the target changes.
int TSaveJob::MakeBackup(const std::string& old) {
    std::string suffix = RandomSuffix();
    // The first choice is beside the target; whatever the error there, the state folder is tried
    // next.
    int err = WriteBackup(FDir + TempPrefix() + suffix, FDir + BesideBackupPrefix() + suffix, old);
    if (err == 0) {
        return SyncBackupFolder(FDir.empty() ? "." : FDir);
    }
    std::string folder = StateDirectory();
    for (const char* part : {"/qx", "/backup"}) {
        folder += part;
        // Makes the last two levels only; when the state directory itself is missing, the save
        // ends here with the target unchanged.
        if (FSys.Mkdir(folder, 0700) != 0 && errno != EEXIST) {
            return errno;
        }
    }
    const std::string pendingPrefix = StateBackupPrefix(folder, TempTag);
    // WriteInPlace has cleared leftovers beside the target, but not those in this folder.
    RemoveUnheld(folder + "/", pendingPrefix);
    suffix = RandomSuffix();
    if (err = WriteBackup(folder + "/" + pendingPrefix + suffix,
                          folder + "/" + StateBackupPrefix(folder) + suffix, old);
        err != 0) {
        return err;
    }
    return SyncBackupFolder(folder);
}

int TSaveJob::SyncBackupFolder(const std::string& folder) {
    int err = SyncFolder(folder);
    if (err != 0) {
        // The save ends here with the target untouched, so the copy has no further use.
        DropBackup();
    }
    return err;
}

// The copy stays open and locked while the write in place runs, so that only a copy no save
// holds counts as left by an interrupted one. It is written under a temporary name and takes
// its own only when whole, so that a save killed while copying names no copy.
int TSaveJob::WriteBackup(const std::string& pending, const std::string& name,
                          const std::string& old) {
    int fd = -1;
    int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    // Mode 0600 keeps the old bytes private, whatever the mode of the target.
    if (int err = OpenRetrying(pending, flags, 0600, &fd); err != 0) {
        return err;
    }
    int err = FSys.Flock(fd, LOCK_EX) != 0 ? errno : 0;
    if (err == 0) {
        err = WriteAll(fd, old);
    }
    if (err == 0 && FSys.Fdatasync(fd) != 0) {
        err = errno;
    }
    // Comes after the sync, so a file with the backup tag has its full contents on the disk. The
    // lock belongs to the open file and survives the rename.
    if (err == 0 && FSys.Rename(pending, name) != 0) {
        err = errno;
    }
    if (err != 0) {
        FSys.Close(fd);
        FSys.Unlink(pending);
        return err;
    }
    FBackup = name;
    // Kept open on purpose: closing it would release the lock and make the running save's backup
    // look abandoned.
    FBackupFd = fd;
    return 0;
}

// Needs nothing but the names set by Resolve. Searches both places MakeBackup uses; the backup of
// a running save is locked and therefore left out.
std::vector<std::string> TSaveJob::InterruptedBackups() {
    std::vector<std::string> found;
    FindUnheld(FDir, BesideBackupPrefix(), found);
    std::string folder = StateBackupFolder();
    FindUnheld(folder + "/", StateBackupPrefix(folder), found);
    return found;
}

int TSaveJob::Overwrite(TSaveSource& source) {
    off_t offset = 0;
    for (;;) {
        std::string_view piece;
        if (int err = source.Next(piece); err != 0) {
            return err;
        }
        if (piece.empty()) {
            break;
        }
        if (int err = PwriteAll(FTargetFd, piece, offset); err != 0) {
            return err;
        }
        offset += static_cast<off_t>(piece.size());
    }
    // Cuts off what is left of a longer old file: 4 new bytes over 10 old ones leave a file of 4.
    if (FSys.Ftruncate(FTargetFd, offset) != 0) {
        return errno;
    }
    return FSys.Fsync(FTargetFd) != 0 ? errno : 0;
}

// Puts the old bytes back after a failed write in place; the copy is kept when that fails.
int TSaveJob::Restore(const std::string& old, int err) {
    TBlockSource oldBytes(old);
    // Overwrite also sets the length, so a target grown by Fallocate or a longer new text shrinks
    // back to the old size.
    if (Overwrite(oldBytes) == 0) {
        FSys.Unlink(FBackup);
    } else {
        FKeptBackup = FBackup;
    }
    // The caller gets the first error even when the old bytes are back, because the new ones were
    // not saved.
    return err;
}

int TSaveJob::WriteSource(int fd) {
    // Set before the first Next, since even a failed call may have used up part of the source.
    FSourceTaken = true;
    off_t written = 0;
    off_t started = 0;
    for (;;) {
        std::string_view piece;
        if (int err = FSource.Next(piece); err != 0) {
            return err;
        }
        // An empty piece means the end, so a source must not give one in between.
        if (piece.empty()) {
            return 0;
        }
        if (int err = WriteAll(fd, piece); err != 0) {
            return err;
        }
        written += static_cast<off_t>(piece.size());
        // With pieces of 3 MiB the third brings 9 MiB, past the step of 8; that range is started
        // and counting goes on from 9.
        if (written - started >= WritebackStep) {
            // Only a head start: the final sync reports what the disk refuses.
            FSys.SyncFileRange(fd, started, written - started);
            started = written;
        }
    }
}

int TSaveJob::WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = FSys.Write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write that takes no bytes would loop for ever, so it is turned into EIO.
        if (n <= 0) {
            return n < 0 ? errno : EIO;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Gives the position with each write and leaves that of the descriptor alone, so Restore can start
// again at 0 on the same one.
int TSaveJob::PwriteAll(int fd, std::string_view bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = FSys.Pwrite(fd, bytes.data() + done, bytes.size() - done,
                                offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n < 0 ? errno : EIO;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int TSaveJob::OpenRetrying(const std::string& name, int flags, mode_t mode, int* fd) {
    for (;;) {
        *fd = FSys.Open(name, flags, mode);
        // On failure *fd stays negative, which the clean-up code reads as nothing to close.
        if (*fd >= 0) {
            return 0;
        }
        if (errno != EINTR) {
            return errno;
        }
    }
}

} // namespace

TSafeWriteResult WriteFileSafely(const std::string& Name, TSaveSource& Source,
                                 TSafeWriteMode Mode) {
    TSaveJob job(Source, Mode);
    int err = job.Run(Name);
    TSafeWriteResult result;
    result.BackupName = job.KeptBackup();
    if (err == 0) {
        // The new bytes are safe, so the old ones that interrupted saves kept have served.
        for (const std::string& backup : job.InterruptedBackups()) {
            if (backup != result.BackupName) {
                SystemCalls().Unlink(backup);
            }
        }
        return result;
    }
    result.Errno = err;
    result.Code = DosFail(err);
    // A missing file alone is no error in Resolve and Inspect, so ENOENT here points to a folder
    // missing from the path.
    if (err == ENOENT) {
        result.Code = ERROR_PATH_NOT_FOUND;
    }
    result.Text = std::strerror(err);
    return result;
}

TSafeWriteResult WriteFileSafely(const std::string& Name, std::string_view Bytes,
                                 TSafeWriteMode Mode) {
    TBlockSource source(Bytes);
    return WriteFileSafely(Name, source, Mode);
}

std::vector<std::string> FindInterruptedSaves(const std::string& Name) {
    // An empty source serves just to build the job; Resolve is the one step run, so nothing is
    // written.
    TBlockSource none({});
    TSaveJob job(none, TSafeWriteMode::AllowInPlace);
    if (job.Resolve(Name) != 0) {
        return {};
    }
    return job.InterruptedBackups();
}

void IgnoreFileSizeSignal() {
    // By default this signal ends the process. When it is ignored, a write beyond the size limit
    // fails with EFBIG and takes the normal error path; the setting holds for the whole process.
    std::signal(SIGXFSZ, SIG_IGN);
}
