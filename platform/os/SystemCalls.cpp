// The seam over the system calls of the safe writer, so tests can fail any of them.
#include "platform/os/SystemCalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Passes file system calls on to the system, with a point before each where a subclass can make it
// fail. Callers reach the object in use through SystemCalls(), and SetSystemCalls swaps it. Each
// wrapper asks Failed first, which consults the virtual Fault; if that gives 0, the real call runs
// and its result and errno come back as they are. Write and Pwrite can also be shortened through
// Limit.
TSystemCalls RealCalls;
TSystemCalls* CurrentCalls = &RealCalls;

} // namespace

bool TSystemCalls::Failed(Call call) {
    int injected = Fault(call);
    if (injected == 0) {
        return false;
    }
    // Setting errno makes an injected failure look to the caller like one from the system,
    // together with the wrapper's -1.
    errno = injected;
    return true;
}

int TSystemCalls::Stat(const std::string& name, struct stat* st) {
    if (Failed(Call::Stat)) {
        return -1;
    }
    return ::stat(name.c_str(), st);
}

int TSystemCalls::Lstat(const std::string& name, struct stat* st) {
    if (Failed(Call::Lstat)) {
        return -1;
    }
    return ::lstat(name.c_str(), st);
}

int TSystemCalls::Fstat(int fd, struct stat* st) {
    if (Failed(Call::Fstat)) {
        return -1;
    }
    return ::fstat(fd, st);
}

ssize_t TSystemCalls::Readlink(const std::string& name, char* buffer, std::size_t size) {
    if (Failed(Call::Readlink)) {
        return -1;
    }
    // readlink adds no terminating zero; the returned length is the only mark of the end.
    return ::readlink(name.c_str(), buffer, size);
}

int TSystemCalls::ReadOnlyMount(const std::string& name) {
    if (Failed(Call::Statvfs)) {
        return -1;
    }
    struct statvfs fs {};
    // A failed statvfs gives -1, which is nonzero like the 1 for a read-only mount, so callers
    // must compare values and not just test for truth.
    if (::statvfs(name.c_str(), &fs) != 0) {
        return -1;
    }
    return (fs.f_flag & ST_RDONLY) != 0 ? 1 : 0;
}

int TSystemCalls::Open(const std::string& name, int flags, mode_t mode) {
    if (Failed(Call::Open)) {
        return -1;
    }
    return ::open(name.c_str(), flags, mode);
}

ssize_t TSystemCalls::Read(int fd, void* buffer, std::size_t count) {
    if (Failed(Call::Read)) {
        return -1;
    }
    return ::read(fd, buffer, count);
}

ssize_t TSystemCalls::Write(int fd, const void* buffer, std::size_t count) {
    if (Failed(Call::Write)) {
        return -1;
    }
    // Limit is asked only for counts above 0. If it turns 10 into 3, the caller sees a short write
    // and has 7 bytes left to send, just as the system may do.
    return ::write(fd, buffer, count > 0 ? Limit(count) : 0);
}

ssize_t TSystemCalls::Pwrite(int fd, const void* buffer, std::size_t count, off_t offset) {
    if (Failed(Call::Pwrite)) {
        return -1;
    }
    return ::pwrite(fd, buffer, count > 0 ? Limit(count) : 0, offset);
}

int TSystemCalls::Flock(int fd, int operation) {
    if (Failed(Call::Flock)) {
        return -1;
    }
    return ::flock(fd, operation);
}

int TSystemCalls::Fchown(int fd, uid_t owner, gid_t group) {
    if (Failed(Call::Fchown)) {
        return -1;
    }
    return ::fchown(fd, owner, group);
}

int TSystemCalls::Fchmod(int fd, mode_t mode) {
    if (Failed(Call::Fchmod)) {
        return -1;
    }
    return ::fchmod(fd, mode);
}

ssize_t TSystemCalls::Flistxattr(int fd, char* list, std::size_t size) {
    if (Failed(Call::Flistxattr)) {
        return -1;
    }
    return ::flistxattr(fd, list, size);
}

ssize_t TSystemCalls::Fgetxattr(int fd, const char* name, void* value, std::size_t size) {
    if (Failed(Call::Fgetxattr)) {
        return -1;
    }
    return ::fgetxattr(fd, name, value, size);
}

int TSystemCalls::Fsetxattr(int fd, const char* name, const void* value, std::size_t size) {
    if (Failed(Call::Fsetxattr)) {
        return -1;
    }
    // Flags of 0 create the attribute or replace an existing one.
    return ::fsetxattr(fd, name, value, size, 0);
}

int TSystemCalls::Fallocate(int fd, off_t length) {
    if (Failed(Call::Fallocate)) {
        return -1;
    }
    // Reserves space from the start of the file without changing its size: a 100-byte file given a
    // length of 4096 still reports 100 bytes.
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length);
}

int TSystemCalls::Ftruncate(int fd, off_t length) {
    if (Failed(Call::Ftruncate)) {
        return -1;
    }
    return ::ftruncate(fd, length);
}

int TSystemCalls::Fdatasync(int fd) {
    if (Failed(Call::Fdatasync)) {
        return -1;
    }
    return ::fdatasync(fd);
}

int TSystemCalls::Fsync(int fd) {
    if (Failed(Call::Fsync)) {
        return -1;
    }
    return ::fsync(fd);
}

int TSystemCalls::Close(int fd) {
    if (Failed(Call::Close)) {
        // The descriptor is closed even when a failure is injected, so it does not leak. The real
        // close may change errno, so the injected value is saved and put back.
        int injected = errno;
        ::close(fd);
        errno = injected;
        return -1;
    }
    return ::close(fd);
}

int TSystemCalls::Rename(const std::string& from, const std::string& to) {
    if (Failed(Call::Rename)) {
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

int TSystemCalls::RenameNoReplace(const std::string& from, const std::string& to) {
    if (Failed(Call::RenameNoReplace)) {
        return -1;
    }
    // Fails with EEXIST when the target exists, instead of replacing it as Rename does. AT_FDCWD
    // resolves relative names against the current directory.
    return static_cast<int>(
        ::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
}

int TSystemCalls::Link(const std::string& from, const std::string& to) {
    if (Failed(Call::Link)) {
        return -1;
    }
    return ::link(from.c_str(), to.c_str());
}

int TSystemCalls::Unlink(const std::string& name) {
    if (Failed(Call::Unlink)) {
        return -1;
    }
    return ::unlink(name.c_str());
}

int TSystemCalls::Mkdir(const std::string& name, mode_t mode) {
    if (Failed(Call::Mkdir)) {
        return -1;
    }
    return ::mkdir(name.c_str(), mode);
}

int TSystemCalls::SyncFileRange(int fd, off_t offset, off_t count) {
    if (Failed(Call::SyncFileRange)) {
        return -1;
    }
    // This flag only starts the write-out and gives no promise that data is on the disk; that
    // takes Fdatasync or Fsync.
    return ::sync_file_range(fd, offset, count, SYNC_FILE_RANGE_WRITE);
}

TSystemCalls& SystemCalls() {
    return *CurrentCalls;
}

void SetSystemCalls(TSystemCalls* Calls) {
    // The pointer is kept, not owned: a replacement must outlive its use, so set nullptr or
    // another object before destroying it. The switch takes no lock.
    CurrentCalls = Calls != nullptr ? Calls : &RealCalls;
}
