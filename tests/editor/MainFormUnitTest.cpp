// The main window's logic that needs no window: command line, line ends, chunks, settings, texts.
#include "editor/MainFormUnit.h"

#include "EditorTestSupport.h"

#include "platform/gui/TFont.h"
#include "platform/gui/TScreen.h"
#include "platform/mle/TMleEngine.h"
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
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(CommandLineTest, SwitchesAndFileNames) {
    struct TCase {
        std::vector<std::string> Args;
        std::string FileName;
        bool ReadOnly;
        bool ShowUsage;
    };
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
        {{"-h"}, "-h", false, false},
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

TEST(DetectTextFormatTest, TheFirstLineFeedDecides) {
    struct TCase {
        std::string Text;
        TTextFormat Expected;
    };
    const TCase cases[] = {
        {"a\r\nb", tfDOS},
        {"a\nb\r\n", tfUnix},
        {"\nabc", tfDOS},
        {"\r\n", tfDOS},
        {"x\n", tfUnix},
        {"", tfDOS},
        {"\n", tfDOS},
        {"no line end", tfDOS},
        {std::string(65536, 'a') + "\n", tfDOS},
        {std::string(65535, 'a') + "\n", tfUnix},
        {std::string(65534, 'a') + "\r\n", tfDOS},
    };
    TMainForm form(nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.size());
        form.FTextFormat = c.Expected == tfDOS ? tfUnix : tfDOS;
        form.DetectTextFormat(c.Text.data(), static_cast<std::int64_t>(c.Text.size()));
        EXPECT_EQ(form.FTextFormat, c.Expected);
    }
    EXPECT_EQ(MLMFormat(tfDOS), MLFIE_CFTEXT);
    EXPECT_EQ(MLMFormat(tfUnix), MLFIE_NOTRANS);
}

TEST(ImportChunkTest, ChunksNeverSplitALineEndOrACharacter) {
    struct TCase {
        const char* What;
        std::string Text;
        std::size_t Expected;
    };
    const std::string fill(65279, 'a');
    const TCase cases[] = {
        {"short text whole", "abc\r\ndef", 8},
        {"plain text cut at the limit", std::string(70000, 'a'), 65280},
        {"CR LF across the limit", fill + "\r\n" + "rest", 65281},
        {"CR alone at the limit", fill + "\rx", 65280},
        {"CR at the text's end", fill + "\r", 65280},
        {"three-byte character across the limit", fill + "\xE2\x82\xAC" + "z", 65282},
        {"stray continuation byte", fill + "\x82" + "zz", 65280},
        {"cut sequence at the text's end", fill + "\xE2\x82", 65280},
        {"sequence ending at the limit", std::string(65278, 'a') + "\xC3\xA9" + "z", 65280},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(ImportChunkLength(c.Text.data(), c.Text.data() + c.Text.size()), c.Expected);
    }
}

TEST(ImportChunkTest, ChunksCoverEveryByteOnce) {
    std::string text;
    for (int i = 0; text.size() < 300000; ++i)
        text += i % 7 == 0 ? "\r\n" : i % 5 == 0 ? "\xF0\x9F\x98\x80" : i % 3 == 0 ? "\xFF" : "ab";
    std::size_t pos = 0;
    int chunks = 0;
    while (pos < text.size()) {
        const std::size_t length = ImportChunkLength(text.data() + pos, text.data() + text.size());
        ASSERT_GT(length, 0u);
        ASSERT_LE(length, 65283u);
        pos += length;
        EXPECT_FALSE(pos < text.size() && text[pos - 1] == '\r' && text[pos] == '\n');
        ++chunks;
    }
    EXPECT_EQ(pos, text.size());
    EXPECT_GE(chunks, 5);
}

namespace {

// The chunk end by walking every character from the chunk's start.
std::size_t WalkedChunkLength(const char* Start, const char* End) {
    const char* limit = Start + std::min<std::size_t>(65280, End - Start);
    const char* p = Start;
    while (p < limit) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte == '\r') {
            ++p;
            if (p < End && *p == '\n')
                ++p;
            continue;
        }
        std::size_t length = 1;
        if (byte >= 0xC2 && byte <= 0xDF)
            length = 2;
        else if (byte >= 0xE0 && byte <= 0xEF)
            length = 3;
        else if (byte >= 0xF0 && byte <= 0xF4)
            length = 4;
        bool whole = static_cast<std::size_t>(End - p) >= length;
        for (std::size_t i = 1; whole && i < length; ++i)
            whole = (static_cast<unsigned char>(p[i]) & 0xC0) == 0x80;
        p += whole ? length : 1;
    }
    return static_cast<std::size_t>(p - Start);
}

} // namespace

// Random bytes rich in line ends, lead and continuation bytes, cut at every offset near
// the chunk's limit: the chunk ends where a walk over every character ends.
TEST(ImportChunkTest, ChunksEndWhereAWalkOverEveryCharacterEnds) {
    const unsigned char alphabet[] = {'a',  '\r', '\n', 0x80, 0x82, 0xBF,
                                      0xC3, 0xE2, 0xF0, 0xF4, 0xC0, 0xFF};
    std::mt19937 rng(3);
    for (int round = 0; round < 60; ++round) {
        std::string text(65300, 'a');
        for (std::size_t i = 65260; i < text.size(); ++i)
            text[i] = static_cast<char>(alphabet[rng() % sizeof alphabet]);
        for (std::size_t cut = 65270; cut <= text.size(); ++cut) {
            const char* end = text.data() + cut;
            ASSERT_EQ(ImportChunkLength(text.data(), end), WalkedChunkLength(text.data(), end))
                << "round " << round << ", cut " << cut;
        }
    }
}

TEST(IniFilePathTest, FollowsUserIniElseTheProgramFolder) {
    {
        TEnvGuard env("USER_INI", "/some/where/user.ini");
        EXPECT_EQ(GetIniFilePath("qx.ini"), "/some/where/qx.ini");
    }
    {
        TEnvGuard env("USER_INI", nullptr);
        EXPECT_EQ(GetIniFilePath("qx.ini"), AddSlash(GetApplicationDir()) + "qx.ini");
    }
    {
        TEnvGuard env("USER_INI", "");
        EXPECT_EQ(GetIniFilePath("qx.ini"), AddSlash(GetApplicationDir()) + "qx.ini");
    }
}

class SettingsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        FEditorFont = Screen->GetFontFromPointSize("System VIO", 10);
        ASSERT_NE(FEditorFont, nullptr);
    }

    // A form as MainFormOnShow has it before reading: every field zero but the editor font.
    TMainForm* NewForm() {
        TMainForm* form = nullptr;
        App->CreateForm(form);
        form->FMemoFont = FEditorFont;
        return form;
    }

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
        EXPECT_EQ(Form.FAutoSaveMinutes, 10);
        EXPECT_EQ(Form.FAutoSaveChanges, 100);
        EXPECT_TRUE(Form.FRequireManualSave);
        EXPECT_TRUE(Form.FWarnLargeFiles);
    }

    TFont* FEditorFont = nullptr;
};

TEST_F(SettingsTest, MissingOrUnreadableFileGivesTheDefaults) {
    {
        auto form = NewForm();
        TAsciiIniFile ini(Dir.File("missing.ini"));
        form->ReadSettings(ini);
        ExpectDefaults(*form);
    }
    {
        // A qx.ini that cannot be read at all: the fields get their defaults, not zero.
        fs::create_directory(Dir.File("qx.ini"));
        auto form = NewForm();
        TAsciiIniFile ini(Dir.File("qx.ini"));
        form->ReadSettings(ini);
        ExpectDefaults(*form);
    }
}

TEST_F(SettingsTest, DamagedFileKeepsWhatItCanAndDefaultsTheRest) {
    const std::string name = Dir.File("qx.ini");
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
    EXPECT_EQ(form->FAutoSaveMinutes, 10);
    EXPECT_EQ(form->FAutoSaveChanges, 100);
    EXPECT_TRUE(form->FWarnLargeFiles);
}

TEST_F(SettingsTest, EveryKeyRoundTripsAndObsoleteKeysGo) {
    const std::string name = Dir.File("qx.ini");
    WriteText(name, "[Font]\nBold=1\n[General]\nConfirmReplace=1\nFindFromTop=1\n"
                    "ModalFindReplace=1\nOther=kept\n");
    auto written = NewForm();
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
    written->FMemoColor = clSystemColor + 0x1A;
    written->FAutoSaveType = asChanges;
    written->FAutoSaveMinutes = 3;
    written->FAutoSaveChanges = 42;
    written->FRequireManualSave = false;
    written->FWarnLargeFiles = false;
    {
        TAsciiIniFile ini(name);
        written->WriteSettings(ini);
        ini.UpdateFile();
    }
    const std::string text = ReadText(name);
    for (const char* gone : {"Bold", "ConfirmReplace", "FindFromTop", "ModalFindReplace"})
        EXPECT_EQ(text.find(gone), std::string::npos) << gone;
    EXPECT_NE(text.find("Other=kept"), std::string::npos);
    EXPECT_NE(text.find("Type=Changes"), std::string::npos);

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
    struct TCase {
        const char* Stored;
        TAutoSaveType Expected;
        const char* Written;
    };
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
            form->WriteSettings(ini);
            ini.UpdateFile();
        }
        EXPECT_NE(ReadText(name).find(std::string("Type=") + c.Written + "\n"), std::string::npos);
    }
}

TEST_F(SettingsTest, UnknownFontFaceKeepsTheEditorFont) {
    const std::string name = Dir.File("qx.ini");
    WriteText(name, "[Font]\nFace=No Such Face At All\nSize=14\n");
    auto form = NewForm();
    TAsciiIniFile ini(name);
    form->ReadSettings(ini);
    EXPECT_EQ(form->FMemoFont, FEditorFont);
}

TEST_F(SettingsTest, LongTextsAreCutButDirectoriesAreNot) {
    const std::string name = Dir.File("qx.ini");
    const std::string longDir = "/" + std::string(300, 'd') + "/";
    WriteText(name,
              "[General]\nFindText=" + std::string(300, 'f') + "\nLastDirectory=" + longDir + "\n");
    auto form = NewForm();
    TAsciiIniFile ini(name);
    form->ReadSettings(ini);
    EXPECT_EQ(form->FFindText, std::string(255, 'f'));
    EXPECT_EQ(form->FLastDirectory, longDir);
}

TEST(MainFormTextsTest, KeysAndDefaultsInTheirOrder) {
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
                                           "PrintError"};
    std::vector<std::string> tableKeys;
    for (const TMainFormText& text : MainFormTexts())
        tableKeys.push_back(text.Key);
    EXPECT_EQ(tableKeys, keys);

    TLanguageFile empty("");
    TMainForm form(nullptr);
    form.OnLanguageEvent(&empty, true);
    EXPECT_EQ(form.SaveLanguageTitle, "");
    EXPECT_EQ(form.Usage2, "  /read: set read-only");
    EXPECT_EQ(form.SaveError, "Error saving file: ");
    EXPECT_EQ(form.UsageTitle, "Usage");
    EXPECT_EQ(form.FileInUseError, form.OpenFileInUseError);
    for (const TMainFormText& text : MainFormTexts())
        EXPECT_EQ(form.*text.Field, text.Default) << text.Key;
}

TEST(MainFormTextsTest, LanguageFileTextsApplyUnderTheFormsPrefix) {
    TTempDir dir;
    const std::string name = dir.File("qx_xx.lng");
    WriteText(name, "MainForm.Usage \"Aufruf\"\nMainForm.UsageTitle \"Wrong\"\n"
                    "MainForm.OpenFileInUseError \"Belegt: \"\nAppTitle \"No prefix\"\n");
    TLanguageFile language(name);
    TMainForm form(nullptr);
    form.OnLanguageEvent(&language, true);
    EXPECT_EQ(form.UsageTitle, "Aufruf");
    EXPECT_EQ(form.OpenFileInUseError, "Belegt: ");
    EXPECT_EQ(form.FileInUseError, "File in use by another program: ");
    EXPECT_EQ(form.AppTitle, "Text Editor");

    TMainForm unchanged(nullptr);
    unchanged.AppTitle = "kept";
    unchanged.OnLanguageEvent(&language, false);
    EXPECT_EQ(unchanged.AppTitle, "kept");
}

TEST(MainFormTextsTest, ReportingWritesEveryKeyInOrder) {
    TTempDir dir;
    const std::string name = dir.File("new.lng");
    WriteText(name, "MainForm.SavedMsg \"Gespeichert: \"\n");
    {
        TLanguageFile language(name);
        TMainForm form(nullptr);
        language.StartUpdate();
        form.OnLanguageEvent(&language, false);
        language.EndUpdate();
    }
    const std::string text = ReadText(name);
    std::size_t last = 0;
    for (const TMainFormText& entry : MainFormTexts()) {
        const std::size_t at = text.find("MainForm." + std::string(entry.Key) + " ");
        ASSERT_NE(at, std::string::npos) << entry.Key;
        EXPECT_GE(at, last) << entry.Key;
        last = at;
    }
    EXPECT_NE(text.find("MainForm.SavedMsg \"Gespeichert: \""), std::string::npos);
    EXPECT_NE(text.find("\"  /read: set read-only\""), std::string::npos);
}

namespace {

class DocumentFileTest : public testing::Test {
protected:
    void SetUp() override { FForm.OnLanguageEvent(&FLanguage, true); }

    TTempDir FDir;
    TLanguageFile FLanguage{""};
    TMainForm FForm{nullptr};
};

} // namespace

TEST_F(DocumentFileTest, OpenErrorsFollowTheReturnCode) {
    struct TCase {
        APIRET Code;
        bool Complain;
        std::string Expected;
    };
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
    const std::string text("a\r\nb\0\xFF\n", 8);
    EXPECT_EQ(FForm.WriteDocument(name, text), "");
    EXPECT_EQ(ReadText(name), text);
    EXPECT_EQ(FForm.WriteDocument(FDir.File("new.txt"), "created"), "");
    EXPECT_EQ(ReadText(FDir.File("new.txt")), "created");
}

TEST_F(DocumentFileTest, RefusedSavesNameTheCauseAndKeepTheOldFile) {
    const std::string readOnly = FDir.File("readonly.txt");
    WriteText(readOnly, "old");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(FForm.WriteDocument(readOnly, "new"), "Cannot save to read-only file: " + readOnly);
    EXPECT_EQ(ReadText(readOnly), "old");

    const std::string held = FDir.File("held.txt");
    WriteText(held, "old");
    HFILE file = 0;
    ULONG action = 0;
    ASSERT_EQ(DosOpen(held, &file, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                      OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READONLY),
              NO_ERROR);
    EXPECT_EQ(FForm.WriteDocument(held, "new"), "File in use by another program: " + held);
    DosClose(file);
    EXPECT_EQ(ReadText(held), "old");
}

TEST_F(DocumentFileTest, FullDiskReportsTheErrorAndKeepsTheOldFile) {
    const std::string name = FDir.File("notes.txt");
    WriteText(name, "old text");
    std::string message;
    {
        const TFullDisk fullDisk;
        message = FForm.WriteDocument(name, std::string(100000, 'n'));
    }
    EXPECT_EQ(message.rfind("Error saving file: " + name + " ", 0), 0u) << message;
    EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
    EXPECT_EQ(ReadText(name), "old text");
}

namespace {

// The document's way into the edit engine and back, as opening and saving take it.
std::string LoadAndExport(const std::string& File, TTextFormat& Format) {
    TMainForm form(nullptr);
    form.DetectTextFormat(File.data(), static_cast<std::int64_t>(File.size()));
    Format = form.FTextFormat;
    TMleEngine engine;
    engine.Format(MLMFormat(Format));
    IPT ipt = 0;
    const char* chunk = File.data();
    const char* end = File.data() + File.size();
    while (chunk < end) {
        const std::size_t length = ImportChunkLength(chunk, end);
        engine.SetImportExport(chunk, length);
        engine.Import(ipt, length);
        chunk += length;
    }
    const IPT textLength = engine.QueryFormatTextLength(0, engine.QueryTextLength());
    std::string out(static_cast<std::size_t>(textLength), '\0');
    IPT start = 0;
    IPT exported = 0;
    while (exported < textLength) {
        std::size_t length = static_cast<std::size_t>(std::min<IPT>(65280, textLength - exported));
        engine.SetImportExport(out.data() + exported, length);
        const std::size_t written = engine.Export(start, length);
        if (written == 0)
            break;
        exported += static_cast<IPT>(written);
    }
    out.resize(static_cast<std::size_t>(exported));
    return out;
}

} // namespace

TEST(DocumentRoundTripTest, OpenAndSaveWithoutEditsKeepEveryByte) {
    std::string large;
    while (large.size() < 200000)
        large += "line of text\xC3\xA9\r\n";
    std::string crAtChunkEnd(65279, 'a');
    crAtChunkEnd += "\r\nafter";
    const struct {
        const char* What;
        std::string Bytes;
        TTextFormat Format;
    } cases[] = {
        {"empty", "", tfDOS},
        {"CR LF with final break", "one\r\ntwo\r\n", tfDOS},
        {"CR LF without final break", "one\r\ntwo", tfDOS},
        {"LF with final break", "one\ntwo\n", tfUnix},
        {"LF without final break", "one\ntwo", tfUnix},
        {"NUL bytes", std::string("a\0b\nc\0\n", 7), tfUnix},
        {"invalid UTF-8", "\xFF\xFE\x80 x\n\xC3(\n\xE2\x82\n", tfUnix},
        {"byte order mark", "\xEF\xBB\xBFhead\r\nbody\r\n", tfDOS},
        {"lone CR in a LF file", "a\rb\nc\r\r\n", tfUnix},
        {"many chunks", large, tfDOS},
        {"CR LF across the first chunk's end", crAtChunkEnd, tfDOS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TTextFormat format = tfDOS;
        const std::string saved = LoadAndExport(c.Bytes, format);
        EXPECT_EQ(format, c.Format);
        EXPECT_TRUE(saved == c.Bytes) << saved.size() << " bytes against " << c.Bytes.size();
    }
}

TEST(ReadFileTextTest, ReadsWhatTheFileHoldsAndRefusesImpossibleSizes) {
    TTempDir dir;
    const std::string name = dir.File("data.bin");
    const std::string bytes("x\0y\r\n\xFF", 6);
    WriteText(name, bytes);
    HFILE file = 0;
    ULONG action = 0;
    ASSERT_EQ(DosOpen(name, &file, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                      OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READONLY),
              NO_ERROR);
    std::string text;
    EXPECT_EQ(ReadFileText(file, 100, text), NO_ERROR);
    EXPECT_TRUE(text == bytes);
    EXPECT_EQ(ReadFileText(file, std::uint64_t(1) << 62, text), ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(DosClose(file), NO_ERROR);
}
