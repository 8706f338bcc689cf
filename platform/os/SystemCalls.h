// The seam over the system calls of the safe writer, so tests can fail any of them.
#pragma once

#include <cstddef>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// The system calls the safe writer makes. Each call first asks Fault whether to fail with
// an errno; Write also asks Limit how many bytes to pass on. The defaults do neither.
class TSystemCalls {
public:
    enum class Call {
        Stat,
        Lstat,
        Fstat,
        Readlink,
        Statvfs,
        Open,
        Read,
        Write,
        Pwrite,
        Flock,
        Fchown,
        Fchmod,
        Flistxattr,
        Fgetxattr,
        Fsetxattr,
        Fallocate,
        Ftruncate,
        Fdatasync,
        Fsync,
        Close,
        Rename,
        RenameNoReplace,
        Link,
        Unlink,
        Mkdir,
        SyncFileRange,
    };

    virtual ~TSystemCalls() = default;

    int Stat(const std::string& name, struct stat* st);
    int Lstat(const std::string& name, struct stat* st);
    int Fstat(int fd, struct stat* st);
    ssize_t Readlink(const std::string& name, char* buffer, std::size_t size);
    // 1 when name lies on a read-only mount, 0 when not, -1 on an error.
    int ReadOnlyMount(const std::string& name);
    int Open(const std::string& name, int flags, mode_t mode = 0);
    ssize_t Read(int fd, void* buffer, std::size_t count);
    ssize_t Write(int fd, const void* buffer, std::size_t count);
    ssize_t Pwrite(int fd, const void* buffer, std::size_t count, off_t offset);
    int Flock(int fd, int operation);
    int Fchown(int fd, uid_t owner, gid_t group);
    int Fchmod(int fd, mode_t mode);
    ssize_t Flistxattr(int fd, char* list, std::size_t size);
    ssize_t Fgetxattr(int fd, const char* name, void* value, std::size_t size);
    int Fsetxattr(int fd, const char* name, const void* value, std::size_t size);
    int Fallocate(int fd, off_t length);
    int Ftruncate(int fd, off_t length);
    int Fdatasync(int fd);
    int Fsync(int fd);
    int Close(int fd);
    int Rename(const std::string& from, const std::string& to);
    int RenameNoReplace(const std::string& from, const std::string& to);
    int Link(const std::string& from, const std::string& to);
    int Unlink(const std::string& name);
    int Mkdir(const std::string& name, mode_t mode);
    // Starts writing a range of the file's pages to the disk, without waiting for it.
    int SyncFileRange(int fd, off_t offset, off_t count);

protected:
    // Sets errno and returns true when Fault fails this call.
    bool Failed(Call call);
    // The errno to fail this call with, or 0 to make it.
    virtual int Fault(Call call) {
        (void)call;
        return 0;
    }
    // How many of count bytes a write passes to the system.
    virtual std::size_t Limit(std::size_t count) { return count; }
};

// The calls in use: the real ones unless a test set others.
TSystemCalls& SystemCalls();

// Makes Calls the calls in use; nullptr goes back to the real ones.
void SetSystemCalls(TSystemCalls* Calls);
