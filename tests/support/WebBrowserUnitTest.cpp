// Tests of launching URLs and programs: fake browser, mail, news and FTP programs that
// record their arguments and working directory, named in a temporary user profile.
#include "support/WebBrowserUnit.h"

#include "SupportTestSupport.h"
#include "platform/core/Exception.h"
#include "platform/os/DosError.h"
#include "support/RunProgramUnit.h"
#include "tests/Patience.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A folder with a user profile, a current directory and fake programs.
class LaunchTest : public ::testing::Test {
protected:
    // The guards take their values from Dir, so Dir must stay declared before them. Members are
    // destroyed in reverse order, which ends the guards while the folder object still exists.
    LaunchTest()
        : FProfile("USER_INI", Dir / "user.ini"), FPath("PATH", Dir / "bin"), FCurrent(Dir.Path()) {
    }

    // Writes the URL settings of the user profile.
    void Settings(const std::string& lines) {
        WriteFile(Dir / "user.ini", "[WPURLDEFAULTSETTINGS]\n" + lines);
    }

    // A program at Name (relative to Dir) that records its working directory and each
    // argument on a line of its own into Name.record.
    std::string Recorder(const std::string& name) {
        const std::string path = Dir / name;
        // The record is written under a temporary name and then renamed, so a waiting test never
        // reads half of it. The script calls mv by its full path because PATH holds only the
        // test's bin folder.
        WriteFile(path, "#!/bin/sh\n"
                        "{ pwd; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$0.tmp\"\n"
                        "/bin/mv \"$0.tmp\" \"$0.record\"\n");
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }

    // What the program at path recorded: its directory, then its arguments in brackets.
    Lines Recorded(const std::string& path) {
        // The launched program runs alongside the test, so its record may appear only some time
        // after the launch returns.
        WaitUntil([&] { return Exists(path + ".record"); });
        Lines lines;
        const std::string text = ReadFile(path + ".record");
        std::string::size_type start = 0;
        while (start < text.size()) {
            // The loop relies on the newline that pwd and printf put after each line. An argument
            // that itself held a newline would come back as two lines.
            const std::string::size_type end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        // Removing the record lets a test launch the same program again without reading the
        // earlier result.
        std::filesystem::remove(path + ".record");
        return lines;
    }

    TTempDir Dir;

private:
    TEnvGuard FProfile;
    TEnvGuard FPath;
    TCurrentDirGuard FCurrent;
};

// Returns the message of the exception, or an empty string if the launch raised none, so comparing
// with a message also fails when nothing was thrown.
std::string LaunchError(const std::string& url) {
    try {
        LaunchURL(url);
    } catch (const Exception& E) {
        return E.Message();
    }
    return "";
}

TEST_F(LaunchTest, WithoutABrowserEntryTheOpenerAlongPathRuns) {
    const std::string opener = Recorder("bin/xdg-open");
    Settings("");
    EXPECT_EQ(GetDefaultBrowserExe(), opener);
    EXPECT_EQ(GetDefaultBrowserWorkingDir(), Dir / "bin/");
    LaunchURL("http://example.org/a b");
    // The URL holds a space and must still arrive as one argument. The program's folder ends in a
    // slash as a setting but not in the output of pwd.
    EXPECT_EQ(Recorded(opener), (Lines{Dir / "bin", "[http://example.org/a b]"}));
}

TEST_F(LaunchTest, AnOpenerInTheCurrentFolderNeverRuns) {
    const std::string planted = Recorder("xdg-open");
    Settings("");
    // An empty PATH entry traditionally means the current folder, which is where the planted
    // program lies. The values cover an empty PATH, a dot, two empty entries, and a relative
    // folder followed by a dot and an empty entry.
    for (const char* path : {"", ".", ":", "bin:.:"}) {
        TEnvGuard pathGuard("PATH", std::string(path));
        EXPECT_EQ(GetDefaultBrowserExe(), "") << path;
        EXPECT_EQ(LaunchError("http://example.org"),
                  "You don't have a default browser configured.");
    }
    // A program that must not run gives nothing to wait for, so the test allows a wrongly started
    // one time to leave its record.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(Exists(planted + ".record"));
}

TEST_F(LaunchTest, EachKindGoesToItsProgramOrElseTheBrowser) {
    const std::string browser = Recorder("browser");
    const std::string mail = Recorder("mail");
    const std::string news = Recorder("news");
    const std::string ftp = Recorder("ftp");
    const std::string base = "DefaultBrowserExe=" + browser + "\nDefaultParameters=-new\n";
    Settings(base + "DefaultMailExe=" + mail + "\nDefaultMailParameters=-compose\n" +
             "DefaultNewsExe=" + news + "\nDefaultFTPExe=" + ftp + "\n");
    struct Case {
        std::string url;
        std::string program;
        Lines arguments;
    };
    // The kind is recognised whatever its letter case and after a leading quote, yet the URL is
    // passed on unchanged as the last argument. The prefix "ftp." selects the FTP program, while
    // "mail.example.org" is an ordinary address for the browser. News and FTP have no parameters
    // set, so they receive the URL alone.
    const std::vector<Case> cases = {
        {"MAILTO:qx@example.org", mail, {"[-compose]", "[MAILTO:qx@example.org]"}},
        {"\"mailto:qx@example.org\"", mail, {"[-compose]", "[\"mailto:qx@example.org\"]"}},
        {"ftp.example.org", ftp, {"[ftp.example.org]"}},
        {"news:comp.editors", news, {"[news:comp.editors]"}},
        {"\"News:comp.editors", news, {"[\"News:comp.editors]"}},
        {"http://example.org/\"q\" 'x'", browser, {"[-new]", "[http://example.org/\"q\" 'x']"}},
        {"mail.example.org", browser, {"[-new]", "[mail.example.org]"}},
    };
    for (const Case& c : cases) {
        LaunchURL(c.url);
        Lines expected = c.arguments;
        // With no working directory set, each program starts in its own folder, here Dir, and that
        // is the first line of its record.
        expected.insert(expected.begin(), Dir.Path());
        EXPECT_EQ(Recorded(c.program), expected) << c.url;
    }

    // With no mail program set, mail URLs go to the browser and get its "-new" parameter.
    Settings(base);
    for (const char* url : {"MAILTO:qx@example.org", "\"mailto:qx@example.org"}) {
        LaunchURL(url);
        EXPECT_EQ(Recorded(browser), (Lines{Dir.Path(), "[-new]", "[" + std::string(url) + "]"}));
    }
}

TEST_F(LaunchTest, TheWorkingDirectoryBecomesTheCurrentOne) {
    const std::string browser = Recorder("browser");
    std::filesystem::create_directory(Dir / "work");
    // The / operator binds tighter than +, so the newline that ends the entry is part of the name
    // joined to Dir. The two trailing slashes must not keep the folder from being entered.
    Settings("DefaultBrowserExe=" + browser + "\nDefaultWorkingDir=" + Dir / "work//\n");
    LaunchURL("http://example.org");
    EXPECT_EQ(Recorded(browser), (Lines{Dir / "work", "[http://example.org]"}));
    EXPECT_EQ(std::filesystem::current_path(), Dir / "work");

    // The root consists of nothing but a slash and must survive the handling of trailing slashes.
    Settings("DefaultBrowserExe=" + browser + "\nDefaultWorkingDir=/\n");
    LaunchURL("x");
    EXPECT_EQ(Recorded(browser), (Lines{"/", "[x]"}));

    // A folder that can't be entered leaves the current one.
    Settings("DefaultBrowserExe=" + browser + "\nDefaultWorkingDir=" + Dir / "missing\n");
    LaunchURL("y");
    // The root is still current from the launch before, so the program reports "/" and not its own
    // folder.
    EXPECT_EQ(Recorded(browser), (Lines{"/", "[y]"}));
}

TEST_F(LaunchTest, MissingOrFailingProgramsAreReported) {
    Settings("DefaultBrowserExe=" + Dir / "none\n");
    EXPECT_EQ(LaunchError("http://example.org"), "Browser program doesn't exist: " + Dir / "none");

    // This file exists but is not executable, so it gets past the check for a missing browser and
    // fails only when started.
    WriteFile(Dir / "plain", "not a program");
    Settings("DefaultBrowserExe=" + Dir / "plain\n");
    EXPECT_EQ(LaunchError("http://example.org"),
              "Could not start " + Dir / "plain" + ": " + DosErrorText(ERROR_ACCESS_DENIED));
    // LaunchProgram reports a failure as the error code it returns, where LaunchURL throws an
    // exception with the text of that code.
    EXPECT_EQ(LaunchProgram(Dir / "plain", "", ""), static_cast<long>(ERROR_ACCESS_DENIED));

    // A missing mail program gets the general start error and not the message kept for a missing
    // browser. The working browser beside it is not used as a substitute.
    Settings("DefaultBrowserExe=" + Recorder("browser") + "\nDefaultMailExe=" + Dir / "nomail\n");
    EXPECT_EQ(LaunchError("mailto:qx@example.org"),
              "Could not start " + Dir / "nomail" + ": " + DosErrorText(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(LaunchProgram(Dir / "nomail", "", ""), static_cast<long>(ERROR_FILE_NOT_FOUND));
}

// Nothing is launched here; the readers only work on the text of the settings. The mail program
// "/opt/mail/bin/m" yields "/opt/mail/bin/", whereas the news directory "/w" is set and comes back
// as written. FTP has parameters but no program, so its directory is empty while its parameters
// are still read.
TEST_F(LaunchTest, ReadersFallBackToTheProgramFolderOrEmpty) {
    Settings("DefaultMailExe=/opt/mail/bin/m\nDefaultNewsExe=/n/news\nDefaultNewsWorkingDir=/w\n"
             "DefaultFTPParameters=-p\n");
    EXPECT_EQ(GetDefaultMailWorkingDir(), "/opt/mail/bin/");
    EXPECT_EQ(GetDefaultMailParameters(), "");
    EXPECT_EQ(GetDefaultNewsWorkingDir(), "/w");
    EXPECT_EQ(GetDefaultFtpExe(), "");
    EXPECT_EQ(GetDefaultFtpWorkingDir(), "");
    EXPECT_EQ(GetDefaultFtpParameters(), "-p");
    EXPECT_EQ(GetDefaultNewsParameters(), "");
}

} // namespace
