// Starting another program in a new, independent session.
#include "support/RunProgramUnit.h"

#include "platform/os/DosSession.h"

// Starts a program in an independent foreground session through DosStartSession, passing
// Parameters as one string and Arguments as a separate list, and returns the system's code.
long LaunchProgram(const std::string& ProgramName, const std::string& Parameters,
                   const std::string& /*WorkingDir*/, const std::vector<std::string>& Arguments) {
    STARTDATA data;
    data.Related = SSF_RELATED_INDEPENDENT;
    data.FgBg = SSF_FGBG_FORE;
    data.PgmTitle = ProgramName;
    data.PgmName = ProgramName;
    data.PgmInputs = Parameters;
    data.PgmArguments = Arguments;
    data.InheritOpt = SSF_INHERTOPT_PARENT;
    data.SessionType = SSF_TYPE_DEFAULT;
    data.PgmControl = SSF_CONTROL_VISIBLE;
    ULONG session = 0;
    pid_t pid = 0;
    APIRET rc = DosStartSession(data, &session, &pid);
    // This code means that the session did start, only in the background, so callers that test for
    // 0 must not see it as a failure.
    if (rc == ERROR_SMG_START_IN_BACKGROUND)
        rc = NO_ERROR;
    return static_cast<long>(rc);
}
