// File names, search paths and the program's own location.
#include "support/QVKFileUtility.h"

#include "platform/core/FileNames.h"
#include "platform/os/DosFile.h"
#include "platform/os/DosSearchPath.h"
#include "platform/os/DosSystem.h"
#include "platform/os/FileExists.h"
#include "support/QVKStringUtility.h"

#include <filesystem>

namespace {

// Finds files along environment paths and beside the program, and derives the names of help files
// from the user's language. FindDefaultLanguageHelpFile gets the language from GetUserLanguage and
// tries ever less specific names through SearchHelpPaths, which itself falls back from two path
// variables to the program's directory. The searches report a miss by an empty result name.
bool NamesNoLanguage(const std::string& locale) {
    return locale == "C" || locale == "POSIX";
}

} // namespace

std::string AddSlash(const std::string& Dir) {
    if (!Dir.empty() && Dir.back() == '/')
        return Dir;
    return Dir + "/";
}

bool FileIsReadOnly(const std::string& filename) {
    FILESTATUS3 info;
    if (DosQueryPathInfo(filename, FIL_STANDARD, &info) != NO_ERROR)
        return false;
    if ((info.attrFile & FILE_READONLY) != 0)
        return true;
    // The attribute did not settle it, so the owner's write bit decides; the bits of group and
    // others are not looked at.
    std::error_code ec;
    const auto status = std::filesystem::status(filename, ec);
    if (ec || !std::filesystem::exists(status))
        return false;
    using std::filesystem::perms;
    return (status.permissions() & perms::owner_write) == perms::none;
}

bool SearchPath(const std::string& PathEnvVar, const std::string& Filename,
                std::string& FilenameFound) {
    const ULONG control = SEARCH_IGNORENETERRS | SEARCH_CUR_DIRECTORY | SEARCH_ENVIRONMENT;
    if (DosSearchPath(control, PathEnvVar, Filename, FilenameFound) == NO_ERROR)
        return true;
    FilenameFound.clear();
    return false;
}

bool SearchHelpPaths(const std::string& Filename, std::string& ResultFilename, bool IncludeAppDir) {
    if (SearchPath("HELP", Filename, ResultFilename))
        return true;
    if (SearchPath("BOOKSHELF", Filename, ResultFilename))
        return true;
    const std::string appDir = GetApplicationDir();
    // The test for an empty appDir matters because AddSlash turns "" into "/", which would move
    // the search to the root directory.
    if (IncludeAppDir && !appDir.empty() && FileExists(AddSlash(appDir) + Filename)) {
        ResultFilename = AddSlash(appDir) + Filename;
        return true;
    }
    ResultFilename.clear();
    return false;
}

std::string FindDefaultLanguageHelpFile(const std::string& AppName) {
    std::string Major;
    std::string Minor;
    GetUserLanguage(Major, Minor);
    std::string found;
    if (!Major.empty() && !Minor.empty() &&
        SearchHelpPaths(AppName + "_" + Major + "_" + Minor + ".hlp", found, true))
        return found;
    if (!Major.empty() && SearchHelpPaths(AppName + "_" + Major + ".hlp", found, true))
        return found;
    // The result can be ignored, since a failed search leaves found empty. For AppName "viewer"
    // and LANG "de_DE" the names tried are viewer_de_DE.hlp, viewer_de.hlp and viewer.hlp.
    SearchHelpPaths(AppName + ".hlp", found, true);
    return found;
}

void GetUserLanguage(std::string& Major, std::string& Minor) {
    std::string language = EnvironmentValue("LANG");
    if (language.empty())
        language = "EN_US";
    // Has to come before the test for C and POSIX, so that "C.UTF-8" is cut to "C" and recognised.
    // Without "." or "@" the whole text stays.
    language = language.substr(0, language.find_first_of(".@"));
    Major.clear();
    Minor.clear();
    if (NamesNoLanguage(language))
        return;
    Major = ExtractNextValue(language, "_");
    Minor = ExtractNextValue(language, "_");
}

std::string GetApplicationFilename() {
    return DosQueryProgramName();
}

std::string GetApplicationDir() {
    return ExtractFilePath(GetApplicationFilename());
}
