// Tests of the file-name functions.
#include "platform/core/FileNames.h"

#include <gtest/gtest.h>

// Checks how paths are split after the last slash and how extensions are replaced, with tables of
// names and expected results. A backslash counts as an ordinary character.
TEST(FileNames, SplitPathAndName) {
    const struct {
        const char* FileName;
        const char* Path;
        const char* Name;
    } Cases[] = {
        {"/home/u/notes.txt", "/home/u/", "notes.txt"},
        {"notes.txt", "", "notes.txt"},
        {"/notes", "/", "notes"},
        {"/home/u/", "/home/u/", ""},
        {"", "", ""},
        {"a\\b.txt", "", "a\\b.txt"},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(ExtractFilePath(Case.FileName), Case.Path) << Case.FileName;
        EXPECT_EQ(ExtractFileName(Case.FileName), Case.Name) << Case.FileName;
    }
}

// The extension starts at the last dot of the name part. A dot in a directory (/u.d/new) or at the
// start of the name (/u/.lng) does not count, so the new extension is appended there.
TEST(FileNames, ChangeFileExtReplacesOrAppends) {
    const struct {
        const char* FileName;
        const char* Result;
    } Cases[] = {
        {"/u/qx_de.lng", "/u/qx_de.bak"},
        {"/u/archive.tar.gz", "/u/archive.tar.bak"},
        {"/u/new", "/u/new.bak"},
        {"/u.d/new", "/u.d/new.bak"},
        {"/u/.lng", "/u/.lng.bak"},
        {"/u/name.", "/u/name.bak"},
        {"", ".bak"},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(ChangeFileExt(Case.FileName, ".bak"), Case.Result) << Case.FileName;
    }
    // An empty extension removes the old one together with its dot.
    EXPECT_EQ(ChangeFileExt("/u/a.txt", ""), "/u/a");
}
