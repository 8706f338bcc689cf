// File names, search paths and the program's own location.
#pragma once

#include <string>

// Dir with a "/" appended unless it ends in one; an empty Dir gives "/".
std::string AddSlash(const std::string& Dir);

// Whether the file has the read-only attribute (it lies on a read-only mount or has no write
// bit) or its owner lacks write permission; a file whose attributes cannot be read counts
// as not read-only.
bool FileIsReadOnly(const std::string& filename);

// Looks for Filename in the current directory, then in the ':'-separated directories of
// the environment variable PathEnvVar. FilenameFound is the full name found, else empty.
// This is also the search of FileUtilsUnit.
bool SearchPath(const std::string& PathEnvVar, const std::string& Filename,
                std::string& FilenameFound);

// Looks for Filename along HELP, then along BOOKSHELF, then (when IncludeAppDir) in the
// program's directory. ResultFilename is the full name found, else empty.
bool SearchHelpPaths(const std::string& Filename, std::string& ResultFilename, bool IncludeAppDir);

// The help file for the user's language: AppName_Major_Minor.hlp, AppName_Major.hlp, then
// AppName.hlp; empty when none is found.
std::string FindDefaultLanguageHelpFile(const std::string& AppName);

// The user's language from LANG (default "EN_US"), without a codeset or modifier, split at
// "_" into Major and Minor (de_DE.UTF-8@euro gives de and DE). The C and POSIX locales name
// no language: both come back empty.
void GetUserLanguage(std::string& Major, std::string& Minor);

// The full file name of the running program; empty when unknown.
std::string GetApplicationFilename();

// The directory of the running program, ending in "/"; empty when unknown.
std::string GetApplicationDir();
