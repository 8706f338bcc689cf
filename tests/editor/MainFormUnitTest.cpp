// The main window's logic that needs no window: command line, settings, texts, document files.
#include "editor/MainFormUnit.h"

#include "EditorTestSupport.h"

#include "platform/gui/TFont.h"
#include "platform/gui/TScreen.h"
#include "platform/os/DosFile.h"
#include "platform/os/DosSystem.h"
#include "platform/os/SystemCalls.h"
#include "platform/os/TAsciiIniFile.h"
#include "support/QVKFileUtility.h"
#include "support/QVKLanguageUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(CommandLineTest, SwitchesAndFileNames) {
    // Args holds the arguments without the program name; the other fields are the expected members
    // of TCommandLine.
    struct TCase {
        std::vector<std::string> Args;
        std::string FileName;
        bool ReadOnly;
        bool ShowUsage;
    };
    // Switches match in any letter case and at any position. The first argument that is no switch
    // becomes the file name, and a further one only asks for the usage text. An unknown switch
    // such as "/readonly" counts as a file name, since a path may start with a slash. The spelling
    // is exact: "-h" and "--help" are switches, "-help" and "--h" are names. A file really called
    // "--help" can be given as "./--help".
    const TCase cases[] = {
        {{}, "", false, false},
        {{"/read", "notes.txt"}, "notes.txt", true, false},
        {{"notes.txt", "/READ"}, "notes.txt", true, false},
        {{"a.txt", "b.txt"}, "a.txt", false, true},
        {{"/h"}, "", false, true},
        {{"/H"}, "", false, true},
        {{"/?"}, "", false, true},
        {{"/HeLp", "x"}, "x", false, true},
        {{"/READ"}, "", true, false},
        {{"/readonly"}, "/readonly", false, false},
        {{"/tmp/notes.txt"}, "/tmp/notes.txt", false, false},
        {{"-h"}, "", false, true},
        {{"--HELP"}, "", false, true},
        {{"--read", "notes.txt"}, "notes.txt", true, false},
        {{"./--help"}, "./--help", false, false},
        {{"./--read", "--Read"}, "./--read", true, false},
        {{"-help"}, "-help", false, false},
        {{"--h"}, "--h", false, false},
        {{"a.txt", "/read", "b.txt", "c.txt"}, "a.txt", true, true},
    };
    for (const TCase& c : cases) {
        const TCommandLine line = ParseCommandLine(c.Args);
        SCOPED_TRACE(testing::PrintToString(c.Args));
        EXPECT_EQ(line.FileName, c.FileName);
        EXPECT_EQ(line.ReadOnly, c.ReadOnly);
        EXPECT_EQ(line.ShowUsage, c.ShowUsage);
    }
}

TEST(IniFilePathTest, FollowsUserIniElseTheProgramFolder) {
    {
        // Only the folder of USER_INI counts: "user.ini" is replaced by the requested name, giving
        // /some/where/qx.ini.
        TEnvGuard env("USER_INI", "/some/where/user.ini");
        EXPECT_EQ(GetIniFilePath("qx.ini"), "/some/where/qx.ini");
    }
    {
        TEnvGuard env("USER_INI", nullptr);
        EXPECT_EQ(GetIniFilePath("qx.ini"), AddSlash(GetApplicationDir()) + "qx.ini");
    }
    {
        // An empty variable must behave like a missing one and lead to the program's folder.
        TEnvGuard env("USER_INI", "");
        EXPECT_EQ(GetIniFilePath("qx.ini"), AddSlash(GetApplicationDir()) + "qx.ini");
    }
}

// Gives each settings test a form that has an editor font but has not read any settings, so that
// ReadSettings and WriteSettings can be called directly on an ini file in the test's own
// directory.
class SettingsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // This font plays the part of the control's own font, which ReadSettings falls back on
        // when the file names none or an unknown one.
        FEditorFont = Screen->GetFontFromPointSize("System VIO", 10);
        ASSERT_NE(FEditorFont, nullptr);
    }

    // A form as MainFormOnShow has it before reading: every field zero but the editor font.
    TMainForm* NewForm() {
        // The form goes into a local pointer, which lets one test hold several forms side by side
        // and leaves the global MainForm alone.
        TMainForm* form = nullptr;
        App->CreateForm(form);
        // The font has to be in place before ReadSettings, because the default for the font is
        // whatever the field already holds.
        form->FMemoFont = FEditorFont;
        return form;
    }

    // Holds the expected value of each setting when the file supplies none. The font is compared
    // by name and size, so an equal font passes even if it is another object.
    void ExpectDefaults(const TMainForm& Form) {
        EXPECT_FALSE(Form.FFindCaseSensitive);
        EXPECT_EQ(Form.FFindText, "");
        EXPECT_EQ(Form.FReplaceText, "");
        EXPECT_EQ(Form.FLastDirectory, DosQueryBootRoot());
        EXPECT_TRUE(Form.FWrap);
        EXPECT_TRUE(Form.FExitOnF3);
        EXPECT_TRUE(Form.FPrintHeader);
        EXPECT_EQ(Form.FMemoFont->Name(), FEditorFont->Name());
        EXPECT_EQ(Form.FMemoFont->PointSize(), FEditorFont->PointSize());
        EXPECT_EQ(Form.FMemoPenColor, clWindowText);
        EXPECT_EQ(Form.FMemoColor, clEntryField);
        EXPECT_EQ(Form.FAutoSaveType, asNone);
        // The minutes and changes get usable defaults even though auto-save itself is off, so
        // switching it on starts from sensible numbers.
        EXPECT_EQ(Form.FAutoSaveMinutes, 10);
        EXPECT_EQ(Form.FAutoSaveChanges, 100);
        EXPECT_TRUE(Form.FRequireManualSave);
        EXPECT_TRUE(Form.FWarnLargeFiles);
    }

    // Kept by the fixture so that a test can check whether a form still has the very font it was
    // given.
    TFont* FEditorFont = nullptr;
};

TEST_F(SettingsTest, MissingOrUnreadableFileGivesTheDefaults) {
    {
        auto form = NewForm();
        // No such file is created, so every read has to end in its default.
        TAsciiIniFile ini(Dir.File("missing.ini"));
        form->ReadSettings(ini);
        ExpectDefaults(*form);
    }
    {
        // A qx.ini that cannot be read at all: the fields get their defaults, not zero.
        fs::create_directory(Dir.File("qx.ini"));
        auto form = NewForm();
        // The name belongs to a directory, so it exists but cannot be read as a text file.
        TAsciiIniFile ini(Dir.File("qx.ini"));
        form->ReadSettings(ini);
        ExpectDefaults(*form);
    }
}

TEST_F(SettingsTest, DamagedFileKeepsWhatItCanAndDefaultsTheRest) {
    const std::string name = Dir.File("qx.ini");
    // Each damaged line spoils only its own key. "[General" lacks its bracket and "maybe" is no
    // truth value, so WordWrap falls back to true; the proper [General] after it is still read.
    // "red" is no number and gives the default colour, while 255 on the next line is accepted.
    WriteText(name, "\x01\xFF garbage\n[General\nWordWrap=maybe\n[General]\nFindText=needle\n"
                    "ExitOnF3=False\n=\n[Color]\nForeground=red\nBackground=255\n[AutoSave]\n"
                    "Minutes=12x\nChanges=\n");
    auto form = NewForm();
    TAsciiIniFile ini(name);
    form->ReadSettings(ini);
    EXPECT_EQ(form->FFindText, "needle");
    EXPECT_FALSE(form->FExitOnF3);
    EXPECT_TRUE(form->FWrap);
    EXPECT_EQ(form->FMemoPenColor, clWindowText);
    EXPECT_EQ(form->FMemoColor, 255u);
    // "12x" is rejected as a whole and not read as 12, so the default 10 applies; the empty
    // Changes value gives 100 in the same way.
    EXPECT_EQ(form->FAutoSaveMinutes, 10);
    EXPECT_EQ(form->FAutoSaveChanges, 100);
    EXPECT_TRUE(form->FWarnLargeFiles);
}

TEST_F(SettingsTest, EveryKeyRoundTripsAndObsoleteKeysGo) {
    const std::string name = Dir.File("qx.ini");
    // Four obsolete keys stand beside "Other", a key the program does not know. Writing must
    // remove the former and leave the latter.
    WriteText(name, "[Font]\nBold=1\n[General]\nConfirmReplace=1\nFindFromTop=1\n"
                    "ModalFindReplace=1\nOther=kept\n");
    auto written = NewForm();
    // The flags, search texts and auto-save values set here all differ from the defaults in
    // ExpectDefaults. A key that was not written or not read would therefore show up as a wrong
    // value.
    written->FFindCaseSensitive = true;
    written->FFindText = "find me";
    written->FReplaceText = "with this";
    written->FLastDirectory = "/home/user/texts/";
    written->FWrap = false;
    written->FExitOnF3 = false;
    written->FPrintHeader = false;
    written->FMemoFont = Screen->GetFontFromPointSize("Helv", 12);
    ASSERT_NE(written->FMemoFont, nullptr);
    written->FMemoPenColor = 0x00123456;
    // A colour counted from clSystemColor has to come back as the same number, not turned into a
    // plain colour value.
    written->FMemoColor = clSystemColor + 0x1A;
    written->FAutoSaveType = asChanges;
    written->FAutoSaveMinutes = 3;
    written->FAutoSaveChanges = 42;
    written->FRequireManualSave = false;
    written->FWarnLargeFiles = false;
    {
        // The block ends the life of this ini object, after UpdateFile has put its content on
        // disk, before the text is read back and a second object opens the file.
        TAsciiIniFile ini(name);
        written->WriteSettings(ini);
        ini.UpdateFile();
    }
    const std::string text = ReadText(name);
    for (const char* gone : {"Bold", "ConfirmReplace", "FindFromTop", "ModalFindReplace"})
        EXPECT_EQ(text.find(gone), std::string::npos) << gone;
    EXPECT_NE(text.find("Other=kept"), std::string::npos);
    // The auto-save type is stored as a word, not as the number of the enumerator.
    EXPECT_NE(text.find("Type=Changes"), std::string::npos);

    // A fresh form does the reading, so no value can be left over from the one that wrote them.
    auto read = NewForm();
    TAsciiIniFile ini(name);
    read->ReadSettings(ini);
    EXPECT_TRUE(read->FFindCaseSensitive);
    EXPECT_EQ(read->FFindText, "find me");
    EXPECT_EQ(read->FReplaceText, "with this");
    EXPECT_EQ(read->FLastDirectory, "/home/user/texts/");
    EXPECT_FALSE(read->FWrap);
    EXPECT_FALSE(read->FExitOnF3);
    EXPECT_FALSE(read->FPrintHeader);
    EXPECT_EQ(read->FMemoFont->Name(), written->FMemoFont->Name());
    EXPECT_EQ(read->FMemoFont->PointSize(), 12);
    EXPECT_EQ(read->FMemoPenColor, 0x00123456u);
    EXPECT_EQ(read->FMemoColor, clSystemColor + 0x1A);
    EXPECT_EQ(read->FAutoSaveType, asChanges);
    EXPECT_EQ(read->FAutoSaveMinutes, 3);
    EXPECT_EQ(read->FAutoSaveChanges, 42);
    EXPECT_FALSE(read->FRequireManualSave);
    EXPECT_FALSE(read->FWarnLargeFiles);
}

TEST_F(SettingsTest, AutoSaveTypeIsReadWithoutRegardToCase) {
    // Stored is the text in the file, Expected the value read from it, and Written the spelling
    // the next write must use.
    struct TCase {
        const char* Stored;
        TAutoSaveType Expected;
        const char* Written;
    };
    // Letter case is ignored on reading but set right on writing: "tIMED" is read as asTimed and
    // goes back as "Timed". An unknown word such as "Never" and an empty value both mean asNone
    // and are replaced by "None".
    const TCase cases[] = {
        {"Timed", asTimed, "Timed"}, {"tIMED", asTimed, "Timed"}, {"changes", asChanges, "Changes"},
        {"None", asNone, "None"},    {"Never", asNone, "None"},   {"", asNone, "None"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        const std::string name = Dir.File("qx.ini");
        WriteText(name, std::string("[AutoSave]\nType=") + c.Stored + "\n");
        auto form = NewForm();
        {
            TAsciiIniFile ini(name);
            form->ReadSettings(ini);
            EXPECT_EQ(form->FAutoSaveType, c.Expected);
            // The same ini object is read and then written, so the old spelling must be
            // overwritten and not just left in place.
            form->WriteSettings(ini);
            ini.UpdateFile();
        }
        // The line end is part of the search, so a longer word that merely starts with the
        // expected one does not match.
        EXPECT_NE(ReadText(name).find(std::string("Type=") + c.Written + "\n"), std::string::npos);
    }
}

TEST_F(SettingsTest, UnknownFontFaceKeepsTheEditorFont) {
    const std::string name = Dir.File("qx.ini");
    WriteText(name, "[Font]\nFace=No Such Face At All\nSize=14\n");
    auto form = NewForm();
    TAsciiIniFile ini(name);
    form->ReadSettings(ini);
    // The pointers are compared, so the form must keep the very same font; the Size=14 beside the
    // unknown face is not applied to it either.
    EXPECT_EQ(form->FMemoFont, FEditorFont);
}

TEST_F(SettingsTest, LongTextsAreCutButDirectoriesAreNot) {
    const std::string name = Dir.File("qx.ini");
    // The directory is 302 characters long with its slashes, well over the 255 at which the search
    // text is cut.
    const std::string longDir = "/" + std::string(300, 'd') + "/";
    WriteText(name,
              "[General]\nFindText=" + std::string(300, 'f') + "\nLastDirectory=" + longDir + "\n");
    auto form = NewForm();
    TAsciiIniFile ini(name);
    form->ReadSettings(ini);
    // Of the 300 characters the first 255 stay. A directory must not be cut like this, because a
    // shortened path would name a different place.
    EXPECT_EQ(form->FFindText, std::string(255, 'f'));
    EXPECT_EQ(form->FLastDirectory, longDir);
}

TEST(MainFormTextsTest, KeysAndDefaultsInTheirOrder) {
    // The list is written out by hand so that a key added, dropped or moved in MainFormTexts fails
    // here. The order matters because it is also the order in which the keys are reported to a
    // language file.
    const std::vector<std::string> keys = {"SaveLanguageError",
                                           "SavedMsg",
                                           "AutosaveDoneMsg",
                                           "PrintTitle",
                                           "NoPrinterError",
                                           "PrintDoneMsg1",
                                           "PrintDoneMsg2",
                                           "HelpTitle",
                                           "ReplaceDoneMsg1",
                                           "ReplaceDoneMsg2",
                                           "NoReplacementsMsg",
                                           "MatchMsg",
                                           "NoMatchMsg",
                                           "ReadOnlyStatus",
                                           "ModifiedStatus",
                                           "NewStatus",
                                           "UntitledTitle",
                                           "AppTitle",
                                           "InsertStatus",
                                           "OverwriteStatus",
                                           "SaveTitle",
                                           "SaveReadonlyError",
                                           "SaveAccessDeniedError",
                                           "FileInUseError",
                                           "FileDoesNotExistError",
                                           "OpenAccessDeniedError",
                                           "OpenFileInUseError",
                                           "SaveError",
                                           "ReplacePrompt",
                                           "NewFileMsg",
                                           "OpenTitle",
                                           "OpenError",
                                           "OpenedMsg",
                                           "Usage",
                                           "Usage1",
                                           "Usage2",
                                           "Usage3",
                                           "PrintingPageMsg",
                                           "PrintCancelledMsg",
                                           "PrintError",
                                           "InterruptedSaveMsg"};
    std::vector<std::string> tableKeys;
    for (const TMainFormText& text : MainFormTexts())
        tableKeys.push_back(text.Key);
    EXPECT_EQ(tableKeys, keys);

    TLanguageFile empty("");
    TMainForm form(nullptr);
    form.OnLanguageEvent(&empty, true);
    // SaveLanguageTitle has no key in the table, so applying the language leaves it empty.
    EXPECT_EQ(form.SaveLanguageTitle, "");
    EXPECT_EQ(form.Usage2, "  /read, --read: set read-only");
    EXPECT_EQ(form.SaveError, "Error saving file: ");
    // The key "Usage" fills the field UsageTitle: the key and the field it sets may have different
    // names.
    EXPECT_EQ(form.UsageTitle, "Usage");
    // Two separate keys share one default text; the next test shows that they are translated
    // independently.
    EXPECT_EQ(form.FileInUseError, form.OpenFileInUseError);
    // Field is a pointer to a member of TMainForm, so the table itself says where each text
    // belongs and the loop needs no list of fields.
    for (const TMainFormText& text : MainFormTexts())
        EXPECT_EQ(form.*text.Field, text.Default) << text.Key;
}

TEST(MainFormTextsTest, LanguageFileTextsApplyUnderTheFormsPrefix) {
    TTempDir dir;
    const std::string name = dir.File("qx_xx.lng");
    // Two of these lines must have no effect: "UsageTitle" is the name of a field and not a key,
    // and "AppTitle" lacks the form's prefix.
    WriteText(name, "MainForm.Usage \"Aufruf\"\nMainForm.UsageTitle \"Wrong\"\n"
                    "MainForm.OpenFileInUseError \"Belegt: \"\nAppTitle \"No prefix\"\n");
    TLanguageFile language(name);
    TMainForm form(nullptr);
    form.OnLanguageEvent(&language, true);
    EXPECT_EQ(form.UsageTitle, "Aufruf");
    EXPECT_EQ(form.OpenFileInUseError, "Belegt: ");
    // Only OpenFileInUseError was translated, so this text keeps its default although the two
    // start out equal.
    EXPECT_EQ(form.FileInUseError, "File in use by another program: ");
    EXPECT_EQ(form.AppTitle, "Text Editor");

    TMainForm unchanged(nullptr);
    unchanged.AppTitle = "kept";
    // With false the event does not apply texts, so a value already in the form must survive even
    // with a valid language file at hand.
    unchanged.OnLanguageEvent(&language, false);
    EXPECT_EQ(unchanged.AppTitle, "kept");
}

TEST(MainFormTextsTest, ReportingWritesEveryKeyInOrder) {
    TTempDir dir;
    const std::string name = dir.File("new.lng");
    // One translation is already in the file, to check that an update keeps it and does not put
    // the default in its place.
    WriteText(name, "MainForm.SavedMsg \"Gespeichert: \"\n");
    {
        TLanguageFile language(name);
        TMainForm form(nullptr);
        // The event with false, called between StartUpdate and EndUpdate, reports the form's keys
        // to the file. The text is read back only after the block has ended the language object.
        language.StartUpdate();
        form.OnLanguageEvent(&language, false);
        language.EndUpdate();
    }
    const std::string text = ReadText(name);
    std::size_t last = 0;
    for (const TMainFormText& entry : MainFormTexts()) {
        // The space after the key keeps a short key from matching a longer one: "MainForm.Usage "
        // is not found in "MainForm.Usage1 ".
        const std::size_t at = text.find("MainForm." + std::string(entry.Key) + " ");
        ASSERT_NE(at, std::string::npos) << entry.Key;
        // The search starts from 0, so a first key at the very start of the file passes; after
        // that, each key must not come before the previous one.
        EXPECT_GE(at, last) << entry.Key;
        last = at;
    }
    EXPECT_NE(text.find("MainForm.SavedMsg \"Gespeichert: \""), std::string::npos);
    // The two leading spaces belong to the default text and must still be there inside the quotes.
    EXPECT_NE(text.find("\"  /read, --read: set read-only\""), std::string::npos);
}

namespace {

// Calls the form's file methods directly, without the application start-up of EditorTest. The
// language event in SetUp is needed first, because it fills in the message texts that the tests
// compare.
class DocumentFileTest : public testing::Test {
protected:
    void SetUp() override { FForm.OnLanguageEvent(&FLanguage, true); }

    // Must stay ahead of FStateHome: members are initialised in the order of their declaration,
    // and the guard asks FDir for its path.
    TTempDir FDir;
    // The backup a save may keep when the file's folder takes none stays in FDir.
    TEnvGuard FStateHome{"XDG_STATE_HOME", FDir.File("state").c_str()};
    TLanguageFile FLanguage{""};
    TMainForm FForm{nullptr};
};

} // namespace

TEST_F(DocumentFileTest, OpenErrorsFollowTheReturnCode) {
    // Complain is passed through to OpenErrorMessage; an empty Expected means that there is
    // nothing to tell the user.
    struct TCase {
        APIRET Code;
        bool Complain;
        std::string Expected;
    };
    // Complain matters only for a file that is not there, which both ERROR_FILE_NOT_FOUND and
    // ERROR_OPEN_FAILED stand for: without it the result is empty. A denied or shared file is
    // reported even when Complain is false. Any other code, here a lack of memory, gives the
    // general text, the name, a space and the system's own wording.
    const TCase cases[] = {
        {ERROR_FILE_NOT_FOUND, true, "File does not exist: /d/f.txt"},
        {ERROR_FILE_NOT_FOUND, false, ""},
        {ERROR_OPEN_FAILED, true, "File does not exist: /d/f.txt"},
        {ERROR_OPEN_FAILED, false, ""},
        {ERROR_ACCESS_DENIED, false, "Access denied: /d/f.txt"},
        {ERROR_SHARING_VIOLATION, false, "File in use by another program: /d/f.txt"},
        {ERROR_NOT_ENOUGH_MEMORY, true,
         "Error opening file: /d/f.txt " + DosErrorText(ERROR_NOT_ENOUGH_MEMORY)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        EXPECT_EQ(FForm.OpenErrorMessage(c.Code, "/d/f.txt", c.Complain), c.Expected);
    }
}

TEST_F(DocumentFileTest, ShorterTextOverALongerFileLeavesExactlyTheNewBytes) {
    const std::string name = FDir.File("notes.txt");
    WriteText(name, std::string(1000, 'x'));
    // The explicit length is needed because a plain literal would end at the embedded zero after
    // four characters. The 8 covers the seven characters written out and the literal's closing
    // zero, so the document holds two zero bytes.
    const std::string text("a\r\nb\0\xFF\n", 8);
    // WriteDocument returns an empty text on success and the message to show on failure. Of the
    // 1000 old bytes none may remain behind the 8 new ones.
    EXPECT_EQ(FForm.WriteDocument(name, text), "");
    EXPECT_EQ(ReadText(name), text);
    EXPECT_EQ(FForm.WriteDocument(FDir.File("new.txt"), "created"), "");
    EXPECT_EQ(ReadText(FDir.File("new.txt")), "created");
}

TEST_F(DocumentFileTest, RefusedSavesNameTheCauseAndKeepTheOldFile) {
    const std::string readOnly = FDir.File("readonly.txt");
    WriteText(readOnly, "old");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    // The refusal is reported through the returned text, so the test needs no message box to see
    // it.
    EXPECT_EQ(FForm.WriteDocument(readOnly, "new"), "Cannot save to read-only file: " + readOnly);
    EXPECT_EQ(ReadText(readOnly), "old");

    const std::string held = FDir.File("held.txt");
    WriteText(held, "old");
    HFILE file = 0;
    ULONG action = 0;
    // Opening the file here with DENYREADWRITE makes the test itself the other user of the file,
    // and the handle has to stay open until WriteDocument has been refused.
    ASSERT_EQ(DosOpen(held, &file, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                      OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READONLY),
              NO_ERROR);
    EXPECT_EQ(FForm.WriteDocument(held, "new"), "File in use by another program: " + held);
    // The handle is closed before the content is compared, since the share mode denies reading as
    // well as writing.
    DosClose(file);
    EXPECT_EQ(ReadText(held), "old");
}

TEST_F(DocumentFileTest, FullDiskReportsTheErrorAndKeepsTheOldFile) {
    const std::string name = FDir.File("notes.txt");
    WriteText(name, "old text");
    std::string message;
    {
        // The block limits the full disk to the one save; the message is declared outside it so
        // that it can be checked afterwards.
        const TFullDisk fullDisk;
        message = FForm.WriteDocument(name, std::string(100000, 'n'));
    }
    // rfind with position 0 tests for a prefix: the result is 0 only if the message starts with
    // this text. The system's reason follows the name and is checked separately.
    EXPECT_EQ(message.rfind("Error saving file: " + name + " ", 0), 0u) << message;
    EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
    // The save fails for want of space, yet the old text is complete, so the old content must not
    // be given up before the new one is known to fit.
    EXPECT_EQ(ReadText(name), "old text");
}
