// Starting a program in a new, independent session.
#include "platform/os/DosSession.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

// Starts a program detached from the caller's session and passes on this environment.
// DosStartSession builds the argument list from the program name, the split PgmInputs and the
// unchanged PgmArguments, in that order, then spawns with the attributes set by ResetSignals. The
// other STARTDATA fields are not read.
extern char** environ;

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::vector<std::string> SplitParameters(const std::string& text) {
    std::vector<std::string> arguments;
    std::string::size_type i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        std::string argument;
        bool quoted = false;
        for (; i < text.size() && (quoted || !IsBlank(text[i])); ++i) {
            // Quotes toggle grouping and may stand inside an argument: "b c"d becomes the one
            // argument b cd, and a lone "" gives an empty one. An unclosed quote runs to the end
            // of the text.
            if (text[i] == '"') {
                quoted = !quoted;
            } else {
                argument += text[i];
            }
        }
        arguments.push_back(argument);
    }
    return arguments;
}

// The new session starts with default signal handling and an empty signal mask.
void ResetSignals(posix_spawnattr_t* attributes) {
    sigset_t all;
    sigfillset(&all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(attributes, &all);
    posix_spawnattr_setsigmask(attributes, &none);
    posix_spawnattr_setflags(attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

} // namespace

APIRET DosStartSession(const STARTDATA& Data, ULONG* SessionId, pid_t* Pid) {
    *SessionId = 0;
    *Pid = 0;
    if (Data.PgmName.empty()) {
        return DosFail(ENOENT);
    }
    std::vector<std::string> arguments = SplitParameters(Data.PgmInputs);
    arguments.insert(arguments.begin(), Data.PgmName);
    arguments.insert(arguments.end(), Data.PgmArguments.begin(), Data.PgmArguments.end());
    // argv points into the strings of arguments, so that vector must stay unchanged until the
    // spawn returns.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    ResetSignals(&attributes);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, Data.PgmName.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // posix_spawnp returns the error number itself, so rc and not errno goes to DosFail.
    if (rc != 0) {
        return DosFail(rc);
    }
    // Waiting on a detached thread collects the exit status, so the ended child does not stay a
    // zombie and the caller is not held up.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    *SessionId = static_cast<ULONG>(pid);
    *Pid = pid;
    return NO_ERROR;
}
