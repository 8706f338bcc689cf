// Tests of the safe writer: every failure leaves the target with its old or its new bytes.
#include "platform/os/WriteFileSafely.h"

#include "OsTestSupport.h"
#include "platform/os/DosFile.h"
#include "platform/os/DosSystem.h"
#include "platform/os/SystemCalls.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using Call = TSystemCalls::Call;

// The texts differ in length, 27 bytes against 3021, so a half-finished write matches neither of
// them.
const std::string OldText = "the old text\r\nsecond line\r\n";
const std::string NewText = std::string(3000, 'n') + "\nend of the new text\n";

// Records every call and fails the one numbered FailAt with Errno.
class TFaultyCalls : public TSystemCalls {
public:
    std::vector<Call> Made;
    std::size_t FailAt = SIZE_MAX;
    int Errno = 0;
    // Has no effect while EveryErrno is 0, so the value chosen here does not matter by default.
    Call FailEvery = Call::Mkdir;
    int EveryErrno = 0;
    bool ShortWrites = false;
    std::function<void(Call)> OnCall;

protected:
    // The index is taken before the call is recorded, so FailAt = 0 means the first call. OnCall
    // runs before the result is chosen and thus before the real call, which lets a test stop a
    // process just ahead of it. A result of 0 lets the call go on; other values are the errno it
    // fails with.
    int Fault(Call call) override {
        std::size_t index = Made.size();
        Made.push_back(call);
        if (OnCall) {
            OnCall(call);
        }
        if (call == FailEvery && EveryErrno != 0) {
            return EveryErrno;
        }
        return index == FailAt ? Errno : 0;
    }
    // Allows a third of the request but at least one byte, so that a loop of writes still ends. A
    // request of 3021 bytes is cut to 1007, and the next one, for the remaining 2014, to 671.
    std::size_t Limit(std::size_t count) override {
        return ShortWrites ? std::max<std::size_t>(1, count / 3) : count;
    }
};

// Makes Calls the calls in use for its lifetime.
class TCallsInUse {
public:
    // Keeps only the address, so the calls object must outlive this guard. Copying is forbidden
    // because the end of a copy would reset the calls too early.
    explicit TCallsInUse(TSystemCalls& calls) { SetSystemCalls(&calls); }
    ~TCallsInUse() { SetSystemCalls(nullptr); }
    TCallsInUse(const TCallsInUse&) = delete;
    TCallsInUse& operator=(const TCallsInUse&) = delete;
};

// Returns false where the file system has no user attributes; tests that depend on them check this
// result.
bool SetUserAttribute(const std::string& name, const std::string& value) {
    return setxattr(name.c_str(), "user.x", value.data(), value.size(), 0) == 0;
}

std::string UserAttribute(const std::string& name) {
    char buffer[256];
    ssize_t n = getxattr(name.c_str(), "user.x", buffer, sizeof buffer);
    return n < 0 ? std::string("<none>") : std::string(buffer, static_cast<std::size_t>(n));
}

// Bytes given in Count pieces of about the same length; the piece numbered FailAt fails with
// Errno instead.
class TPieces : public TSaveSource {
public:
    // The added 1 makes up for the rounding down, so Count pieces are enough. For 3021 bytes in 4
    // pieces the length is 3021 / 4 + 1 = 756, which gives 756, 756, 756 and 753 bytes.
    TPieces(std::string_view bytes, std::size_t count)
        : FBytes(bytes), FLength(bytes.size() / count + 1) {}
    std::size_t FailAt = SIZE_MAX;
    int Errno = 0;
    // Counts the requests, including a failing one and the one answered with the empty piece that
    // marks the end.
    std::size_t Given = 0;

    std::uint64_t Size() const override { return FBytes.size(); }
    // FailAt is compared with the count before this request, so FailAt = 2 fails the third one,
    // after two pieces were given. Once the bytes are used up, substr gives an empty piece and the
    // result stays 0, which tells the writer that the end is reached.
    int Next(std::string_view& piece) override {
        if (Given++ == FailAt) {
            return Errno;
        }
        piece = FBytes.substr(0, FLength);
        FBytes.remove_prefix(piece.size());
        return 0;
    }

private:
    // A view, not a copy: the text given to the constructor must live as long as this object.
    std::string_view FBytes;
    std::size_t FLength;
};

// Follows symbolic links. If the call fails, the zeroed structure is returned, so a missing file
// shows as mode 0 and inode 0.
struct stat Stat(const std::string& name) {
    struct stat st {};
    stat(name.c_str(), &st);
    return st;
}

class SafeWriter : public ::testing::Test {
protected:
    // The state folder is moved into the test's own folder, so backups are not put in the real one
    // of the user. Work is not made here; each test creates it, some of them many times.
    void SetUp() override {
        IgnoreFileSizeSignal();
        mkdir(State.c_str(), 0700);
        StateHome.emplace("XDG_STATE_HOME", State);
    }

    // The backups left in the state folder.
    std::vector<std::string> StateBackups() {
        std::string folder = State + "/qx/backup";
        return Exists(folder) ? Entries(folder) : std::vector<std::string>{};
    }

    // Declared first because the paths below are built from it, and therefore destroyed last.
    TTempDir Dir;
    std::string Work = Dir / "work";
    std::string State = Dir / "state";
    std::string Target = Dir / "work/file.txt";
    // Optional because it can be set only in SetUp, after the state folder has been made.
    std::optional<TEnvGuard> StateHome;
};

// One way of saving: how the files look before, and which names must remain after.
struct TScenario {
    const char* Name;
    std::function<void(const std::string& target)> Prepare;
    // False means that the old state is a missing target, so a failed save may leave no file at
    // all.
    bool Existing;
    // Compared in order with the listing of the work folder. The tests also use its size: two
    // names mark the hard-linked case, which is written in place and not replaced.
    std::vector<std::string> Remaining;
};

const TScenario Scenarios[] = {
    {"new file", [](const std::string&) {}, false, {"file.txt"}},
    {"existing file with an attribute",
     [](const std::string& target) {
         WriteFile(target, OldText);
         chmod(target.c_str(), 0640);
         SetUserAttribute(target, "kept");
     },
     true,
     {"file.txt"}},
    {"hard-linked file",
     [](const std::string& target) {
         WriteFile(target, OldText);
         link(target.c_str(), (target + ".link").c_str());
     },
     true,
     {"file.txt", "file.txt.link"}},
};

} // namespace

// A first save without faults records the sequence of calls. Then the save is repeated from a
// fresh start for every recorded call and every errno, with just that call failing. With 20
// recorded calls, that makes 20 * 4 = 80 saves per scenario.
TEST_F(SafeWriter, EveryFailingStepLeavesTheOldOrTheNewBytes) {
    // EINTR is in the list because some calls must be repeated after it instead of failing the
    // save.
    const int errnos[] = {EIO, ENOSPC, EINTR, EPERM};
    for (const TScenario& scenario : Scenarios) {
        std::filesystem::remove_all(Work);
        mkdir(Work.c_str(), 0755);
        scenario.Prepare(Target);
        TFaultyCalls recorder;
        {
            TCallsInUse use(recorder);
            ASSERT_TRUE(WriteFileSafely(Target, NewText).Ok()) << scenario.Name;
        }
        ASSERT_EQ(ReadFile(Target), NewText);
        for (std::size_t step = 0; step < recorder.Made.size(); ++step) {
            for (int err : errnos) {
                std::filesystem::remove_all(Work);
                // A backup kept by the previous round would otherwise show up in the check of the
                // state folder.
                std::filesystem::remove_all(State + "/qx");
                mkdir(Work.c_str(), 0755);
                scenario.Prepare(Target);
                TFaultyCalls calls;
                calls.FailAt = step;
                calls.Errno = err;
                TSafeWriteResult result;
                {
                    // The faults end with this block, so the checks below read the files through
                    // undisturbed calls.
                    TCallsInUse use(calls);
                    result = WriteFileSafely(Target, NewText);
                }
                std::string where = std::string(scenario.Name) + ", call " + std::to_string(step) +
                                    " (" + std::to_string(static_cast<int>(recorder.Made[step])) +
                                    "), errno " + std::to_string(err);
                bool isNew = Exists(Target) && ReadFile(Target) == NewText;
                // For a new file, "old" means that no target exists.
                bool isOld = scenario.Existing ? ReadFile(Target) == OldText : !Exists(Target);
                EXPECT_TRUE(isNew || isOld) << where;
                // The two sides differ on purpose: success demands the new bytes, but a failure
                // may come with either text, as a step after the change can still fail.
                if (result.Ok()) {
                    EXPECT_TRUE(isNew) << where;
                } else {
                    // The error reported must be the injected one, not a later one met while
                    // cleaning up.
                    EXPECT_EQ(result.Code, DosErrorFromErrno(err)) << where;
                    EXPECT_EQ(result.Text, std::strerror(err)) << where;
                }
                if (isOld) {
                    EXPECT_FALSE(result.Ok()) << where;
                }
                Call call = recorder.Made[step];
                // An interrupted open, read or write is repeated, so the save as a whole must
                // succeed.
                if (err == EINTR && (call == Call::Open || call == Call::Write ||
                                     call == Call::Pwrite || call == Call::Read)) {
                    EXPECT_TRUE(result.Ok()) << where;
                }
                // Without a named backup, no helper file may remain in either folder. A new file
                // that failed early leaves an empty work folder; one that failed after the target
                // appeared leaves just "file.txt".
                if (result.BackupName.empty()) {
                    bool created = scenario.Existing || Exists(Target);
                    EXPECT_EQ(Entries(Work),
                              created ? scenario.Remaining : std::vector<std::string>{})
                        << where;
                    EXPECT_EQ(StateBackups(), std::vector<std::string>{}) << where;
                } else {
                    // A backup may stay only if the result names it, and it must then hold the
                    // complete old text.
                    EXPECT_EQ(ReadFile(result.BackupName), OldText) << where;
                }
                // Both names must show the same bytes after a failure too, so the link may not be
                // broken along the way.
                if (scenario.Remaining.size() == 2) {
                    EXPECT_EQ(ReadFile(Target + ".link"), ReadFile(Target)) << where;
                }
            }
        }
    }
}

TEST_F(SafeWriter, BytesGivenInPiecesAreWrittenWholeOrNotAtAll) {
    for (const TScenario& scenario : Scenarios) {
        SCOPED_TRACE(scenario.Name);
        std::filesystem::remove_all(Work);
        mkdir(Work.c_str(), 0755);
        scenario.Prepare(Target);
        TPieces failing(NewText, 4);
        // The third request fails after 2 * 756 = 1512 bytes were handed over, so the writer has
        // to drop a partly written text.
        failing.FailAt = 2;
        failing.Errno = ENOSPC;
        TSafeWriteResult result = WriteFileSafely(Target, failing);
        EXPECT_EQ(failing.Given, 3u) << "the failure came halfway";
        EXPECT_EQ(result.Code, ERROR_DISK_FULL);
        EXPECT_EQ(result.Text, std::strerror(ENOSPC));
        EXPECT_EQ(result.BackupName, "");
        if (scenario.Existing) {
            EXPECT_EQ(ReadFile(Target), OldText);
            EXPECT_EQ(Entries(Work), scenario.Remaining);
        } else {
            EXPECT_EQ(Entries(Work), std::vector<std::string>{});
        }
        EXPECT_EQ(StateBackups(), std::vector<std::string>{});

        // Saves to the same target again without any cleanup, which shows that the failed attempt
        // left nothing in the way.
        TPieces pieces(NewText, 4);
        ASSERT_TRUE(WriteFileSafely(Target, pieces).Ok());
        EXPECT_EQ(pieces.Given, 5u) << "four pieces and the empty end";
        EXPECT_EQ(ReadFile(Target), NewText);
        EXPECT_EQ(Entries(Work), scenario.Remaining);
        if (scenario.Remaining.size() == 2) {
            EXPECT_EQ(ReadFile(Target + ".link"), NewText);
        }
    }
}

TEST_F(SafeWriter, ALongStreamStartsTheDiskEarlyAndARefusedStartIsNoFailure) {
    mkdir(Work.c_str(), 0755);
    WriteFile(Target, OldText);
    std::string bytes;
    for (int line = 0; bytes.size() < 20 * 1024 * 1024; ++line) {
        bytes += "line " + std::to_string(line) + "\n";
    }
    // Gives 20 pieces of a little over 1 MiB each, enough for the writer to start the disk more
    // than once.
    TPieces pieces(bytes, 20);
    TFaultyCalls calls;
    // SyncFileRange only starts the disk early, so its failure must not fail the save.
    calls.FailEvery = Call::SyncFileRange;
    calls.EveryErrno = EIO;
    {
        TCallsInUse use(calls);
        ASSERT_TRUE(WriteFileSafely(Target, pieces).Ok());
    }
    // Compared inside EXPECT_TRUE so that a mismatch does not print 20 MiB of text.
    EXPECT_TRUE(ReadFile(Target) == bytes);
    auto started = std::find(calls.Made.begin(), calls.Made.end(), Call::SyncFileRange);
    // The reverse search finds the last Write, and base() gives the position just after it. If
    // SyncFileRange was not called at all, started is the end of the list and the comparison
    // fails, as it should.
    auto lastWrite = std::find(calls.Made.rbegin(), calls.Made.rend(), Call::Write).base();
    EXPECT_LT(started, lastWrite) << "the disk starts before the last piece is written";
    EXPECT_GE(std::count(calls.Made.begin(), calls.Made.end(), Call::SyncFileRange), 2);
}

TEST_F(SafeWriter, ShortWritesAreContinued) {
    for (const TScenario& scenario : Scenarios) {
        std::filesystem::remove_all(Work);
        mkdir(Work.c_str(), 0755);
        scenario.Prepare(Target);
        TFaultyCalls calls;
        calls.ShortWrites = true;
        TSafeWriteResult result;
        {
            TCallsInUse use(calls);
            result = WriteFileSafely(Target, NewText);
        }
        EXPECT_TRUE(result.Ok()) << scenario.Name;
        EXPECT_EQ(ReadFile(Target), NewText) << scenario.Name;
        EXPECT_EQ(Entries(Work), scenario.Remaining) << scenario.Name;
        // With thirds, 3021 bytes go out as 1007, 671, 447 and so on, so more than three calls are
        // needed. The hard-linked file gets its new bytes through Pwrite, the others through
        // Write.
        EXPECT_GT(std::count(calls.Made.begin(), calls.Made.end(),
                             scenario.Remaining.size() == 2 ? Call::Pwrite : Call::Write),
                  3)
            << scenario.Name;
    }
}

TEST_F(SafeWriter, AWriteInPlaceThatCannotBeUndoneKeepsAndNamesTheCopy) {
    mkdir(Work.c_str(), 0755);
    WriteFile(Target, OldText);
    link(Target.c_str(), (Work + "/link").c_str());
    TFaultyCalls calls;
    // Every Ftruncate fails, not just one, so the attempt to put the old bytes back is hit as well
    // as the save itself.
    calls.FailEvery = Call::Ftruncate;
    calls.EveryErrno = EIO;
    TSafeWriteResult result;
    {
        TCallsInUse use(calls);
        result = WriteFileSafely(Target, NewText);
    }
    EXPECT_EQ(result.Code, ERROR_GEN_FAILURE);
    EXPECT_EQ(result.Text, "Input/output error");
    ASSERT_FALSE(result.BackupName.empty());
    // rfind with position 0 tests only the start of the string. The copy lies beside the target,
    // and its name ends in characters that vary.
    EXPECT_EQ(result.BackupName.rfind(Work + "/.file.txt.qxbackup.", 0), 0u);
    EXPECT_EQ(ReadFile(result.BackupName), OldText);
}

TEST_F(SafeWriter, KeepsOwnerModeAndAttributesOfAReplacedFile) {
    mkdir(Work.c_str(), 0755);
    WriteFile(Target, OldText);
    // Only root can give a file to someone else. Other users run the test with their own ids,
    // which chown accepts.
    uid_t owner = geteuid() == 0 ? 1234 : geteuid();
    gid_t group = geteuid() == 0 ? 5678 : getegid();
    ASSERT_EQ(chown(Target.c_str(), owner, group), 0);
    chmod(Target.c_str(), 0640);
    bool attributes = SetUserAttribute(Target, "kept");
    // The old file still exists while the new one is written, so a different inode afterwards
    // proves a replacement. Owner, mode and attributes must therefore have been carried over to
    // the new file.
    ino_t before = Stat(Target).st_ino;

    ASSERT_TRUE(WriteFileSafely(Target, NewText).Ok());
    struct stat st = Stat(Target);
    EXPECT_EQ(ReadFile(Target), NewText);
    EXPECT_NE(st.st_ino, before);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (attributes) {
        EXPECT_EQ(UserAttribute(Target), "kept");
    } else {
        std::printf("extended attributes not supported here; not checked\n");
    }
}

TEST_F(SafeWriter, ANewFileGetsTheUsualModeAndNoReplacedName) {
    mkdir(Work.c_str(), 0755);
    // The umask belongs to the whole process, so it is fixed for this one save and put back before
    // an assertion can leave the test. The usual 0666 without 022 gives 0644.
    mode_t old = umask(022);
    TSafeWriteResult result = WriteFileSafely(Target, NewText);
    umask(old);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(Stat(Target).st_mode & 07777, 0644u);
    EXPECT_EQ(Entries(Work), std::vector<std::string>{"file.txt"});

    // A name may have 255 bytes on common Linux file systems. Adding a dot, ".qxsave." and six
    // characters to these 250 would make 265, so the name of the helper file has to be shortened.
    std::string longName = Work + "/" + std::string(250, 'l');
    WriteFile(longName, OldText);
    ASSERT_TRUE(WriteFileSafely(longName, NewText).Ok());
    EXPECT_EQ(ReadFile(longName), NewText);
    EXPECT_EQ(Entries(Work), (std::vector<std::string>{"file.txt", std::string(250, 'l')}));

    // A missing folder is an error; the writer does not create it.
    TSafeWriteResult missing = WriteFileSafely(Dir / "no/folder/file", NewText);
    EXPECT_EQ(missing.Code, ERROR_PATH_NOT_FOUND);
}

TEST_F(SafeWriter, HardLinksStayLinkedExceptWhenOnlyReplacingIsAllowed) {
    mkdir(Work.c_str(), 0755);
    WriteFile(Target, OldText);
    std::string other = Work + "/other";
    link(Target.c_str(), other.c_str());
    ino_t before = Stat(Target).st_ino;
    ASSERT_TRUE(WriteFileSafely(Target, NewText).Ok());
    // The same inode with two links shows that the file was written in place.
    EXPECT_EQ(Stat(Target).st_ino, before);
    EXPECT_EQ(Stat(Target).st_nlink, 2u);
    EXPECT_EQ(ReadFile(other), NewText);
    // Five bytes over 3021: the file must also be cut, or the tail of the longer text would remain
    // behind "short".
    ASSERT_TRUE(WriteFileSafely(Target, "short").Ok());
    EXPECT_EQ(ReadFile(other), "short");
    EXPECT_EQ(Entries(Work), (std::vector<std::string>{"file.txt", "other"}));

    // Replacing gives Target a file of its own, so the other name keeps the previous text and the
    // link is broken.
    ASSERT_TRUE(WriteFileSafely(Target, NewText, TSafeWriteMode::ReplaceOnly).Ok());
    EXPECT_EQ(ReadFile(Target), NewText);
    EXPECT_EQ(ReadFile(other), "short");
}

TEST_F(SafeWriter, SymbolicLinksAreFollowedAndStayLinks) {
    mkdir(Work.c_str(), 0755);
    WriteFile(Target, OldText);
    std::string first = Work + "/first";
    std::string second = Work + "/second";
    // A relative link counts from the folder that holds it, not from the current folder; the
    // second link is absolute, so both kinds are followed in one save.
    symlink("file.txt", first.c_str());
    symlink(first.c_str(), second.c_str());
    ASSERT_TRUE(WriteFileSafely(second, NewText).Ok());
    EXPECT_EQ(ReadFile(Target), NewText);
    struct stat st {};
    // lstat looks at the link itself; the Stat helper would follow it and report the file behind
    // it.
    ASSERT_EQ(lstat(first.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(lstat(second.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    std::string dangling = Work + "/dangling";
    // The link points to a file that does not exist yet; the save creates that file and keeps the
    // link.
    symlink("created.txt", dangling.c_str());
    ASSERT_TRUE(WriteFileSafely(dangling, "made").Ok());
    EXPECT_EQ(ReadFile(Work + "/created.txt"), "made");
    ASSERT_EQ(lstat(dangling.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    std::string loop = Work + "/loop";
    // A link to itself has no end, and the writer reports this like a missing path.
    symlink("loop", loop.c_str());
    EXPECT_EQ(WriteFileSafely(loop, "x").Code, ERROR_PATH_NOT_FOUND);
}

TEST_F(SafeWriter, RootTooIsRefusedAFileWithoutWriteBits) {
    mkdir(Work.c_str(), 0755);
    WriteFile(Target, OldText);
    // The kernel lets root write to such a file in spite of its mode, so the refusal has to come
    // from the writer's own check of the write bits.
    chmod(Target.c_str(), 0444);
    TSafeWriteResult result = WriteFileSafely(Target, NewText);
    EXPECT_EQ(result.Code, ERROR_ACCESS_DENIED);
    EXPECT_EQ(result.Text, "Permission denied");
    EXPECT_EQ(ReadFile(Target), OldText);
    EXPECT_EQ(Entries(Work), std::vector<std::string>{"file.txt"});
}

TEST_F(SafeWriter, AFileHeldByAnotherOpenIsInUse) {
    mkdir(Work.c_str(), 0755);
    WriteFile(Target, OldText);
    HFILE file = -1;
    ULONG action = 0;
    // The open denies reading and writing to others, and it counts against the writer even within
    // the same process.
    ASSERT_EQ(DosOpen(Target, &file, &action, 0, 0, OPEN_ACTION_OPEN_IF_EXISTS,
                      OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READONLY),
              NO_ERROR);
    EXPECT_EQ(WriteFileSafely(Target, NewText).Code, ERROR_SHARING_VIOLATION);
    // The same save succeeds once the handle is closed, so the earlier refusal came from the open
    // alone.
    DosClose(file);
    EXPECT_EQ(ReadFile(Target), OldText);
    EXPECT_TRUE(WriteFileSafely(Target, NewText).Ok());
}

TEST_F(SafeWriter, DirectoriesFifosAndDevicesAreRefusedWithoutBlocking) {
    mkdir(Work.c_str(), 0755);
    std::string fifo = Work + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // Opening a FIFO for writing can wait forever for a reader. If that happened, the alarm would
    // end the test run after 20 seconds instead of letting it hang.
    alarm(20);
    TSafeWriteResult result = WriteFileSafely(fifo, NewText);
    EXPECT_EQ(result.Code, ERROR_ACCESS_DENIED);
    result = WriteFileSafely(Work, NewText);
    EXPECT_EQ(result.Code, ERROR_ACCESS_DENIED);
    EXPECT_EQ(result.Text, "Is a directory");
    EXPECT_EQ(WriteFileSafely("/dev/null", NewText).Code, ERROR_ACCESS_DENIED);
    // The trailing slash leaves no file name to write to, and the save is refused like one to the
    // folder itself.
    EXPECT_EQ(WriteFileSafely(Work + "/", NewText).Code, ERROR_ACCESS_DENIED);
    alarm(0);
    EXPECT_EQ(Entries(Work), std::vector<std::string>{"fifo"});
}

// Saves NewText to Target in a child process and kills it at the first call for which Stop
// is true, as a crash or a power cut would end the save there.
void KillSaveAt(const std::string& target, const std::function<bool(Call)>& stop,
                bool shortWrites = false, std::size_t pieces = 1) {
    // The child sends one byte when it reaches the chosen call and then sleeps. The parent waits
    // for that byte, so the kill hits exactly this point and no timing is involved.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        TFaultyCalls calls;
        calls.ShortWrites = shortWrites;
        // Runs before the real call, so the call that matched is not carried out.
        calls.OnCall = [&](Call call) {
            if (stop(call)) {
                (void)!write(ready[1], "!", 1);
                pause();
            }
        };
        SetSystemCalls(&calls);
        TPieces source(NewText, pieces);
        WriteFileSafely(target, source);
        // Reached only if no call matched. Leaves without running the test program's exit handlers
        // in the child.
        _exit(0);
    }
    // The parent's writing end must be closed first. If the child ends without a byte, read then
    // returns 0 and the assertion fails; with this end still open it would wait forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    // SIGKILL cannot be caught, so no destructor or cleanup code runs in the child.
    kill(child, SIGKILL);
    // Waiting makes sure that the child is gone and its file locks are released before the caller
    // looks at the files.
    waitpid(child, nullptr, 0);
}

TEST_F(SafeWriter, AKilledSaveLeavesTheOldTextAndTheNextSaveCleansUp) {
    mkdir(Work.c_str(), 0755);
    WriteFile(Target, OldText);
    // At this point the new bytes are in the helper file, but the target has not been replaced
    // yet.
    KillSaveAt(Target, [](Call call) { return call == Call::Fdatasync; });

    EXPECT_EQ(ReadFile(Target), OldText);
    std::vector<std::string> left = Entries(Work);
    ASSERT_EQ(left.size(), 2u);
    // The listing is sorted and a dot sorts before letters, so the helper file comes first.
    EXPECT_EQ(left[0].rfind(".file.txt.qxsave.", 0), 0u);

    std::string live = Work + "/.file.txt.qxsave.LIVE01";
    WriteFile(live, "another save at work");
    int held = open(live.c_str(), O_RDONLY);
    // The lock marks the file as belonging to a save at work. The killed save lost its lock with
    // its process, so the next save can tell the two apart and removes only the abandoned file.
    flock(held, LOCK_EX);
    ASSERT_TRUE(WriteFileSafely(Target, NewText).Ok());
    close(held);
    EXPECT_EQ(ReadFile(Target), NewText);
    EXPECT_EQ(Entries(Work), (std::vector<std::string>{".file.txt.qxsave.LIVE01", "file.txt"}));
}

TEST_F(SafeWriter, ASaveKilledBetweenPiecesLeavesTheOldTextOrACopyOfIt) {
    const struct {
        const char* What;
        // Tells which call carries the new bytes. In place, Write is used for the copy of the old
        // text, so counting Pwrite skips that phase.
        Call Writes;
        bool Linked;
    } cases[] = {
        {"replaced", Call::Write, false},
        {"written in place", Call::Pwrite, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        std::filesystem::remove_all(Work);
        mkdir(Work.c_str(), 0755);
        WriteFile(Target, OldText);
        if (c.Linked) {
            link(Target.c_str(), (Work + "/link").c_str());
        }
        int writes = 0;
        // The count reaches 3 before the third write is made, so two of the four pieces are in the
        // file.
        KillSaveAt(
            Target, [&](Call call) { return call == c.Writes && ++writes == 3; }, false, 4);

        std::vector<std::string> copies = FindInterruptedSaves(Target);
        // In place, the target is already damaged and the copy is what holds the old text. In the
        // other case the target is untouched, and the helper file with the new text is not
        // reported as a copy.
        if (c.Linked) {
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(ReadFile(copies[0]), OldText);
        } else {
            EXPECT_EQ(ReadFile(Target), OldText);
            EXPECT_EQ(copies, std::vector<std::string>{});
        }
        ASSERT_TRUE(WriteFileSafely(Target, NewText).Ok());
        EXPECT_EQ(ReadFile(Target), NewText);
        EXPECT_EQ(Entries(Work), c.Linked ? (std::vector<std::string>{"file.txt", "link"})
                                          : std::vector<std::string>{"file.txt"});
    }
}

// The calls of a write in place, as made.
std::vector<Call> CallsOfAWriteInPlace(const std::string& target) {
    TFaultyCalls recorder;
    TCallsInUse use(recorder);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(WriteFileSafely(target, NewText).Ok());
    return recorder.Made;
}

TEST_F(SafeWriter, AWriteInPlaceSyncsTheCopyAndItsFolderBeforeTheFirstByte) {
    mkdir(Work.c_str(), 0755);
    WriteFile(Target, OldText);
    link(Target.c_str(), (Work + "/link").c_str());
    std::vector<Call> made = CallsOfAWriteInPlace(Target);
    auto copySynced = std::find(made.begin(), made.end(), Call::Fdatasync);
    auto firstByte = std::find(made.begin(), made.end(), Call::Pwrite);
    // Has to hold before the next check, which searches the range between the two positions.
    ASSERT_LT(copySynced, firstByte);
    // Syncing the file alone does not secure its name. Without the folder's sync, a power cut
    // could leave a changed target and no copy to be found.
    EXPECT_NE(std::find(copySynced, firstByte, Call::Fsync), firstByte)
        << "the copy's folder is synced before the target changes";
}

TEST_F(SafeWriter, AKilledWriteInPlaceLeavesACopyThatTheNextGoodSaveRemoves) {
    mkdir(Work.c_str(), 0755);
    WriteFile(Target, OldText);
    link(Target.c_str(), (Work + "/link").c_str());
    int writes = 0;
    // Short writes make the first Pwrite incomplete, so stopping at the second leaves the target
    // with neither the old nor the new text.
    KillSaveAt(
        Target, [&](Call call) { return call == Call::Pwrite && ++writes == 2; }, true);

    EXPECT_NE(ReadFile(Target), OldText);
    EXPECT_NE(ReadFile(Target), NewText);
    std::vector<std::string> copies = FindInterruptedSaves(Target);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].rfind(Work + "/.file.txt.qxbackup.", 0), 0u);
    EXPECT_EQ(ReadFile(copies[0]), OldText);

    std::string held = Work + "/.file.txt.qxbackup.HELD01";
    WriteFile(held, "a save at work");
    int fd = open(held.c_str(), O_RDONLY);
    flock(fd, LOCK_EX);
    EXPECT_EQ(FindInterruptedSaves(Target), copies) << "a held copy is no interrupted one";
    TFaultyCalls failing;
    // Failing reads keep the save from copying the current text, so it ends in an error. The older
    // copy must survive that, as it is the only complete old text left.
    failing.FailEvery = Call::Read;
    failing.EveryErrno = EIO;
    {
        TCallsInUse use(failing);
        EXPECT_FALSE(WriteFileSafely(Target, NewText).Ok());
    }
    EXPECT_EQ(FindInterruptedSaves(Target), copies) << "a failed save keeps the copy";
    ASSERT_TRUE(WriteFileSafely(Target, NewText).Ok());
    // Closing releases the lock, and the copy that was skipped until now counts as interrupted.
    close(fd);
    EXPECT_EQ(FindInterruptedSaves(Target), std::vector<std::string>{held});
    EXPECT_EQ(Entries(Work),
              (std::vector<std::string>{".file.txt.qxbackup.HELD01", "file.txt", "link"}));
}

TEST_F(SafeWriter, ASaveKilledWhileCopyingTheOldTextNamesNoCopyOfIt) {
    mkdir(Work.c_str(), 0755);
    WriteFile(Target, OldText);
    link(Target.c_str(), (Work + "/link").c_str());
    // In a write in place, the first Write goes to the copy of the old text. The target is still
    // whole, and the copy has no bytes yet.
    KillSaveAt(Target, [](Call call) { return call == Call::Write; });

    EXPECT_EQ(ReadFile(Target), OldText);
    EXPECT_EQ(FindInterruptedSaves(Target), std::vector<std::string>{})
        << "an unfinished copy does not hold the old text";
    // The next save must also remove the unfinished copy, although FindInterruptedSaves does not
    // list it.
    ASSERT_TRUE(WriteFileSafely(Target, NewText).Ok());
    EXPECT_EQ(ReadFile(Work + "/link"), NewText);
    EXPECT_EQ(Entries(Work), (std::vector<std::string>{"file.txt", "link"}));
}

TEST_F(SafeWriter, NamesBesideAPathAtTheLengthLimitStayWithinIt) {
    const std::size_t nameLength = 60;
    // PATH_MAX counts the final zero byte, so a path has at most 4095 characters. Taking off the
    // slash and 60 for the name leaves 4096 - 1 - 1 - 60 = 4034 for the folder.
    const std::size_t folderLength = PATH_MAX - 1 - 1 - nameLength;
    std::string folder = Work;
    while (folder.size() < folderLength) {
        std::size_t left = folderLength - folder.size() - 1;
        std::size_t part = std::min<std::size_t>(200, left);
        // One character left over would have room for a slash but not for a name. With 201 left, a
        // part of 200 would cause that; 199 leaves two, enough for "/d".
        if (left - part == 1) {
            --part;
        }
        folder += "/" + std::string(part, 'd');
    }
    std::filesystem::create_directories(folder);
    std::string single = folder + "/" + std::string(nameLength, 's');
    ASSERT_EQ(single.size(), std::size_t(PATH_MAX - 1));
    WriteFile(single, OldText);
    std::string linked = single;
    // Same length, other name: this file gets a second link and is written in place, while the
    // first is replaced, so both ways are tried at the limit.
    linked.back() = 'l';
    WriteFile(linked, OldText);
    link(linked.c_str(), (folder + "/other").c_str());

    for (const std::string& name : {single, linked}) {
        TSafeWriteResult result = WriteFileSafely(name, NewText);
        EXPECT_TRUE(result.Ok()) << result.Text;
        EXPECT_EQ(ReadFile(name), NewText);
    }
    // Just the two files and the extra link remain. A helper name made by adding 15 characters to
    // the 60 would have passed the path limit, so the writer must choose shorter ones.
    EXPECT_EQ(Entries(folder).size(), 3u);
}

TEST_F(SafeWriter, AFileSizeLimitIsAnErrorNotAKill) {
    mkdir(Work.c_str(), 0755);
    WriteFile(Target, OldText);
    link(Target.c_str(), (Work + "/link").c_str());
    std::string single = Work + "/single";
    WriteFile(single, OldText);
    // The limit applies to a whole process and its hard part cannot be raised again without
    // privilege, so it is set in a child.
    pid_t child = fork();
    if (child == 0) {
        // SetUp has already ignored the signal and the child inherits that. Going back to the
        // default, which ends the process, shows that IgnoreFileSizeSignal does the work.
        std::signal(SIGXFSZ, SIG_DFL);
        IgnoreFileSizeSignal();
        // 1024 bytes are enough for the 27 of the old text and its copy, but not for the 3021 of
        // the new one.
        rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        APIRET replaced = WriteFileSafely(single, NewText).Code;
        APIRET inPlace = WriteFileSafely(Target, NewText).Code;
        // Checks made in the child would not reach the parent's test results, so the exit status
        // carries the answer.
        _exit(replaced == ERROR_DISK_FULL && inPlace == ERROR_DISK_FULL ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(single), OldText);
    EXPECT_EQ(ReadFile(Target), OldText);
    EXPECT_EQ(Entries(Work), (std::vector<std::string>{"file.txt", "link", "single"}));
}

TEST_F(SafeWriter, AFullDiskFailsCleanly) {
    mkdir(Work.c_str(), 0755);
    // Mounting needs privileges, so the test is skipped where they are missing.
    if (mount("tmpfs", Work.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
    }
    WriteFile(Target, OldText);
    link(Target.c_str(), (Work + "/link").c_str());
    std::string single = Work + "/single";
    WriteFile(single, OldText);
    // Four times the size of the file system, so neither way of saving can fit it.
    std::string big(256 * 1024, 'b');

    TSafeWriteResult replaced = WriteFileSafely(single, big);
    TSafeWriteResult inPlace = WriteFileSafely(Target, big);
    // Everything is read before the unmount, after which these files are gone, and compared only
    // afterwards, so that a failed check cannot leave the mount behind.
    std::vector<std::string> left = Entries(Work);
    std::string singleText = ReadFile(single);
    std::string targetText = ReadFile(Target);
    umount2(Work.c_str(), MNT_DETACH);

    EXPECT_EQ(replaced.Code, ERROR_DISK_FULL);
    EXPECT_EQ(replaced.Text, "No space left on device");
    EXPECT_EQ(inPlace.Code, ERROR_DISK_FULL);
    EXPECT_EQ(singleText, OldText);
    EXPECT_EQ(targetText, OldText);
    EXPECT_EQ(left, (std::vector<std::string>{"file.txt", "link", "single"}));
    EXPECT_EQ(StateBackups(), std::vector<std::string>{});
}

namespace {

// Runs saves as the unprivileged user 65534 through the helper mode of a copy of this binary.
class UnprivilegedSave : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (geteuid() != 0 || access("/usr/bin/setpriv", X_OK) != 0) {
            GTEST_SKIP() << "needs root and setpriv to act as another user";
        }
        // The other user must be able to pass through this folder to reach the files in it.
        chmod(Dir.Path().c_str(), 0755);
        for (const std::string& folder : {Own, State, Bin}) {
            mkdir(folder.c_str(), 0755);
        }
        chown(Own.c_str(), Nobody, Nobody);
        chown(State.c_str(), Nobody, Nobody);
        // The test binary may lie in a folder that the other user cannot enter, so a copy is run
        // from here.
        std::filesystem::copy_file(DosQueryProgramName(), Helper);
        chmod(Helper.c_str(), 0755);
    }

    // The return code of the save and the backup it kept, as the helper printed them.
    std::string Save(const std::string& name, bool replaceOnly = false) {
        // Clearing the supplementary groups matters: with root's groups kept, the save could gain
        // access through one of them.
        std::vector<std::string> arguments = {"/usr/bin/setpriv",
                                              "--reuid=65534",
                                              "--regid=65534",
                                              "--clear-groups",
                                              Helper,
                                              name,
                                              NewText};
        if (replaceOnly) {
            arguments.push_back("replace");
        }
        std::string output;
        int status = RunProgram(arguments,
                                {std::string(HelperVariable) + "=save", "XDG_STATE_HOME=" + State,
                                 "HOME=" + Dir.Path()},
                                output);
        EXPECT_EQ(status, 0) << output;
        // Only the part before the first blank is returned, which is the code as text, such as "0"
        // or "5".
        return output.substr(0, output.find(' '));
    }

    // Sets the group to the same number as the owner, so root's files give user 65534 only the
    // rights for others. Needs root for the change of owner.
    std::string MakeFile(const std::string& name, uid_t owner, mode_t mode) {
        WriteFile(name, OldText);
        chown(name.c_str(), owner, owner);
        chmod(name.c_str(), mode);
        return name;
    }

    static constexpr uid_t Nobody = 65534;
    TTempDir Dir;
    std::string Own = Dir / "own";
    std::string State = Dir / "state";
    std::string Bin = Dir / "bin";
    std::string Helper = Dir / "bin/helper";
};

} // namespace

TEST_F(UnprivilegedSave, FollowsThePermissionTable) {
    // Made by root with mode 0755: the other user can enter and list it but cannot create or
    // rename files in it.
    mkdir((Dir / "readonly").c_str(), 0755);
    struct Case {
        const char* What;
        std::string Name;
        uid_t Owner;
        // 0 stands for a file that does not exist before the save.
        mode_t Mode;
        bool ReplaceOnly;
        std::string Code;
        bool Saved;
    };
    // Replacing needs a writable folder and would hand root's file to the user, so those cases are
    // written in place. With replace only, that way is closed and the result is 5. A mode without
    // write bits is refused even to the owner.
    const Case cases[] = {
        {"own file", Own + "/a", Nobody, 0644, false, "0", true},
        {"own file, replace only", Own + "/b", Nobody, 0644, true, "0", true},
        {"own 0444 file", Own + "/c", Nobody, 0444, false, "5", false},
        {"root's 0644 file", Own + "/d", 0, 0644, false, "5", false},
        {"root's 0666 file", Own + "/e", 0, 0666, false, "0", true},
        {"root's 0666 file, replace only", Own + "/f", 0, 0666, true, "5", false},
        {"own file in a read-only folder", Dir / "readonly/g", Nobody, 0644, false, "0", true},
        {"own file in a read-only folder, replace only", Dir / "readonly/h", Nobody, 0644, true,
         "5", false},
        {"new file in a read-only folder", Dir / "readonly/new", Nobody, 0, false, "5", false},
    };
    for (const Case& c : cases) {
        if (c.Mode != 0) {
            MakeFile(c.Name, c.Owner, c.Mode);
        }
        EXPECT_EQ(Save(c.Name, c.ReplaceOnly), c.Code) << c.What;
        if (c.Mode == 0) {
            EXPECT_FALSE(Exists(c.Name)) << c.What;
            continue;
        }
        EXPECT_EQ(ReadFile(c.Name), c.Saved ? NewText : OldText) << c.What;
        struct stat st = Stat(c.Name);
        // An unchanged owner shows that root's 0666 file was written and not exchanged for one
        // owned by the user.
        EXPECT_EQ(st.st_uid, c.Owner) << c.What;
        EXPECT_EQ(st.st_mode & 07777, c.Mode) << c.What;
    }
    EXPECT_EQ(Entries(Own), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(Entries(Dir / "readonly"), (std::vector<std::string>{"g", "h"}));
    // The saves in the read-only folder cannot put a copy beside the target; whatever they kept in
    // the state folder must be gone after success.
    EXPECT_EQ(Entries(State + "/qx/backup"), std::vector<std::string>{});
}

TEST_F(UnprivilegedSave, AnImmutableFileIsRefused) {
    std::string name = MakeFile(Own + "/immutable", Nobody, 0644);
    std::string output;
    if (RunProgram({"/usr/bin/chattr", "+i", name}, {}, output) != 0) {
        GTEST_SKIP() << "this file system has no immutable flag";
    }
    std::string code = Save(name);
    // Cleared before the checks, because an immutable file cannot be deleted and would stop the
    // removal of the test folder.
    RunProgram({"/usr/bin/chattr", "-i", name}, {}, output);
    EXPECT_EQ(code, "5");
    EXPECT_EQ(ReadFile(name), OldText);
    EXPECT_EQ(Entries(Own), std::vector<std::string>{"immutable"});
}
