// Tests of the file-name, search-path and program-location routines.
#include "support/QVKFileUtility.h"

#include "SupportTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(AddSlash, AppendsOneSlash) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "/"}, {"/", "/"}, {"/usr", "/usr/"}, {"/usr/", "/usr/"}, {"a//", "a//"}, {"a", "a/"},
    };
    for (const auto& [dir, expected] : cases)
        EXPECT_EQ(AddSlash(dir), expected) << dir;
}

TEST(FileIsReadOnly, LooksAtTheOwnersWriteBit) {
    const std::vector<std::pair<fs::perms, bool>> cases = {
        {fs::perms(0644), false}, {fs::perms(0444), true}, {fs::perms(0200), false},
        {fs::perms(0464), true},  {fs::perms(0000), true},
    };
    TTempDir dir;
    const std::string name = dir / "file";
    WriteFile(name, "x");
    for (const auto& [mode, expected] : cases) {
        fs::permissions(name, mode);
        EXPECT_EQ(FileIsReadOnly(name), expected) << std::oct << static_cast<int>(mode);
    }
    EXPECT_FALSE(FileIsReadOnly(dir / "missing"));
}

TEST(SearchPath, PrefersTheCurrentDirectoryToThePathList) {
    TTempDir dir;
    WriteFile(dir / "current/both.txt", "c");
    WriteFile(dir / "one/both.txt", "1");
    WriteFile(dir / "two/only.txt", "2");
    TCurrentDirGuard current(dir / "current");
    TEnvGuard path("QX_TEST_PATH", (dir / "one") + ":" + (dir / "two"));
    std::string found = "stale";
    EXPECT_TRUE(SearchPath("QX_TEST_PATH", "both.txt", found));
    EXPECT_EQ(ReadFile(found), "c");
    EXPECT_TRUE(SearchPath("QX_TEST_PATH", "only.txt", found));
    EXPECT_EQ(found, dir / "two/only.txt");
    EXPECT_FALSE(SearchPath("QX_TEST_PATH", "none.txt", found));
    EXPECT_EQ(found, "");
    EXPECT_FALSE(SearchPath("QX_TEST_UNSET_PATH", "only.txt", found));
}

// A tree with a HELP and a BOOKSHELF folder, and help files put in the program's folder
// that go again at the end.
class HelpSearch : public testing::Test {
protected:
    TTempDir FDir;
    std::string FAppName = UniqueAppName();
    TEnvGuard FHelp{"HELP", FDir / "help"};
    TEnvGuard FBookshelf{"BOOKSHELF", FDir / "book"};
    TCurrentDirGuard FCurrent{FDir.Path()};
    std::vector<std::string> FProgramDirFiles;

    void TearDown() override {
        for (const std::string& name : FProgramDirFiles)
            fs::remove(name);
    }
    std::string Put(const std::string& place, const std::string& name) {
        const std::string path =
            place == "program" ? GetApplicationDir() + name : FDir / (place + "/" + name);
        if (place == "program")
            FProgramDirFiles.push_back(path);
        WriteFile(path, place);
        return path;
    }
};

TEST_F(HelpSearch, SearchesHelpThenBookshelfThenTheProgramDirectory) {
    const std::string name = FAppName + ".hlp";
    std::string found;
    EXPECT_FALSE(SearchHelpPaths(name, found, true));
    const std::string program = Put("program", name);
    EXPECT_FALSE(SearchHelpPaths(name, found, false));
    EXPECT_EQ(found, "");
    EXPECT_TRUE(SearchHelpPaths(name, found, true));
    EXPECT_EQ(found, program);
    const std::string book = Put("book", name);
    EXPECT_TRUE(SearchHelpPaths(name, found, true));
    EXPECT_EQ(found, book);
    const std::string help = Put("help", name);
    EXPECT_TRUE(SearchHelpPaths(name, found, true));
    EXPECT_EQ(found, help);
}

TEST_F(HelpSearch, FindsTheHelpFileOfTheLanguage) {
    struct THelpCase {
        std::string Lang;
        std::vector<std::string> Suffixes;
        std::string Expected;
    };
    const std::vector<THelpCase> cases = {
        {"de_DE", {"_de_DE", "_de", ""}, "_de_DE"},
        {"de_DE.UTF-8", {"_de", ""}, "_de"},
        {"de_DE", {""}, ""},
        {"C", {"_C", ""}, ""},
    };
    for (const THelpCase& c : cases) {
        TTempDir help;
        TEnvGuard helpVar("HELP", help.Path());
        TEnvGuard lang("LANG", c.Lang);
        for (const std::string& suffix : c.Suffixes)
            WriteFile(help / (FAppName + suffix + ".hlp"), suffix);
        EXPECT_EQ(FindDefaultLanguageHelpFile(FAppName), help / (FAppName + c.Expected + ".hlp"))
            << c.Lang;
    }
    EXPECT_EQ(FindDefaultLanguageHelpFile(FAppName), "");
}

TEST(GetUserLanguage, SplitsLang) {
    struct TLangCase {
        std::optional<std::string> Lang;
        std::string Major;
        std::string Minor;
    };
    const std::vector<TLangCase> cases = {
        {std::nullopt, "EN", "US"},
        {"", "EN", "US"},
        {"de", "de", ""},
        {"de_DE", "de", "DE"},
        {"de_DE.UTF-8", "de", "DE"},
        {"de_DE.UTF-8@euro", "de", "DE"},
        {"sr_RS@latin", "sr", "RS"},
        {"C", "", ""},
        {"C.UTF-8", "", ""},
        {"POSIX", "", ""},
        {"\"fr_CA\"", "fr", "CA"},
        {"pt_BR_extra", "pt", "BR"},
    };
    for (const TLangCase& c : cases) {
        TEnvGuard lang("LANG", c.Lang);
        std::string major = "stale";
        std::string minor = "stale";
        GetUserLanguage(major, minor);
        EXPECT_EQ(major, c.Major) << c.Lang.value_or("unset");
        EXPECT_EQ(minor, c.Minor) << c.Lang.value_or("unset");
    }
}

TEST(GetApplicationDir, IsTheProgramsFolderWithSlash) {
    const std::string dir = GetApplicationDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_EQ(GetApplicationFilename().rfind(dir, 0), 0U);
    EXPECT_EQ(fs::path(GetApplicationFilename()).filename(), "test_support");
}

} // namespace
