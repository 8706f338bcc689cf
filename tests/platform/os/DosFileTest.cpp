// Tests of the file calls: open flags and modes, share locks, the read-only attribute and
// the return codes with their texts.
#include "platform/os/DosFile.h"

#include "OsTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens, reads, writes and resizes real files in a temporary folder and compares the return codes,
// sizes and attributes. The flag constants say what to do when the file exists or is new, and the
// mode constants join a share rule with an access right. Most cases go through a short open
// helper. A handle holds its share lock until it is closed, so the order of opens and closes is
// part of what is checked. Error texts are read after the failure they describe, because a code's
// text follows its cause.
constexpr ULONG OpenExisting = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW;
constexpr ULONG OpenOrCreate = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW;
constexpr ULONG ExclusiveRead = OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READONLY;
constexpr ULONG ExclusiveWrite = OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_WRITEONLY;
constexpr ULONG SharedRead = OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READONLY;

// Passes size 0 and the normal attribute and drops the action, so tests that need one of these
// call DosOpen themselves.
APIRET Open(const std::string& name, ULONG flags, ULONG mode, HFILE* file) {
    ULONG action = 0;
    return DosOpen(name, file, &action, 0, FILE_NORMAL, flags, mode);
}

class DosFile : public ::testing::Test {
protected:
    TTempDir Dir;
};

} // namespace

TEST_F(DosFile, ReadsAWholeFileWithItsSize) {
    std::string name = Dir / "a.txt";
    WriteFile(name, "line 1\r\nline 2\n");
    HFILE file = -1;
    ASSERT_EQ(Open(name, OpenExisting, ExclusiveRead, &file), NO_ERROR);
    FILESTATUS3 info;
    ASSERT_EQ(DosQueryFileInfo(file, FIL_STANDARD, &info), NO_ERROR);
    // 6 + 2 + 6 + 1 bytes: the carriage return counts, as line ends are not translated.
    EXPECT_EQ(info.cbFile, 15u);
    EXPECT_EQ(info.attrFile & FILE_READONLY, 0u);
    // Ten bytes more than the file holds, so the read has to report the true count and not the
    // size asked for.
    std::string buffer(info.cbFile + 10, '\0');
    std::size_t actual = 0;
    ASSERT_EQ(DosRead(file, buffer.data(), buffer.size(), &actual), NO_ERROR);
    EXPECT_EQ(buffer.substr(0, actual), "line 1\r\nline 2\n");
    EXPECT_EQ(DosQueryFileInfo(file, 2, &info), ERROR_INVALID_LEVEL);
    EXPECT_EQ(DosClose(file), NO_ERROR);
}

TEST_F(DosFile, CreatesOrOpensWithoutReplacingThenSetsTheSize) {
    std::string name = Dir / "new.txt";
    HFILE file = -1;
    ULONG action = 0;
    ASSERT_EQ(DosOpen(name, &file, &action, 0, FILE_NORMAL, OpenOrCreate, ExclusiveWrite),
              NO_ERROR);
    EXPECT_EQ(action, FILE_CREATED);
    std::size_t actual = 0;
    ASSERT_EQ(DosWrite(file, "a longer first text", 19, &actual), NO_ERROR);
    EXPECT_EQ(actual, 19u);
    DosClose(file);

    // The size argument 5 must have no effect on a file that exists: its 19 bytes are still there
    // after the open.
    ASSERT_EQ(DosOpen(name, &file, &action, 5, FILE_NORMAL, OpenOrCreate, ExclusiveWrite),
              NO_ERROR);
    EXPECT_EQ(action, FILE_EXISTED);
    EXPECT_EQ(ReadFile(name), "a longer first text");
    // Opening does not truncate, so the size is cut before the write. Without this the five new
    // bytes would cover just the start and leave "shortger first text".
    ASSERT_EQ(DosSetFileSize(file, 5), NO_ERROR);
    ASSERT_EQ(DosWrite(file, "short", 5, &actual), NO_ERROR);
    DosClose(file);
    EXPECT_EQ(ReadFile(name), "short");
}

TEST_F(DosFile, HandlesSizesBeyondFourGigabytes) {
    std::string name = Dir / "sparse";
    HFILE file = -1;
    ASSERT_EQ(Open(name, OpenOrCreate, ExclusiveWrite, &file), NO_ERROR);
    // Cut to 32 bits this size would read as 7, so a narrow type anywhere on the way would show.
    const std::uint64_t size = (std::uint64_t{1} << 32) + 7;
    ASSERT_EQ(DosSetFileSize(file, size), NO_ERROR);
    FILESTATUS3 info;
    ASSERT_EQ(DosQueryFileInfo(file, FIL_STANDARD, &info), NO_ERROR);
    EXPECT_EQ(info.cbFile, size);
    DosClose(file);
}

TEST_F(DosFile, GivesTheCodeOfEachFailure) {
    WriteFile(Dir / "exists", "x");
    mkdir((Dir / "folder").c_str(), 0755);
    struct Case {
        std::string Name;
        ULONG Flags;
        ULONG Mode;
        APIRET Code;
    };
    // A missing last name and a missing folder give different codes, and a plain file used as a
    // folder counts as a missing path. The name of 300 characters is over the 255-byte limit of
    // the usual Linux file systems.
    const Case cases[] = {
        {Dir / "missing", OpenExisting, ExclusiveRead, ERROR_OPEN_FAILED},
        {Dir / "no/such/folder", OpenOrCreate, ExclusiveWrite, ERROR_PATH_NOT_FOUND},
        {Dir / "no/such/folder", OpenExisting, ExclusiveRead, ERROR_PATH_NOT_FOUND},
        {Dir / "exists/below", OpenExisting, ExclusiveRead, ERROR_PATH_NOT_FOUND},
        {Dir / "folder", OpenExisting, ExclusiveRead, ERROR_ACCESS_DENIED},
        {Dir / "exists", OPEN_ACTION_FAIL_IF_EXISTS, ExclusiveRead, ERROR_FILE_EXISTS},
        {Dir / std::string(300, 'n'), OpenOrCreate, ExclusiveWrite, ERROR_FILENAME_EXCED_RANGE},
    };
    for (const Case& c : cases) {
        HFILE file = -1;
        EXPECT_EQ(Open(c.Name, c.Flags, c.Mode, &file), c.Code) << c.Name;
        EXPECT_EQ(file, -1);
    }
    FILESTATUS3 info;
    // The path query reports a missing file as not found, while the open above gives
    // ERROR_OPEN_FAILED for the same name.
    EXPECT_EQ(DosQueryPathInfo(Dir / "missing", FIL_STANDARD, &info), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(DosErrorText(ERROR_FILE_NOT_FOUND), "No such file or directory");
    EXPECT_EQ(DosClose(-1), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosErrorText(ERROR_INVALID_HANDLE), "Bad file descriptor");
}

TEST_F(DosFile, KeepsTheCauseOfACodeForItsText) {
    EXPECT_EQ(DosErrorFromErrno(ENOSPC), ERROR_DISK_FULL);
    EXPECT_EQ(DosErrorFromErrno(ETXTBSY), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(DosErrorFromErrno(EBUSY), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(DosErrorFromErrno(EROFS), ERROR_ACCESS_DENIED);
    EXPECT_EQ(DosErrorText(ERROR_DISK_FULL), "No space left on device");
    // EDQUOT and ENOSPC share one code. DosFail also records the errno, so the text of that code
    // changes to the latest cause.
    EXPECT_EQ(DosFail(EDQUOT), ERROR_DISK_FULL);
    EXPECT_EQ(DosErrorText(ERROR_DISK_FULL), "Disk quota exceeded");
    EXPECT_EQ(DosFail(EIO), ERROR_GEN_FAILURE);
    EXPECT_EQ(DosErrorText(ERROR_GEN_FAILURE), "Input/output error");
}

TEST_F(DosFile, ShareModesLockOutOtherOpens) {
    std::string name = Dir / "shared";
    WriteFile(name, "x");
    HFILE first = -1;
    HFILE second = -1;
    ASSERT_EQ(Open(name, OpenExisting, ExclusiveRead, &first), NO_ERROR);
    // Both handles belong to one process, so the lock has to go with the open file. POSIX record
    // locks would not do, as they never conflict within a process.
    EXPECT_EQ(Open(name, OpenExisting, ExclusiveRead, &second), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(Open(name, OpenExisting, SharedRead, &second), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(Open(name, OpenOrCreate, ExclusiveWrite, &second), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(DosErrorText(ERROR_SHARING_VIOLATION), "Resource temporarily unavailable");
    DosClose(first);

    // Two readers that deny only writing can share the file. A writer is then refused, but a
    // reader that denies nothing still gets in.
    ASSERT_EQ(Open(name, OpenExisting, SharedRead, &first), NO_ERROR);
    ASSERT_EQ(Open(name, OpenExisting, SharedRead, &second), NO_ERROR);
    HFILE third = -1;
    EXPECT_EQ(Open(name, OpenOrCreate, ExclusiveWrite, &third), ERROR_SHARING_VIOLATION);
    EXPECT_EQ(Open(name, OpenExisting, OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, &third),
              NO_ERROR);
    DosClose(third);
    DosClose(second);
    DosClose(first);
    // Succeeds once the three readers are closed, which shows that closing releases the locks.
    ASSERT_EQ(Open(name, OpenOrCreate, ExclusiveWrite, &first), NO_ERROR);
    DosClose(first);
}

TEST_F(DosFile, ReadOnlyAttributeRefusesWritingEvenForRoot) {
    std::string name = Dir / "locked";
    WriteFile(name, "old");
    chmod(name.c_str(), 0444);
    HFILE file = -1;
    // The kernel lets root open a file of mode 0444 for writing, so the refusal cannot rest on the
    // system call's own permission check.
    EXPECT_EQ(Open(name, OpenOrCreate, ExclusiveWrite, &file), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Open(name, OpenExisting, OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READWRITE, &file),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(ReadFile(name), "old");
    FILESTATUS3 info;
    ASSERT_EQ(DosQueryPathInfo(name, FIL_STANDARD, &info), NO_ERROR);
    EXPECT_EQ(info.attrFile & FILE_READONLY, FILE_READONLY);
    ASSERT_EQ(Open(name, OpenExisting, ExclusiveRead, &file), NO_ERROR);
    ASSERT_EQ(DosQueryFileInfo(file, FIL_STANDARD, &info), NO_ERROR);
    EXPECT_EQ(info.attrFile & FILE_READONLY, FILE_READONLY);
    DosClose(file);

    // The mode becomes 0600; the owner's write bit is enough to clear the attribute.
    chmod(name.c_str(), 0400 | 0200);
    ASSERT_EQ(DosQueryPathInfo(name, FIL_STANDARD, &info), NO_ERROR);
    EXPECT_EQ(info.attrFile & FILE_READONLY, 0u);
}

TEST_F(DosFile, CreatesAReadOnlyFileFromTheAttribute) {
    std::string name = Dir / "made-read-only";
    HFILE file = -1;
    ULONG action = 0;
    // The attribute applies to later opens: this one creates the file and still gets its write
    // handle.
    ASSERT_EQ(DosOpen(name, &file, &action, 0, FILE_READONLY, OpenOrCreate, ExclusiveWrite),
              NO_ERROR);
    DosClose(file);
    struct stat st {};
    ASSERT_EQ(stat(name.c_str(), &st), 0);
    // 0222 covers the write bits of owner, group and others, and none may be set.
    EXPECT_EQ(st.st_mode & 0222, 0u);
}
