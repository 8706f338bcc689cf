// Tests of starting a program in a new session: argument splitting and no shell.
#include "platform/os/DosSession.h"

#include "OsTestSupport.h"
#include "platform/os/DosSystem.h"
#include "tests/Patience.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

// Starts this binary as the argument-dumping helper and returns what it received.
std::vector<std::string> ArgumentsReceived(const TTempDir& dir, const std::string& inputs,
                                           const std::vector<std::string>& arguments = {}) {
    std::string out = dir / "args.txt";
    // The child inherits both variables, and this one makes it dump its arguments instead of
    // running the tests. It is unset right after the start so that later children run normally.
    setenv(HelperVariable, "argv", 1);
    setenv("QX_OS_TEST_OUT", out.c_str(), 1);
    STARTDATA data;
    data.PgmName = DosQueryProgramName();
    data.PgmTitle = data.PgmName;
    data.PgmInputs = inputs;
    data.PgmArguments = arguments;
    ULONG session = 0;
    pid_t pid = 0;
    APIRET rc = DosStartSession(data, &session, &pid);
    unsetenv(HelperVariable);
    EXPECT_EQ(rc, NO_ERROR);
    EXPECT_GT(pid, 0);
    std::vector<std::string> lines;
    std::string text;
    WaitUntil([&] {
        text = ReadFile(out);
        // A final newline alone could be the end of a partial write, so the child must be gone
        // too. kill still succeeds on a zombie, so the wait also needs the child to be reaped.
        // With no arguments the file stays empty and the condition is never met.
        return !text.empty() && text.back() == '\n' && kill(pid, 0) != 0;
    });
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        // An empty line becomes an empty argument, so "ab cd" followed by "" comes back as two
        // entries.
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

using Arguments = std::vector<std::string>;

} // namespace

TEST(DosSession, SplitsParametersLikeACommandLine) {
    TTempDir dir;
    EXPECT_EQ(ArgumentsReceived(dir, "-new-tab  \"http://x.org/a b\"\tlast"),
              (Arguments{"-new-tab", "http://x.org/a b", "last"}));
    EXPECT_EQ(ReadFile(dir / "args.txt.session"), "leader");
    std::filesystem::remove(dir / "args.txt");
    // Quotes inside a word join its parts and are dropped, and a bare pair of quotes yields an
    // empty argument.
    EXPECT_EQ(ArgumentsReceived(dir, " a\"b c\"d \"\" "), (Arguments{"ab cd", ""}));
}

TEST(DosSession, ArgumentsGoUnsplitAfterTheParameters) {
    TTempDir dir;
    // PgmArguments are passed on as they stand: quotes and blanks stay, and an empty string is
    // still an argument.
    EXPECT_EQ(ArgumentsReceived(dir, "-a \"b c\"", {"\"x y\" z", ""}),
              (Arguments{"-a", "b c", "\"x y\" z", ""}));
}

TEST(DosSession, NoShellSeesTheParameters) {
    TTempDir dir;
    std::string marker = dir / "touched";
    // A shell would run touch and create the file z. Here the text is split at blanks and nothing
    // more, so even $HOME arrives unexpanded.
    Arguments got = ArgumentsReceived(dir, "$(touch " + marker + ") a;b `id` x|y >z $HOME");
    EXPECT_EQ(got, (Arguments{"$(touch", marker + ")", "a;b", "`id`", "x|y", ">z", "$HOME"}));
    EXPECT_FALSE(Exists(marker));
    EXPECT_FALSE(Exists("z"));
}

TEST(DosSession, AMissingProgramGivesACode) {
    STARTDATA data;
    data.PgmName = "/no/such/program";
    ULONG session = 0;
    pid_t pid = 0;
    EXPECT_EQ(DosStartSession(data, &session, &pid), ERROR_FILE_NOT_FOUND);
    TTempDir dir;
    {
        // PATH holds just the empty folder, so looking up the bare name has to fail there.
        const TEnvGuard path("PATH", dir.Path());
        data.PgmName = "qx-no-such-program-anywhere";
        EXPECT_EQ(DosStartSession(data, &session, &pid), ERROR_FILE_NOT_FOUND);
    }
    data.PgmName = dir / "plain";
    WriteFile(data.PgmName, "touch " + dir / "ran\n");
    chmod(data.PgmName.c_str(), 0644);
    EXPECT_EQ(DosStartSession(data, &session, &pid), ERROR_ACCESS_DENIED);
    // Now executable, but without a "#!" line, so exec rejects the format. Functions such as
    // execvp would then hand the file to a shell, which would run its touch command.
    chmod(data.PgmName.c_str(), 0755);
    EXPECT_EQ(DosStartSession(data, &session, &pid), ERROR_BAD_EXE_FORMAT);
    // Gives a shell started by mistake the time to create the file before its absence is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(Exists(dir / "ran"));
}
