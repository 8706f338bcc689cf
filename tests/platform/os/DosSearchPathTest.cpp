// Tests of the search along the current directory and a folder list.
#include "platform/os/DosSearchPath.h"

#include "OsTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

// Runs the test in a folder of its own, with the folders one, two and three beside it.
class DosSearchPathOrder : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"cwd", "one", "two", "three"}) {
            mkdir((Dir / folder).c_str(), 0755);
        }
        Cwd.emplace(Dir / "cwd");
        // The list has a trailing slash on one folder and an empty entry between two colons, so a
        // search has to get past both. The expected "two/f" shows that the slash is not doubled.
        SearchPath.emplace("QX_TEST_PATH", Dir / "one" + ":" + Dir / "two/" + "::" + Dir / "three");
    }
    std::string Search(ULONG control, const std::string& name) {
        // The old value shows whether a failed search clears the result; the check below ties
        // success to a non-empty name.
        std::string found = "stale";
        APIRET rc = DosSearchPath(control, "QX_TEST_PATH", name, found);
        EXPECT_EQ(rc == NO_ERROR, !found.empty());
        return found;
    }

    // Declared before the guards and so destroyed after them, when the folder is no longer in use
    // by either.
    TTempDir Dir;
    // Optional, because the guard can be built only after SetUp has made the folder.
    std::optional<TCurrentDirGuard> Cwd;
    std::optional<TEnvGuard> SearchPath;
};

constexpr ULONG Flags7 = SEARCH_IGNORENETERRS | SEARCH_CUR_DIRECTORY | SEARCH_ENVIRONMENT;

} // namespace

TEST_F(DosSearchPathOrder, CurrentDirectoryComesFirstThenTheListInOrder) {
    // Files are added from the last place searched to the first, so each new one must win over
    // those before it.
    WriteFile(Dir / "three/f", "3");
    EXPECT_EQ(Search(Flags7, "f"), Dir / "three/f");
    WriteFile(Dir / "two/f", "2");
    EXPECT_EQ(Search(Flags7, "f"), Dir / "two/f");
    WriteFile(Dir / "one/f", "1");
    EXPECT_EQ(Search(Flags7, "f"), Dir / "one/f");
    WriteFile(Dir / "cwd/f", "0");
    EXPECT_EQ(Search(Flags7, "f"), Dir / "cwd/f");
    // Without SEARCH_CUR_DIRECTORY the copy in cwd is passed over.
    EXPECT_EQ(Search(SEARCH_ENVIRONMENT, "f"), Dir / "one/f");
}

TEST_F(DosSearchPathOrder, MissingFilesFoldersAndVariablesGiveFileNotFound) {
    mkdir((Dir / "two/sub").c_str(), 0755);
    std::string found = "stale";
    EXPECT_EQ(DosSearchPath(Flags7, "QX_TEST_PATH", "nothing", found), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(found, "");
    // The name exists in two, but as a folder, which is no match.
    EXPECT_EQ(DosSearchPath(Flags7, "QX_TEST_PATH", "sub", found), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(DosSearchPath(Flags7, "QX_UNSET_VARIABLE", "f", found), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(DosSearchPath(Flags7, "QX_TEST_PATH", "", found), ERROR_FILE_NOT_FOUND);
}

TEST_F(DosSearchPathOrder, APathListCanBeGivenDirectly) {
    WriteFile(Dir / "two/g", "2");
    std::string found;
    // With SEARCH_PATH the second argument is the list itself and not a variable's name.
    EXPECT_EQ(DosSearchPath(SEARCH_PATH, Dir / "one:" + Dir / "two", "g", found), NO_ERROR);
    EXPECT_EQ(found, Dir / "two/g");
}
