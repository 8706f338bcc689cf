// Tests of the directory-name routine of the program launcher.
#include "support/FileUtilsUnit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RemoveRightDirectorySeparator, StripsTrailingSlashesButLeavesTheRoot) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/", "/"},       {"", ""},        {"a", "a"},  {"/usr/", "/usr"}, {"/usr//", "/usr"},
        {"/usr", "/usr"}, {"a/b/", "a/b"}, {"//", "/"}, {"///", "/"},
    };
    for (const auto& [dir, expected] : cases)
        EXPECT_EQ(RemoveRightDirectorySeparator(dir), expected) << dir;
}

} // namespace
