// Shared pieces of the os-layer tests: a folder's names and runs of this test binary as a
// helper program.
#include "OsTestSupport.h"

#include "platform/os/WriteFileSafely.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// Lets the test binary act as its own child program and collects what such a child prints. A
// static initializer looks at the helper variable before main; when it is set, the process does
// the requested job and exits without running a test. The parent side forks, executes a program
// with extra variables and reads its output through a pipe.
extern char** environ;

namespace {

std::vector<std::string> OwnArguments() {
    // This runs before main, so there is no argv at hand and the arguments come from the proc file
    // system.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    std::string::size_type start = 0;
    while (start < all.size()) {
        std::string::size_type end = all.find('\0', start);
        // A null byte ends each argument there, so empty arguments are kept.
        arguments.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

void DumpArguments(const std::vector<std::string>& arguments) {
    const char* out = std::getenv("QX_OS_TEST_OUT");
    std::ofstream file(out != nullptr ? out : "/dev/null");
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        file << arguments[i] << "\n";
    }
    if (out != nullptr) {
        // This temporary stream is closed at once, while the buffered rest of the argument file
        // goes out when the function returns.
        std::ofstream(std::string(out) + ".session") << (getsid(0) == getpid() ? "leader" : "");
    }
}

void Save(const std::vector<std::string>& arguments) {
    if (arguments.size() < 3) {
        std::_Exit(2);
    }
    TSafeWriteMode mode = arguments.size() > 3 && arguments[3] == "replace"
                              ? TSafeWriteMode::ReplaceOnly
                              : TSafeWriteMode::AllowInPlace;
    TSafeWriteResult result = WriteFileSafely(arguments[1], arguments[2], mode);
    std::printf("%lu %s\n", result.Code, result.BackupName.c_str());
}

// Runs before the test framework when the binary is started as a helper.
bool RunHelperIfAsked() {
    const char* mode = std::getenv(HelperVariable);
    if (mode == nullptr) {
        return false;
    }
    std::vector<std::string> arguments = OwnArguments();
    if (std::string(mode) == "argv") {
        DumpArguments(arguments);
    } else if (std::string(mode) == "save") {
        Save(arguments);
    }
    // _Exit does not flush stdio buffers, so without this the printed result could be lost.
    std::fflush(stdout);
    std::_Exit(0);
}

[[maybe_unused]] const bool HelperRan = RunHelperIfAsked();

} // namespace

std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

int RunProgram(const std::vector<std::string>& Arguments,
               const std::vector<std::string>& Assignments, std::string& Output) {
    int pipes[2];
    if (pipe(pipes) != 0) {
        return -1;
    }
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipes[1], STDOUT_FILENO);
        close(pipes[0]);
        close(pipes[1]);
        for (const std::string& assignment : Assignments) {
            // putenv keeps the pointer instead of copying; the strings live on until execve
            // replaces the process.
            putenv(const_cast<char*>(assignment.c_str()));
        }
        std::vector<char*> argv;
        for (const std::string& argument : Arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        // Does not search PATH, so the first argument must be a path. It returns only on failure,
        // which ends the child with 127.
        execve(argv[0], argv.data(), environ);
        std::_Exit(127);
    }
    // While the parent held this end open, the read loop would never see the end of the output.
    close(pipes[1]);
    Output.clear();
    char buffer[4096];
    ssize_t n = 0;
    // Reads to the end before waiting; a child with more output than the pipe holds would
    // otherwise block for good.
    while ((n = read(pipes[0], buffer, sizeof buffer)) > 0) {
        Output.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipes[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
