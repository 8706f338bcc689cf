// Starting a program in a new, independent session.
#pragma once

#include "platform/os/DosError.h"

#include <string>
#include <sys/types.h>
#include <vector>

using ULONG = unsigned long;

inline constexpr ULONG SSF_RELATED_INDEPENDENT = 0;
inline constexpr ULONG SSF_FGBG_FORE = 0;
inline constexpr ULONG SSF_INHERTOPT_PARENT = 1;
inline constexpr ULONG SSF_TYPE_DEFAULT = 0;
inline constexpr ULONG SSF_CONTROL_VISIBLE = 0;
inline constexpr APIRET ERROR_SMG_START_IN_BACKGROUND = 457;

// What to start: the program, its parameters in one string as on a command line, and
// arguments that go to it as they stand, after those of the parameters.
struct STARTDATA {
    ULONG Related = SSF_RELATED_INDEPENDENT;
    ULONG FgBg = SSF_FGBG_FORE;
    std::string PgmTitle;
    std::string PgmName;
    std::string PgmInputs;
    std::vector<std::string> PgmArguments;
    ULONG InheritOpt = SSF_INHERTOPT_PARENT;
    ULONG SessionType = SSF_TYPE_DEFAULT;
    ULONG PgmControl = SSF_CONTROL_VISIBLE;
};

// Starts Data.PgmName in a new session (setsid), without a shell, in the current directory.
// PgmInputs is split into arguments: blanks separate them, double quotes group blanks into
// one argument and are removed; PgmArguments follow unchanged. A name without "/" is looked
// up along PATH. Returns
// NO_ERROR or the code of the failure (ERROR_FILE_NOT_FOUND for a missing program).
APIRET DosStartSession(const STARTDATA& Data, ULONG* SessionId, pid_t* Pid);
