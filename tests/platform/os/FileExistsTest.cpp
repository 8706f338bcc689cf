// Tests of the regular-file test.
#include "platform/os/FileExists.h"

#include "OsTestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

// Creates one entry of each kind and checks that a link is judged by its target, while a dangling
// link, a pipe, a folder, a missing name and an empty name count as no file.
TEST(FileExists, TrueOnlyForRegularFilesAndLinksToThem) {
    TTempDir dir;
    WriteFile(dir / "f.txt", "x");
    std::filesystem::create_symlink(dir / "f.txt", dir / "link");
    std::filesystem::create_symlink(dir / "gone", dir / "dangling");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_TRUE(FileExists(dir / "f.txt"));
    EXPECT_TRUE(FileExists(dir / "link"));
    EXPECT_FALSE(FileExists(dir / "dangling"));
    EXPECT_FALSE(FileExists(dir / "fifo"));
    EXPECT_FALSE(FileExists(dir.Path()));
    EXPECT_FALSE(FileExists(dir / "missing"));
    EXPECT_FALSE(FileExists(""));
}
