// System and process information: the boot drive's root, the program's own location, the
// environment, the current directory.
#pragma once

#include "platform/os/DosError.h"

#include <string>

// The root of the drive the system started from; without drive letters, "/".
std::string DosQueryBootRoot();

// The full file name of the running program (from /proc/self/exe); empty when unknown.
std::string DosQueryProgramName();

// The folder of the running program, ending in "/"; empty when unknown.
std::string DosQueryProgramDir();

// Value := the environment variable Name; ERROR_ENVVAR_NOT_FOUND when it is unset.
APIRET DosScanEnv(const std::string& Name, std::string& Value);

// The environment variable Name; empty when it is unset.
std::string EnvironmentValue(const std::string& Name);

// Makes Dir the process's current directory; the code of the failure otherwise.
APIRET DosSetCurrentDir(const std::string& Dir);
