// Tests of the plain-text settings file.
#include "platform/os/TAsciiIniFile.h"

#include "OsTestSupport.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using namespace std::string_literals;

namespace {

// Name is only a path at first; the file exists once a test writes it, so a test that skips this
// starts from a missing file.
class AsciiIniFile : public ::testing::Test {
protected:
    // Must stay above Name, whose initializer uses it: members are built in the order of their
    // declaration.
    TTempDir Dir;
    std::string Name = Dir / "qx.ini";
};

} // namespace

TEST_F(AsciiIniFile, WritesBackWhatItReadsAndWasGiven) {
    // Mixes CRLF and LF line ends and puts blanks around a value, so the test shows which of these
    // survive a rewrite.
    WriteFile(Name,
              "[General]\r\nFindText= two  blanks \r\nWordWrap=false\r\n\r\n[Font]\nSize=10\n");
    {
        TAsciiIniFile ini(Name);
        EXPECT_EQ(ini.ReadString("General", "FindText", ""), " two  blanks ");
        EXPECT_FALSE(ini.ReadBool("General", "WordWrap", true));
        EXPECT_EQ(ini.ReadInteger("Font", "Size", 0), 10);
        ini.WriteString("General", "ReplaceText", "a=b");
        ini.WriteInteger("Color", "Foreground", 0x80000008L);
        ini.WriteInteger("MainForm", "X", -4);
        ini.WriteBool("General", "WordWrap", true);
        ini.UpdateFile();
    }
    // CRLF becomes LF, the blanks of FindText stay, and WordWrap changes in its old place. A new
    // key goes to the end of its section, and new sections follow the old ones after one blank
    // line. 0x80000008 comes out as 2147483656, which is above the signed 32-bit maximum of
    // 2147483647.
    EXPECT_EQ(ReadFile(Name), "[General]\nFindText= two  blanks \nWordWrap=True\nReplaceText=a=b\n"
                              "\n[Font]\nSize=10\n\n[Color]\nForeground=2147483656\n\n"
                              "[MainForm]\nX=-4\n");
    TAsciiIniFile again(Name);
    EXPECT_EQ(again.ReadString("General", "ReplaceText", ""), "a=b");
    EXPECT_EQ(again.ReadInteger("Color", "Foreground", 0), 0x80000008L);
    EXPECT_EQ(again.ReadInteger("MainForm", "X", 0), -4);
}

TEST_F(AsciiIniFile, NamesCompareWithoutCaseAndBooleansReadInAnyCase) {
    WriteFile(Name, "[general]\nwordwrap=TRUE\nExitOnF3=fAlSe\nPrintHeader=yes\nN= 12 \n");
    TAsciiIniFile ini(Name);
    EXPECT_TRUE(ini.ReadBool("General", "WordWrap", false));
    EXPECT_FALSE(ini.ReadBool("GENERAL", "exitonf3", true));
    // "yes" counts as neither true nor false, so the default decides; reading it with both
    // defaults proves that.
    EXPECT_TRUE(ini.ReadBool("General", "PrintHeader", true));
    EXPECT_FALSE(ini.ReadBool("General", "PrintHeader", false));
    EXPECT_EQ(ini.ReadInteger("General", "n", 0), 12);
    ini.WriteString("GENERAL", "WORDWRAP", "False");
    EXPECT_EQ(ini.ReadString("general", "wordwrap", ""), "False");
}

TEST_F(AsciiIniFile, ADamagedFileLosesOnlyItsBadLines) {
    // The s suffix builds the string with its full length; as a plain literal it would end at the
    // \x00 byte and lose the sections after it.
    std::string damaged = "Orphan=before any section\n[Unclosed\n=no key\n[Good]\n"
                          "garbage without equals\n\x01\xff\x00=binary\nKey=value\n"
                          "Number=12abc\nBig=99999999999999999999999\n[Good]\nKey=second\n"
                          "[]\nEmpty=section\n[Good"s;
    WriteFile(Name, damaged);
    TAsciiIniFile ini(Name);
    // [Good] and its Key occur twice; the first value wins.
    EXPECT_EQ(ini.ReadString("Good", "Key", ""), "value");
    // The line before the first header belongs to no section, not even to the one with the empty
    // name that "[]" opens further down.
    EXPECT_EQ(ini.ReadString("", "Orphan", "none"), "none");
    EXPECT_EQ(ini.ReadString("", "Empty", ""), "section");
    // A number must be valid as a whole: "12abc" gives the default 7, not 12, and so does a value
    // too large for the type.
    EXPECT_EQ(ini.ReadInteger("Good", "Number", 7), 7);
    EXPECT_EQ(ini.ReadInteger("Good", "Big", 7), 7);
    EXPECT_EQ(ini.ReadInteger("Good", "Key", -1), -1);
}

TEST_F(AsciiIniFile, ALineBreakInAValueCannotAddLines) {
    {
        TAsciiIniFile ini(Name);
        // There is no call of UpdateFile here; the destructor saves at the end of the block. The
        // value is cut at its first line break, otherwise the rest would be read back as a section
        // and a key.
        ini.WriteString("General", "FindText", "first\n[Evil]\nKey=1");
    }
    TAsciiIniFile ini(Name);
    EXPECT_EQ(ini.ReadString("General", "FindText", ""), "first");
    EXPECT_EQ(ini.ReadString("Evil", "Key", "absent"), "absent");
}

TEST_F(AsciiIniFile, EraseKeyRemovesItAndEmptySectionsVanish) {
    WriteFile(Name, "[Font]\nBold=True\n[General]\nFindFromTop=1\nFindText=x\n");
    {
        TAsciiIniFile ini(Name);
        // Bold is the only key of its section, so the header must go from the saved file too.
        ini.EraseKey("font", "bold");
        ini.EraseKey("General", "FindFromTop");
        ini.EraseKey("General", "NeverThere");
        ini.EraseKey("NoSection", "NeverThere");
        EXPECT_EQ(ini.ReadString("Font", "Bold", "gone"), "gone");
    }
    EXPECT_EQ(ReadFile(Name), "[General]\nFindText=x\n");
}

TEST_F(AsciiIniFile, AnUnchangedFileIsNotWritten) {
    WriteFile(Name, "[A]\nB = C\n; a comment\n");
    {
        TAsciiIniFile ini(Name);
        // The stored value is " C" with its blank, so this write changes nothing and the file
        // keeps its bytes, including the comment.
        ini.WriteString("A", "B", " C");
    }
    EXPECT_EQ(ReadFile(Name), "[A]\nB = C\n; a comment\n");
}

TEST_F(AsciiIniFile, AFailedWriteKeepsTheOldFileAndIsReported) {
    WriteFile(Name, "[General]\nFindText=old\n");
    chmod(Name.c_str(), 0444);
    {
        TAsciiIniFile ini(Name);
        // This change is still pending when the destructor runs after the failed update, and the
        // old bytes must survive that attempt as well.
        ini.WriteString("General", "FindText", "new");
        try {
            ini.UpdateFile();
            FAIL() << "no error";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.ErrorCode(), 5);
            EXPECT_NE(error.Message().find("qx.ini"), std::string::npos);
        }
    }
    EXPECT_EQ(ReadFile(Name), "[General]\nFindText=old\n");

    // Held by pointer so that the destructor can run inside EXPECT_NO_THROW, with a change pending
    // that cannot be saved.
    auto ini = std::make_unique<TAsciiIniFile>(Dir / "no/folder/qx.ini");
    ini->WriteString("A", "B", "C");
    EXPECT_THROW(ini->UpdateFile(), EInOutError);
    EXPECT_NO_THROW(ini.reset());
}

TEST_F(AsciiIniFile, AFileThatCouldNotBeReadIsNeverOverwritten) {
    // A folder under the file's name makes reading fail for a reason other than a missing file.
    // Reads then give defaults, and saving must report an error.
    mkdir(Name.c_str(), 0755);
    TAsciiIniFile ini(Name);
    EXPECT_EQ(ini.ReadString("A", "B", "default"), "default");
    ini.WriteString("A", "B", "C");
    EXPECT_THROW(ini.UpdateFile(), EInOutError);
}
