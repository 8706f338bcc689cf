// Tests of language files (reading, look-ups, writing, backups) and of the language
// registry (start-up choice, search order, callbacks).
#include "support/QVKLanguageUnit.h"

#include "SupportTestSupport.h"

#include "platform/core/Exception.h"
#include "platform/os/DosFile.h"
#include "platform/os/SystemCalls.h"
#include "support/QVKFileUtility.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A std::string rather than a literal, so that it can be joined to literals with + in the expected
// texts.
const std::string Crlf = "\r\n";

// A language file holding content, read into memory.
struct TLoaded {
    // The order of the members matters: Name is built from Dir, and on destruction File goes
    // first, before the directory it was read from.
    TTempDir Dir;
    std::string Name = Dir / "test.lng";
    std::unique_ptr<TLanguageFile> File;
    explicit TLoaded(const std::string& content) {
        WriteFile(Name, content);
        // The constructor of TLanguageFile reads the file, so the content must be on disk by now;
        // a missing file would silently give an empty language.
        File = std::make_unique<TLanguageFile>(Name);
    }
};

// One line format with the key to ask for and the expected result. Text is empty in the cases that
// are not found, because the look-up then leaves the caller's string as it was.
struct TReadCase {
    const char* What;
    std::string Content;
    std::string LookUp;
    bool Found;
    std::string Text;
};

TEST(TLanguageFile, ReadsTheFormat) {
    const std::string longText(300, 'x');
    // Some rules the table fixes: a name starting with # makes a comment even in quotes, a blank
    // ends a name but a tab does not, and case is ignored for a to z only, so Ä and ä differ.
    // Lines are cut at 255 characters: K, a blank and the opening quote take 3, which leaves 252
    // of the 300 x. The closing quote is cut off too, and the text then runs to the end of the
    // line. The rest of a long line is dropped, not read as a new one.
    const std::vector<TReadCase> cases = {
        {"quoted text", "Key \"some text\"\r\n", "Key", true, "some text"},
        {"doubled quotes", "Key \"say \"\"hi\"\" twice\"\r\n", "Key", true, "say \"hi\" twice"},
        {"unquoted words", "Key two words\r\n", "Key", true, "two"},
        {"name alone", "Key\r\n", "Key", true, ""},
        {"name and blanks", "Key   \r\n", "Key", true, ""},
        {"leading blanks", "   Key \"t\"\r\n", "Key", true, "t"},
        {"quoted name", "\"Form.Key\" \"t\"\r\n", "form.key", true, "t"},
        {"unterminated quote", "Key \"runs to the end\r\n", "Key", true, "runs to the end"},
        {"marker ignored", "Key \"t\" ***\r\n", "Key", true, "t"},
        {"comment", "#Key \"t\"\r\n", "#Key", false, ""},
        {"indented comment", "   # Key \"t\"\r\n", "#", false, ""},
        {"quoted comment", "\"#Key\" \"t\"\r\n", "#Key", false, ""},
        {"tab inside the name", "Ta\tb \"t\"\r\n", "ta\tb", true, "t"},
        {"tab is no separator", "Ta\tb \"t\"\r\n", "Ta", false, ""},
        {"case of a to z", "MixedCase \"t\"\r\n", "mIXEDcASE", true, "t"},
        {"other letters exact", "\xC3\x84rger \"t\"\r\n", "\xC3\xA4rger", false, ""},
        {"lone line feed", "A \"1\"\nB \"2\"\n", "B", true, "2"},
        {"carriage return dropped", "A \"1\"\r\nB 2\r\n", "B", true, "2"},
        {"no final line end", "A \"1\"\r\nB \"2\"", "B", true, "2"},
        {"line cut at 255", "K \"" + longText + "\"\r\n", "K", true, std::string(252, 'x')},
        {"line after a long one", "K " + longText + "\r\nNext \"n\"\r\n", "Next", true, "n"},
        {"text after a closing quote", "Key \"a\"b\r\n", "Key", true, "a"},
    };
    for (const TReadCase& c : cases) {
        TLoaded loaded(c.Content);
        std::string text;
        // The default passed here does not end up in text; LookUp fills the string just when the
        // key is found.
        EXPECT_EQ(loaded.File->LookUp(c.LookUp, "", text), c.Found) << c.What;
        EXPECT_EQ(text, c.Text) << c.What;
    }
}

// Five lines give one item: the empty line, the blanks, the empty quoted name and the comment do
// not count.
TEST(TLanguageFile, SkipsLinesWithoutAName) {
    TLoaded loaded("\r\n   \r\n\"\" \"empty name\"\r\n# comment\r\nKey \"t\"\r\n");
    EXPECT_EQ(loaded.File->ItemCount(), 1);
}

// Dup and dup are the same key when case is ignored, yet both are kept, hence 3 items. Which of
// the two a look-up returns is left open, so the check accepts either.
TEST(TLanguageFile, KeepsDuplicateKeysAndFindsOne) {
    TLoaded loaded("Dup \"one\"\r\ndup \"two\"\r\nOther \"o\"\r\n");
    EXPECT_EQ(loaded.File->ItemCount(), 3);
    const std::string text = loaded.File->GetString("DUP", "none");
    EXPECT_TRUE(text == "one" || text == "two") << text;
}

// No exception is raised for an absent file, and each look-up falls back to the built-in text.
TEST(TLanguageFile, MissingFileIsAnEmptyLanguage) {
    TTempDir dir;
    TLanguageFile file(dir / "absent.lng");
    EXPECT_EQ(file.ItemCount(), 0);
    EXPECT_EQ(file.GetString("Any", "built-in"), "built-in");
}

TEST(TLanguageFile, UnreadableFileRaisesTheSystemsMessage) {
    TLoaded loaded("Key \"t\"\r\n");
    HFILE holder = 0;
    ULONG action = 0;
    // Opening the file with read and write denied to others makes the next open fail although the
    // file exists. That separates an unreadable file, which raises, from a missing one, which does
    // not.
    ASSERT_EQ(DosOpen(loaded.Name, &holder, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                      OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYREADWRITE),
              NO_ERROR);
    try {
        TLanguageFile file(loaded.Name);
        ADD_FAILURE() << "no exception";
    } catch (const EInOutError& e) {
        // 32 is the system's code for a sharing violation.
        EXPECT_EQ(e.ErrorCode(), 32);
        EXPECT_FALSE(e.Message().empty());
    }
    DosClose(holder);
}

// GetString and LL put the prefix in front of the key, so title becomes MainForm.title and matches
// without regard to case.
TEST(TLanguageFile, LooksUpWithPrefixAndDefault) {
    TLoaded loaded("MainForm.Title \"Titel\"\r\n");
    EXPECT_EQ(loaded.File->GetString("MainForm.Title", "Title"), "Titel");
    loaded.File->SetPrefix("MainForm.");
    EXPECT_EQ(loaded.File->GetString("title", "Title"), "Titel");
    EXPECT_EQ(loaded.File->GetString("Missing", "Default"), "Default");
    std::string s = "unchanged";
    // LL assigns only when its first argument is true. It then stores the found text or, for a
    // missing key, the default, so the old value of s does not survive a miss.
    loaded.File->LL(false, s, "Title", "Title");
    EXPECT_EQ(s, "unchanged");
    loaded.File->LL(true, s, "Title", "Title");
    EXPECT_EQ(s, "Titel");
    loaded.File->LL(true, s, "Missing", "Default");
    EXPECT_EQ(s, "Default");
}

// Writes the language file loaded holds, with the look-ups that lookUps makes meanwhile.
template <typename LookUps> std::string WriteBack(TLoaded& loaded, LookUps lookUps) {
    // The look-ups must run between the two calls to be written. An exception from lookUps passes
    // straight through, so EndUpdate is not reached and the old file remains.
    loaded.File->StartUpdate();
    lookUps(*loaded.File);
    loaded.File->EndUpdate();
    return ReadFile(loaded.Name);
}

// Entries come out in the order they were asked for, with the prefix written into the key. Unused
// ones follow as comments in upper case, sorted by key: ANOTHER.OLD stands before OLD.KEY although
// the file had them the other way round.
TEST(TLanguageFile, WritesUsedMissingAndUnusedEntries) {
    TLoaded loaded("Form.Label.Caption \"Hallo\"\r\n"
                   "Form.Title \"Sag \"\"hi\"\"\"\r\n"
                   "Old.Key \"weg\"\r\n"
                   "Another.Old \"auch\"\r\n");
    const std::string written = WriteBack(loaded, [](TLanguageFile& file) {
        file.GetString("Form.Label.Caption", "Hello");
        file.SetPrefix("Form.");
        std::string s = "kept";
        // A look-up that does not apply its text still counts as a use of the entry and is
        // written.
        file.LL(false, s, "Title", "Say hi");
        EXPECT_EQ(s, "kept");
        file.GetString("Missing", "Default \"d\"");
    });
    // Quotes inside a text are doubled on writing, so Default "d" becomes Default ""d"" between
    // the outer quotes. A found entry ends in a blank, a missing one in ***.
    EXPECT_EQ(written, "Form.Label.Caption \"Hallo\" " + Crlf + "Form.Title \"Sag \"\"hi\"\"\" " +
                           Crlf + "Form.Missing \"Default \"\"d\"\"\" ***" + Crlf +
                           "# *** The following items are no longer needed." + Crlf +
                           "# You can delete them after checking they are of no use." + Crlf +
                           "# ANOTHER.OLD \"auch\" " + Crlf + "# OLD.KEY \"weg\" " + Crlf);

    // Reading the result back proves the round trip. Old.Key now stands behind a #, so it is no
    // longer an entry and the default is returned.
    TLanguageFile again(loaded.Name);
    EXPECT_EQ(again.GetString("Form.Title", ""), "Sag \"hi\"");
    EXPECT_EQ(again.GetString("Form.Missing", ""), "Default \"d\"");
    EXPECT_EQ(again.GetString("Old.Key", "gone"), "gone");
}

// Keys are written as the caller spelled them, b and a, not as the file had them. Asking twice for
// the same key writes two lines.
TEST(TLanguageFile, AllEntriesAskedForGiveNoCommentLines) {
    TLoaded loaded("A \"1\"\r\nB \"2\"\r\n");
    const std::string written = WriteBack(loaded, [](TLanguageFile& file) {
        file.GetString("b", "");
        file.GetString("a", "");
        file.GetString("a", "");
    });
    EXPECT_EQ(written, "b \"2\" " + Crlf + "a \"1\" " + Crlf + "a \"1\" " + Crlf);
}

// A look-up before StartUpdate marks the entry as used but writes no line. A therefore appears
// neither as an entry nor among the unused ones, and the file comes out empty.
TEST(TLanguageFile, EntriesUsedBeforeWritingCountAsUsed) {
    TLoaded loaded("A \"1\"\r\n");
    loaded.File->GetString("A", "");
    EXPECT_EQ(WriteBack(loaded, [](TLanguageFile&) {}), "");
}

// LookUp takes the key as it stands, while GetString would have asked for
// Other.Form.Button.Caption. On a miss it returns false and leaves text alone, but the default
// passed in is still written to the file with the marker.
TEST(TLanguageFile, LookUpOfAWholeKeyIgnoresThePrefixAndReportsWhileWriting) {
    TLoaded loaded("Form.Button.Caption \"Knopf\"\r\n");
    const std::string written = WriteBack(loaded, [](TLanguageFile& file) {
        file.SetPrefix("Other.");
        std::string text = "stays";
        EXPECT_TRUE(file.LookUp("Form.Button.Caption", "Button", text));
        EXPECT_EQ(text, "Knopf");
        text = "stays";
        EXPECT_FALSE(file.LookUp("Form.Button.Hint", "Press", text));
        EXPECT_EQ(text, "stays");
    });
    EXPECT_EQ(written,
              "Form.Button.Caption \"Knopf\" " + Crlf + "Form.Button.Hint \"Press\" ***" + Crlf);
}

// The backup name is made by changing the extension to .bak, which here gives the name of the
// language file itself. Deleting the old backup would then delete the file being updated.
TEST(TLanguageFile, FileNamedLikeItsBackupIsKept) {
    TLoaded loaded("Key \"t\"\r\n");
    const std::string name = loaded.Dir / "strange.bak";
    WriteFile(name, "Key \"t\"\r\n");
    TLanguageFile file(name);
    file.StartUpdate();
    file.GetString("Key", "");
    file.EndUpdate();
    EXPECT_EQ(ReadFile(name), "Key \"t\" " + Crlf);
}

TEST(TLanguageFile, FileThatIsALinkToItsBackupIsNotDeleted) {
    TTempDir dir;
    const std::string backup = dir / "test.bak";
    const std::string name = dir / "test.lng";
    WriteFile(backup, "Key \"t\"\r\n");
    // The link's target is relative and is resolved from the folder of the link, so test.lng leads
    // to test.bak beside it. Removing the backup would leave the link pointing at nothing.
    fs::create_symlink("test.bak", name);
    TLanguageFile file(name);
    file.StartUpdate();
    file.GetString("Key", "");
    file.EndUpdate();
    EXPECT_EQ(ReadFile(name), "Key \"t\" " + Crlf);
    // The update writes through the link and does not put a plain file in its place.
    EXPECT_TRUE(fs::is_symlink(name));
}

// The reverse case: the old backup is a link to the language file. Copying through it would write
// the file onto itself, so the link has to go first and a real copy with the old contents takes
// its place.
TEST(TLanguageFile, BackupThatIsALinkToTheFileIsReplacedByACopy) {
    TLoaded loaded("Key \"current\"\r\n");
    const std::string backup = loaded.Dir / "test.bak";
    fs::create_symlink("test.lng", backup);
    WriteBack(loaded, [](TLanguageFile& file) { file.GetString("Other", "o"); });
    EXPECT_FALSE(fs::is_symlink(backup));
    EXPECT_EQ(ReadFile(backup), "Key \"current\"\r\n");
}

TEST(TLanguageFile, OverlongLineIsCutAndReadsBackShortened) {
    TTempDir dir;
    TLanguageFile file(dir / "long.lng");
    file.StartUpdate();
    // SaveItem writes a line directly, without a look-up. The line would start with 3 characters
    // and 254 y, 257 in all; cut at 255 it keeps 252 y and loses the closing quote and the marker.
    // Reading accepts the open quote, so the shortened text comes back.
    file.SaveItem("K", std::string(254, 'y'), "***");
    file.EndUpdate();
    const std::string written = ReadFile(dir / "long.lng");
    EXPECT_EQ(written, "K \"" + std::string(252, 'y') + Crlf);
    EXPECT_EQ(TLanguageFile(dir / "long.lng").GetString("K", ""), std::string(252, 'y'));
}

// There is nothing to back up when the file does not exist yet, so an update must work without
// leaving a .bak file.
TEST(TLanguageFile, NewFileIsCreatedWithoutBackup) {
    TTempDir dir;
    TLanguageFile file(dir / "new.lng");
    file.StartUpdate();
    file.GetString("Key", "Text");
    file.EndUpdate();
    EXPECT_EQ(ReadFile(dir / "new.lng"), "Key \"Text\" ***" + Crlf);
    EXPECT_FALSE(Exists(dir / "new.bak"));
}

// One backup is kept: the older one is dropped, and the new one holds the file as it was before
// the update.
TEST(TLanguageFile, ExistingBackupIsReplacedByTheCurrentFile) {
    TLoaded loaded("Key \"current\"\r\n");
    const std::string backup = loaded.Dir / "test.bak";
    WriteFile(backup, "an older backup");
    WriteBack(loaded, [](TLanguageFile& file) { file.GetString("Other", "o"); });
    EXPECT_EQ(ReadFile(backup), "Key \"current\"\r\n");
}

TEST(TLanguageFile, BackupThatCannotBeDeletedStopsBeforeTheFileIsTouched) {
    TLoaded loaded("Key \"current\"\r\n");
    const std::string backup = loaded.Dir / "test.bak";
    // A directory in the backup's place makes the deletion fail. The error comes from StartUpdate,
    // before anything is written.
    fs::create_directory(backup);
    try {
        loaded.File->StartUpdate();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Unable to delete backup language file: " + backup);
    }
    // After the failure the object is not in its writing state, and the language file still has
    // its old contents.
    EXPECT_FALSE(loaded.File->Saving());
    EXPECT_EQ(ReadFile(loaded.Name), "Key \"current\"\r\n");
}

TEST(TLanguageFile, FileThatCannotBeCopiedStopsBeforeItIsTouched) {
    TTempDir dir;
    const std::string name = dir / "fifo.lng";
    TLanguageFile file(name);
    // The pipe is made after the TLanguageFile, so the constructor finds no file and does not try
    // to read a pipe that has no writer. StartUpdate then meets something it cannot copy.
    ASSERT_EQ(mkfifo(name.c_str(), 0644), 0);
    try {
        file.StartUpdate();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Unable to copy to backup language file: " + (dir / "fifo.bak"));
    }
    EXPECT_TRUE(fs::is_fifo(name));
}

TEST(TLanguageFile, ReadOnlyFileRaisesAndStaysAsItWas) {
    TLoaded loaded("Key \"current\"\r\n");
    // Replaces the permissions with read access alone, so the file can be read and backed up but
    // not written.
    fs::permissions(loaded.Name, fs::perms::owner_read | fs::perms::group_read);
    try {
        WriteBack(loaded, [](TLanguageFile& file) { file.GetString("Key", ""); });
        ADD_FAILURE() << "no exception";
    } catch (const EInOutError& e) {
        // 5 is the system's code for access denied.
        EXPECT_EQ(e.ErrorCode(), 5);
        EXPECT_FALSE(e.Message().empty());
    }
    EXPECT_EQ(ReadFile(loaded.Name), "Key \"current\"\r\n");
}

// System calls whose writes fail as on a full disk.
class TDiskFull : public TSystemCalls {
protected:
    // A nonzero result is the error the call fails with; 0 lets the other calls through, so
    // opening and closing still work.
    int Fault(Call call) override { return call == Call::Write ? ENOSPC : 0; }
};

TEST(TLanguageFile, FailedWriteLeavesTheOldFile) {
    TLoaded loaded("Key \"current\"\r\nOld \"o\"\r\n");
    TDiskFull diskFull;
    // Installed after loaded has written its file, so that the failure strikes the update and not
    // the preparation.
    SetSystemCalls(&diskFull);
    try {
        WriteBack(loaded, [](TLanguageFile& file) { file.GetString("New", "n"); });
        ADD_FAILURE() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), std::strerror(ENOSPC));
    }
    // The system calls are set back before diskFull goes out of scope, since the registered
    // pointer would otherwise outlive it.
    SetSystemCalls(nullptr);
    EXPECT_EQ(ReadFile(loaded.Name), "Key \"current\"\r\nOld \"o\"\r\n");
    // The backup holds the complete old contents too, although the write of the new file failed.
    EXPECT_EQ(ReadFile(loaded.Dir / "test.bak"), "Key \"current\"\r\nOld \"o\"\r\n");
}

// Puts the language registry back to its state at program start around each test.
class LanguageRegistry : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Runs before and after each test, so neither callbacks nor a current language pass from one
    // test to the next. Tests hand ApplyLanguage a file made with new and do not delete it; the
    // one still current is released here. Clearing the pointer matters because a registration
    // calls back at once when a language is current.
    static void Reset() {
        FinalizeLanguageUnit();
        delete g_CurrentLanguageFile;
        g_CurrentLanguageFile = nullptr;
    }
};

// An object that keeps a log of the language calls it receives.
class TListener : public TObject {
public:
    // The log is held by reference and shared by several listeners, which makes the order of their
    // calls visible. It must outlive them, so tests declare it first.
    TListener(std::string name, std::vector<std::string>& log)
        : FName(std::move(name)), FLog(log) {}
    // Logs the kind of call and then asks for one text, so that an update has something to write:
    // for the name first, the key is first.Text and the default is "first default". The language
    // must not be null here.
    void OnLanguageEvent(TLanguageFile* Language, bool Apply) {
        FLog.push_back(FName + (Apply ? " apply" : " report"));
        std::string text;
        Language->LL(Apply, text, FName + ".Text", FName + " default");
    }

private:
    std::string FName;
    std::vector<std::string>& FLog;
};

// LogProc is a plain function and cannot carry a log of its own, so a test points this at its
// vector before registering the function.
std::vector<std::string>* ProcLog = nullptr;

void LogProc(TLanguageFile* Language, bool Apply) {
    // Adds " none" when called without a language, so such a call would show up in the comparison.
    ProcLog->push_back(std::string("proc ") + (Apply ? "apply" : "report") +
                       (Language == nullptr ? " none" : ""));
}

// Objects and plain functions share one order: the function registered between the two listeners
// is also called between them. Registering alone calls nothing while no language is current.
TEST_F(LanguageRegistry, CallsCallbacksInRegistrationOrder) {
    std::vector<std::string> log;
    ProcLog = &log;
    TListener first("first", log);
    TListener second("second", log);
    RegisterForLanguages(&first, &TListener::OnLanguageEvent);
    RegisterProcForLanguages(LogProc);
    RegisterForLanguages(&second, &TListener::OnLanguageEvent);
    EXPECT_TRUE(log.empty());

    auto* language = new TLanguageFile("");
    ApplyLanguage(language);
    EXPECT_EQ(g_CurrentLanguageFile, language);
    EXPECT_EQ(log, (std::vector<std::string>{"first apply", "proc apply", "second apply"}));
}

TEST_F(LanguageRegistry, LaterRegistrationGetsTheCurrentLanguageAtOnce) {
    std::vector<std::string> log;
    ProcLog = &log;
    // No callback is registered yet, so this merely makes the language current. Each later
    // registration is then called straight away, and the listener is not called a second time when
    // the function is added.
    ApplyLanguage(new TLanguageFile(""));
    TListener late("late", log);
    RegisterForLanguages(&late, &TListener::OnLanguageEvent);
    EXPECT_EQ(log, std::vector<std::string>{"late apply"});
    RegisterProcForLanguages(LogProc);
    EXPECT_EQ(log, (std::vector<std::string>{"late apply", "proc apply"}));
}

// Removing one object leaves the other registration in place and working.
TEST_F(LanguageRegistry, DeregisteredObjectIsNoLongerCalled) {
    std::vector<std::string> log;
    TListener gone("gone", log);
    TListener stays("stays", log);
    RegisterForLanguages(&gone, &TListener::OnLanguageEvent);
    RegisterForLanguages(&stays, &TListener::OnLanguageEvent);
    DeregisterForLanguages(&gone);
    ApplyLanguage(new TLanguageFile(""));
    EXPECT_EQ(log, std::vector<std::string>{"stays apply"});
}

TEST_F(LanguageRegistry, UpdateLanguageWritesInCallbackOrderWithoutApplying) {
    TTempDir dir;
    std::vector<std::string> log;
    TListener first("first", log);
    TListener second("second", log);
    RegisterForLanguages(&first, &TListener::OnLanguageEvent);
    RegisterForLanguages(&second, &TListener::OnLanguageEvent);
    WriteFile(dir / "qx.lng", "second.Text \"zwei\"\r\n");
    // A local object will do, because UpdateLanguage does not make the file current; the check for
    // nullptr below confirms it.
    TLanguageFile language(dir / "qx.lng");
    UpdateLanguage(&language);
    EXPECT_EQ(g_CurrentLanguageFile, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"first report", "second report"}));
    // The lines follow the order of the callbacks. first.Text was not in the file and gets the
    // marker, while second.Text keeps its text zwei.
    EXPECT_EQ(ReadFile(dir / "qx.lng"),
              "first.Text \"first default\" ***" + Crlf + "second.Text \"zwei\" " + Crlf);
}

TEST_F(LanguageRegistry, FailingCallbackLeavesTheOldFile) {
    TTempDir dir;
    TObject owner;
    // A callback that throws stands for any failure halfway through an update. The exception
    // reaches the caller of UpdateLanguage, and the file keeps its old contents.
    RegisterForLanguages(&owner, [](TLanguageFile*, bool) { throw Exception("callback failed"); });
    WriteFile(dir / "qx.lng", "Key \"t\"\r\n");
    TLanguageFile language(dir / "qx.lng");
    EXPECT_THROW(UpdateLanguage(&language), Exception);
    EXPECT_EQ(ReadFile(dir / "qx.lng"), "Key \"t\"\r\n");
}

// A null language is allowed: without applying, the string stays as it is, and with applying it
// gets the default.
TEST_F(LanguageRegistry, LoadStringWithoutLanguage) {
    std::string s = "unchanged";
    LoadString(nullptr, false, s, "Key", "Default");
    EXPECT_EQ(s, "unchanged");
    LoadString(nullptr, true, s, "Key", "Default");
    EXPECT_EQ(s, "Default");
}

// A temporary tree with the four places a language file is searched, the environment that
// names them, and the current directory inside it.
class TSearchTree {
public:
    // Tree is declared first because the paths and the environment guards below are built from it.
    // It is also destroyed last, after the current directory and the environment have been
    // restored.
    TTempDir Tree;
    // Files also go into the real program directory, where a name of its own keeps one tree's
    // files apart from others.
    std::string AppName = UniqueAppName();
    std::string OsLang = Tree / "os/lang";
    std::string Current = Tree / "current";
    std::string Uls1 = Tree / "uls1";
    std::string Uls2 = Tree / "uls2";

    // An empty optional stands for LANG being unset, which differs from an empty string. The
    // current directory has to exist before it can be entered, so its guard is filled in the body
    // and not in the member list.
    explicit TSearchTree(const std::optional<std::string>& lang) : FLang("LANG", lang) {
        fs::create_directories(Current);
        FCurrentDir.emplace(Current);
    }
    // Files in the program directory lie outside the temporary tree and would be left behind, so
    // they are removed one by one.
    ~TSearchTree() {
        for (const std::string& name : FProgramDirFiles)
            fs::remove(name);
    }

    // The folder of a place: "os", "current", "uls1", "uls2" or "program".
    std::string Dir(const std::string& place) const {
        if (place == "os")
            return OsLang;
        if (place == "current")
            return Current;
        if (place == "uls1")
            return Uls1;
        if (place == "uls2")
            return Uls2;
        // Any other name, not just "program", ends up here.
        return GetApplicationDir();
    }

    // Puts AppName_spec.lng in a place; its entry Where names the place and the spec.
    std::string Place(const std::string& place, const std::string& spec) {
        // Place("os", "de") writes AppName_de.lng into os/lang with the entry Where "os de", so
        // the text found later tells which file was chosen.
        const std::string name = AddSlash(Dir(place)) + AppName + "_" + spec + ".lng";
        // Noted before the file is written, so the destructor also removes it if writing fails
        // halfway.
        if (place == "program")
            FProgramDirFiles.push_back(name);
        WriteFile(name, "Where \"" + place + " " + spec + "\"\r\n");
        return name;
    }

    // Where the language that was applied lies.
    static std::string Chosen() {
        // Keeps two outcomes apart: "nothing applied" means there is no current language, while
        // "built-in" means one is current but has no Where entry, as with the empty language.
        if (g_CurrentLanguageFile == nullptr)
            return "nothing applied";
        return g_CurrentLanguageFile->GetString("Where", "built-in");
    }

private:
    TEnvGuard FLang;
    TEnvGuard FOsDir{"OSDIR", Tree / "os"};
    // Two folders joined by a colon, so the order within the path can be tested as well.
    TEnvGuard FUlsPath{"ULSPATH", Uls1 + ":" + Uls2};
    std::vector<std::string> FProgramDirFiles;
    // Declared last, so it is destroyed first and the process leaves the tree before the tree is
    // deleted.
    std::optional<TCurrentDirGuard> FCurrentDir;
};

using LanguageSearch = LanguageRegistry;

TEST_F(LanguageSearch, TakesTheFirstPlaceInSearchOrder) {
    struct TPlaceCase {
        std::vector<std::string> Places;
        std::string Expected;
    };
    // Each row leaves out the place that won the row before, so the next one in the order has to
    // win. In the last row no file exists, and an empty language replaces the one from the
    // previous round.
    const std::vector<TPlaceCase> cases = {
        {{"os", "current", "uls1", "program"}, "os de"},
        {{"current", "uls1", "program"}, "current de"},
        {{"uls1", "uls2", "program"}, "uls1 de"},
        {{"uls2", "program"}, "uls2 de"},
        {{"program"}, "program de"},
        {{}, "built-in"},
    };
    for (const TPlaceCase& c : cases) {
        TSearchTree tree("de");
        for (const std::string& place : c.Places)
            tree.Place(place, "de");
        LoadDefaultLanguage(tree.AppName);
        EXPECT_EQ(TSearchTree::Chosen(), c.Expected);
    }
}

TEST_F(LanguageSearch, OsDirWithTrailingSlash) {
    TSearchTree tree("de");
    // Overrides the value set by the tree and is undone first, being declared later. The trailing
    // slash must not keep os/lang from being found.
    TEnvGuard osDir("OSDIR", tree.Tree / "os/");
    tree.Place("os", "de");
    EXPECT_TRUE(LoadAutoLanguage(tree.AppName, "de"));
    EXPECT_EQ(TSearchTree::Chosen(), "os de");
}

TEST_F(LanguageSearch, ChoosesTheFileThatLangNames) {
    struct TLangCase {
        std::optional<std::string> Lang;
        std::vector<std::string> Specs;
        std::string Expected;
    };
    // An unset or empty LANG means EN_US, then EN. Anything from a dot or an @ on is dropped, so
    // de_DE.UTF-8@euro asks for de_DE. If that file is missing, the part before the underscore is
    // tried: de_DE@euro finds de. C and POSIX give the built-in texts even if a file of that name
    // exists.
    const std::vector<TLangCase> cases = {
        {std::nullopt, {"EN_US", "EN"}, "current EN_US"},
        {std::nullopt, {"EN"}, "current EN"},
        {"", {"EN_US"}, "current EN_US"},
        {"de", {"de", "de_"}, "current de"},
        {"de", {"de_"}, "built-in"},
        {"de_DE", {"de_DE", "de"}, "current de_DE"},
        {"de_DE", {"de"}, "current de"},
        {"de_DE.UTF-8", {"de_DE", "de_DE.UTF-8"}, "current de_DE"},
        {"de_DE.UTF-8@euro", {"de_DE"}, "current de_DE"},
        {"de_DE@euro", {"de"}, "current de"},
        {"C", {"C"}, "built-in"},
        {"C.UTF-8", {"C"}, "built-in"},
        {"POSIX", {"POSIX"}, "built-in"},
    };
    for (const TLangCase& c : cases) {
        TSearchTree tree(c.Lang);
        // All files go into one place, so the name alone decides the result.
        for (const std::string& spec : c.Specs)
            tree.Place("current", spec);
        LoadDefaultLanguage(tree.AppName);
        EXPECT_EQ(TSearchTree::Chosen(), c.Expected) << "LANG " << c.Lang.value_or("unset");
    }
}

// Unlike the constructor of TLanguageFile, LoadDefaultLanguage does not pass the error on. It
// applies an empty language, and the callbacks still run, so forms get their built-in texts.
TEST_F(LanguageSearch, UnreadableFileGivesTheEmptyLanguage) {
    TSearchTree tree("de");
    const std::string name = tree.Place("current", "de");
    std::vector<std::string> log;
    TListener form("form", log);
    RegisterForLanguages(&form, &TListener::OnLanguageEvent);
    HFILE holder = 0;
    ULONG action = 0;
    ASSERT_EQ(DosOpen(name, &holder, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                      OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYREADWRITE),
              NO_ERROR);
    LoadDefaultLanguage(tree.AppName);
    // Closed before the assertions, since a failing ASSERT leaves the test at once and would keep
    // the file locked.
    DosClose(holder);
    ASSERT_NE(g_CurrentLanguageFile, nullptr);
    EXPECT_EQ(g_CurrentLanguageFile->ItemCount(), 0);
    EXPECT_EQ(log, std::vector<std::string>{"form apply"});
}

TEST_F(LanguageSearch, NextLanguageReplacesTheCurrentOne) {
    TSearchTree tree("de");
    tree.Place("current", "de");
    tree.Place("current", "fr");
    LoadDefaultLanguage(tree.AppName);
    EXPECT_EQ(TSearchTree::Chosen(), "current de");
    EXPECT_TRUE(LoadAutoLanguage(tree.AppName, "fr"));
    EXPECT_EQ(TSearchTree::Chosen(), "current fr");
    // With no file for it, LoadAutoLanguage returns false and the current one stays, whereas
    // LoadDefaultLanguage would switch to the empty language.
    EXPECT_FALSE(LoadAutoLanguage(tree.AppName, "it"));
    EXPECT_EQ(TSearchTree::Chosen(), "current fr");
}

} // namespace
