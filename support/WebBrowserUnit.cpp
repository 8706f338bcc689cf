// The user's browser, mail, news and FTP programs from the user profile, and the launching
// of a URL with the right one.
#include "support/WebBrowserUnit.h"

#include "platform/core/Exception.h"
#include "platform/core/FileNames.h"
#include "platform/os/DosError.h"
#include "platform/os/DosSystem.h"
#include "platform/os/FileExists.h"
#include "support/FileUtilsUnit.h"
#include "support/QVKUtility.h"
#include "support/RunProgramUnit.h"
#include "support/StringUtilsUnit.h"

namespace {

// Picks a program for a URL from the user profile and starts it with the URL as an argument. The
// getters read the profile afresh on each call, so changed settings count at the next launch.
// LaunchURL begins with the browser's entries, lets KindEntries replace them for ftp, mailto and
// news, changes the current directory and calls LaunchProgram. Its failures reach the caller as an
// Exception.
const char* const URLSettings = "WPURLDEFAULTSETTINGS";
// The desktop's opener stands in for the system's own browser.
const char* const FallbackBrowser = "xdg-open";

// A missing entry and an empty one both give an empty string, which the callers take as not
// configured.
std::string ProfileEntry(const char* Key) {
    return GetUserProfileString(URLSettings, Key, "");
}

std::string WorkingDirOr(const char* Key, const std::string& ProgramName) {
    std::string dir = ProfileEntry(Key);
    if (dir.empty())
        dir = ExtractFilePath(ProgramName);
    return dir;
}

// Whether aURL begins with Scheme, with or without a leading double quote, in any case.
bool IsKind(const std::string& aURL, const std::string& Scheme) {
    // Only the beginning is compared; no colon is required after the scheme.
    return StrStartsWithIgnoringCase(aURL, "\"" + Scheme) ||
           StrStartsWithIgnoringCase(aURL, Scheme);
}

// KindEntries and LaunchURL fill this by position, so reordering the fields would swap the strings
// without a compile error.
struct TLaunchEntries {
    std::string Program;
    std::string Directory;
    std::string Parameters;
};

TLaunchEntries KindEntries(const std::string& aURL) {
    if (IsKind(aURL, "ftp"))
        return {GetDefaultFtpExe(), GetDefaultFtpWorkingDir(), GetDefaultFtpParameters()};
    if (IsKind(aURL, "mailto"))
        return {GetDefaultMailExe(), GetDefaultMailWorkingDir(), GetDefaultMailParameters()};
    if (IsKind(aURL, "news"))
        return {GetDefaultNewsExe(), GetDefaultNewsWorkingDir(), GetDefaultNewsParameters()};
    // An empty Program tells LaunchURL to stay with the browser.
    return {};
}

} // namespace

std::string GetDefaultBrowserExe() {
    std::string exe = ProfileEntry("DefaultBrowserExe");
    // The path is searched only when the profile names no browser. If the result is still empty,
    // LaunchURL throws.
    if (exe.empty())
        FileUtilsUnit::SearchPath("PATH", FallbackBrowser, exe);
    return exe;
}

std::string GetDefaultBrowserWorkingDir() {
    return WorkingDirOr("DefaultWorkingDir", GetDefaultBrowserExe());
}

std::string GetDefaultParameters() {
    return ProfileEntry("DefaultParameters");
}

std::string GetDefaultMailExe() {
    return ProfileEntry("DefaultMailExe");
}

std::string GetDefaultMailWorkingDir() {
    return WorkingDirOr("DefaultMailWorkingDir", GetDefaultMailExe());
}

std::string GetDefaultMailParameters() {
    return ProfileEntry("DefaultMailParameters");
}

std::string GetDefaultNewsExe() {
    return ProfileEntry("DefaultNewsExe");
}

std::string GetDefaultNewsWorkingDir() {
    return WorkingDirOr("DefaultNewsWorkingDir", GetDefaultNewsExe());
}

std::string GetDefaultNewsParameters() {
    return ProfileEntry("DefaultNewsParameters");
}

std::string GetDefaultFtpExe() {
    return ProfileEntry("DefaultFTPExe");
}

std::string GetDefaultFtpWorkingDir() {
    return WorkingDirOr("DefaultFTPWorkingDir", GetDefaultFtpExe());
}

std::string GetDefaultFtpParameters() {
    return ProfileEntry("DefaultFTPParameters");
}

// The browser is checked before the scheme is looked at, so a mailto URL also needs a browser that
// exists. A mail, news or FTP program is not checked beforehand; a failed start shows in the
// return code.
void LaunchURL(const std::string& aURL) {
    TLaunchEntries entries{GetDefaultBrowserExe(), GetDefaultBrowserWorkingDir(),
                           GetDefaultParameters()};
    if (entries.Program.empty())
        throw Exception("You don't have a default browser configured.");
    if (!FileExists(entries.Program))
        throw Exception("Browser program doesn't exist: " + entries.Program);
    TLaunchEntries kind = KindEntries(aURL);
    // All three entries change together, so the browser's parameters and folder never go to
    // another program. With no program set for the scheme, the browser gets the URL.
    if (!kind.Program.empty())
        entries = kind;
    // A folder that can't be entered leaves the current one; the program starts all the same.
    DosSetCurrentDir(RemoveRightDirectorySeparator(entries.Directory));
    // LaunchProgram ignores its directory argument, so the current directory set just before is
    // what the program starts in; it stays changed for this process afterwards. The URL goes in
    // the argument list and so is not split at blanks.
    const long rc = LaunchProgram(entries.Program, entries.Parameters, entries.Directory, {aURL});
    if (rc != 0)
        throw Exception("Could not start " + entries.Program + ": " +
                        DosErrorText(static_cast<APIRET>(rc)));
}
