// Opening and saving documents through the main window: line ends, chunks, the large-file
// warning, errors, the replace prompt, the byte-exact round trip and dropped files.
#include "editor/MainFormUnit.h"

#include "EditorTestSupport.h"
#include "editor/LargeFileWarningFormUnit.h"
#include "editor/SaveQueryFormUnit.h"
#include "platform/gui/DragDrop.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TMenuItem.h"
#include "platform/os/DosFile.h"
#include "platform/os/SystemCalls.h"
#include "support/CustomMemo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/mount.h>

namespace fs = std::filesystem;

namespace {

// Refuses every file that the safe writer opens, as the system does for a folder the user
// may not write.
class TAccessDenied : public TSystemCalls {
public:
    // Installs this object as the system call hook for its lifetime. The destructor sets the hook
    // to null rather than to a previous one, so such guards must not be nested.
    TAccessDenied() { SetSystemCalls(this); }
    ~TAccessDenied() override { SetSystemCalls(nullptr); }
    // A copy's destructor would remove the hook while the first object still relies on it.
    TAccessDenied(const TAccessDenied&) = delete;
    TAccessDenied& operator=(const TAccessDenied&) = delete;

protected:
    // Opening fails with EACCES; for other calls 0 means no error is injected.
    int Fault(Call call) override { return call == Call::Open ? EACCES : 0; }
};

// Holds a file open the way another program does, denying others.
class THeldFile {
public:
    // The file must exist already, since the open action does not create one. EXPECT is used
    // because a fatal assertion cannot stand in a constructor.
    explicit THeldFile(const std::string& Name) {
        ULONG action = 0;
        EXPECT_EQ(DosOpen(Name, &FFile, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                          OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READONLY),
                  NO_ERROR);
    }
    // Closing the handle also ends the sharing denial, so the file can be read again once the
    // guard's block is left.
    ~THeldFile() { DosClose(FFile); }

private:
    HFILE FFile = 0;
};

// A small file system of its own on a folder, for as long as the guard lives.
class TMountedFolder {
public:
    // Mounting needs privileges that a test run often lacks, so a failure is kept for the test to
    // ask about instead of being reported here.
    explicit TMountedFolder(const std::string& Folder) : FFolder(Folder) {
        fs::create_directory(Folder);
        FMounted = mount("tmpfs", Folder.c_str(), "tmpfs", 0, "size=64k") == 0;
        // errno is saved at once because later library calls may overwrite it.
        FError = FMounted ? 0 : errno;
    }
    // MNT_DETACH takes the mount out of the tree even if something inside is still in use, so the
    // test's folder can be removed afterwards. Without a successful mount there is nothing to
    // undo.
    ~TMountedFolder() {
        if (FMounted)
            umount2(FFolder.c_str(), MNT_DETACH);
    }
    TMountedFolder(const TMountedFolder&) = delete;
    TMountedFolder& operator=(const TMountedFolder&) = delete;

    bool Mounted() const { return FMounted; }
    std::string Error() const { return std::strerror(FError); }
    // MS_REMOUNT changes the flags of the existing mount and keeps its files. The kernel refuses
    // this while a file in it is open for writing, so it also fails if the editor still holds one
    // that way.
    bool MakeReadOnly() const {
        return mount(nullptr, FFolder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::string FFolder;
    bool FMounted = false;
    int FError = 0;
};

// Each test starts with a running main form and an empty untitled document; Open puts given bytes
// on disk and loads them with error boxes turned on.
class OpenSaveTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Start();
    }

    std::string Text() const { return MainForm->Memo->Text(); }

    // Writes Bytes to a file of the test's folder and opens it as File > Open would.
    bool Open(const std::string& Name, const std::string& Bytes) {
        // Name may contain a subfolder, as in "mount/notes.txt", which has to exist before the
        // call.
        WriteText(Dir.File(Name), Bytes);
        return MainForm->OpenFile(Dir.File(Name), true);
    }
};

} // namespace

TEST_F(OpenSaveTest, OpenedFileBecomesTheDocument) {
    ASSERT_TRUE(Open("notes.txt", "one\r\ntwo\r\n"));
    const std::string name = Dir.File("notes.txt");
    // The control holds LF alone as its line end; the CR is put back when saving.
    EXPECT_EQ(Text(), "one\ntwo\n");
    EXPECT_EQ(MainForm->FFilename, name);
    EXPECT_EQ(MainForm->FLastDirectory, Dir.Path().string() + "/");
    EXPECT_EQ(MainForm->Caption(), "Text Editor-" + name);
    EXPECT_EQ(Panel(0), "Opened: " + name);
    // Panel 3 shows the document's state: empty for a named, unchanged and writable one, otherwise
    // "New", "Modified" or "Read-only".
    EXPECT_EQ(Panel(3), "");
    EXPECT_FALSE(MainForm->GetChanged());
    EXPECT_FALSE(MainForm->Memo->Undo()) << "nothing to undo after a load";
    EXPECT_FALSE(MainForm->FReadOnly);
}

TEST_F(OpenSaveTest, LineEndFormIsDetectedAndWrittenBack) {
    // The first LF, sought from byte 1 within the first 64 KiB, decides the form: after a CR it is
    // tfDOS, otherwise tfUnix, and with none found tfDOS. In "a\nb\r\n" the LF at index 1 follows
    // an 'a', so the file is tfUnix and the later CR stays in the text. With 65536 letters in
    // front, the LF at index 65536 is out of reach.
    const struct {
        const char* What;
        std::string Bytes;
        TTextFormat Format;
        std::string Text;
    } cases[] = {
        {"CR LF", "a\r\nb", tfDOS, "a\nb"},
        {"first LF decides", "a\nb\r\n", tfUnix, "a\nb\r\n"},
        {"byte 0 is not examined", "\nabc", tfDOS, "\nabc"},
        {"first LF beyond 64 KiB", std::string(65536, 'a') + "\nb\n", tfDOS,
         std::string(65536, 'a') + "\nb\n"},
        {"empty", "", tfDOS, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_TRUE(Open("in.txt", c.Bytes));
        EXPECT_EQ(MainForm->FTextFormat, c.Format);
        // Compared inside EXPECT_TRUE so that a failure does not print 64 KiB of text.
        EXPECT_TRUE(Text() == c.Text);
        EXPECT_EQ(MainForm->Caption(), "Text Editor-" + Dir.File("in.txt"));
    }
    ASSERT_TRUE(Open("unix.txt", "x\ny\n"));
    // Typing goes to the start of a freshly opened document, so the new line comes first in the
    // saved file.
    Type("new\n");
    ASSERT_TRUE(MainForm->SaveFile());
    EXPECT_EQ(ReadText(Dir.File("unix.txt")), "new\nx\ny\n");
    ASSERT_TRUE(Open("dos.txt", "x\r\ny\r\n"));
    Type("new\n");
    ASSERT_TRUE(MainForm->SaveFile());
    // The typed LF is written as CR LF too: the form found on loading applies to the whole file,
    // not just to the lines that came from it.
    EXPECT_EQ(ReadText(Dir.File("dos.txt")), "new\r\nx\r\ny\r\n");
}

TEST_F(OpenSaveTest, LineBreakAtTheFirstChunksEndIsNotSplit) {
    // The CR lands at index 65279 and the LF at 65280, so a chunk of 65280 bytes would end between
    // them. ImportChunkLength takes one byte more, 65281, to keep the pair together.
    std::string bytes(65279, 'a');
    bytes += "\r\nb\r\n";
    ASSERT_EQ(bytes[65279], '\r');
    ASSERT_EQ(bytes[65280], '\n');
    // Without wrapping, line numbers count line breaks and not the rows of a wrapped long line.
    MainForm->SetWrap(false);
    ASSERT_TRUE(Open("chunk.txt", bytes));
    EXPECT_EQ(ImportChunkLength(bytes.data(), bytes.data() + bytes.size()), 65281u);
    // 65279 letters plus LF, 'b' and LF, each pair having become one character.
    EXPECT_EQ(MainForm->Memo->QueryTextLength(), 65279 + 3);
    EXPECT_EQ(Text().find('\r'), std::string::npos);
    EXPECT_EQ(MainForm->Memo->LineFromChar(65279), 0);
    EXPECT_EQ(MainForm->Memo->LineFromChar(65280), 1) << "one line break, no split pair";
    EXPECT_EQ(MainForm->MemoToText(false).View(), bytes);
}

TEST_F(OpenSaveTest, LargeFileWarningFromOneByteOverAMillion) {
    ASSERT_TRUE(Open("exact.txt", std::string(1000000, 'x')));
    EXPECT_TRUE(Modal.Shown().empty()) << "exactly 1,000,000 bytes opens without asking";

    // One byte above the limit, which itself passes without a question.
    const std::string big = std::string(1000001, 'y');
    Modal.ThenResult(cmCancel);
    EXPECT_FALSE(Open("big.txt", big));
    ASSERT_EQ(Modal.Shown().size(), 1u);
    EXPECT_EQ(Modal.Shown()[0].ClassName, "TLargeFileWarningForm");
    EXPECT_EQ(Modal.Shown()[0].Caption, "Large File Warning");
    // The earlier document, exact.txt, is already gone at this point; declining does not bring it
    // back.
    EXPECT_EQ(MainForm->FFilename, "") << "declining leaves an empty untitled document";
    EXPECT_EQ(Text(), "");
    EXPECT_TRUE(MainForm->FWarnLargeFiles);

    Modal.ThenResult(cmOK);
    EXPECT_TRUE(Open("big.txt", big));
    EXPECT_EQ(MainForm->Memo->QueryTextLength(), 1000001);

    // The box takes effect whichever button closed the dialog.
    Modal.Then([](TComponent*) {
        // The answer runs while the dialog is open, the moment at which the box's initial state
        // can be seen and changed. It then cancels, so the setting must be taken over without OK.
        EXPECT_FALSE(LargeFileWarningForm->NotAgainCheckBox->Checked()) << "unticked each time";
        LargeFileWarningForm->NotAgainCheckBox->SetChecked(true);
        return cmCancel;
    });
    EXPECT_FALSE(Open("big.txt", big));
    EXPECT_FALSE(MainForm->FWarnLargeFiles);
    // Forgets the three dialogs recorded so far, so that the check below sees just the next open.
    Modal.Clear();
    EXPECT_TRUE(Open("big.txt", big));
    EXPECT_TRUE(Modal.Shown().empty());
}

TEST_F(OpenSaveTest, ReadOnlyFileOpensReadOnly) {
    WriteText(Dir.File("ro.txt"), "locked\n");
    // Without the owner's write permission the file must open for reading and switch the form, the
    // control and the menu item together.
    fs::permissions(Dir.File("ro.txt"), fs::perms::owner_read | fs::perms::group_read);
    ASSERT_TRUE(MainForm->OpenFile(Dir.File("ro.txt"), true));
    EXPECT_TRUE(MainForm->FReadOnly);
    EXPECT_TRUE(MainForm->Memo->ReadOnly());
    EXPECT_TRUE(MainForm->OptionsReadOnlyMI->Checked());
    EXPECT_EQ(Panel(3), "Read-only");
    MainForm->FileNewMIOnClick(MainForm->FileNewMI);
    EXPECT_FALSE(MainForm->FReadOnly) << "a new document is writable";
    EXPECT_FALSE(MainForm->Memo->ReadOnly());
}

TEST_F(OpenSaveTest, OpenErrorsShowTheirBoxesAndLeaveAnEmptyDocument) {
    ASSERT_TRUE(Open("first.txt", "text\n"));
    const std::string held = Dir.File("held.txt");
    WriteText(held, "held\n");
    {
        // The block ends the hold before the next open, so the two error cases do not mix.
        const THeldFile other(held);
        Modal.ThenResult(cmOK);
        EXPECT_FALSE(MainForm->OpenFile(held, true));
    }
    const std::string missing = Dir.File("missing.txt");
    Modal.ThenResult(cmOK);
    EXPECT_FALSE(MainForm->OpenFile(missing, true));
    // The count of two below covers this call as well: it fails like the one before but adds no
    // box.
    EXPECT_FALSE(MainForm->OpenFile(missing, false)) << "no box when not complaining";
    ASSERT_EQ(Modal.Shown().size(), 2u);
    EXPECT_EQ(Modal.Shown()[0].Caption, "Open File");
    EXPECT_EQ(Modal.Shown()[0].Text, "File in use by another program: " + held);
    EXPECT_EQ(Modal.Shown()[1].Text, "File does not exist: " + missing);
    // The document opened first does not survive a failed open; text and name are both reset.
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(MainForm->FFilename, "");
}

TEST_F(OpenSaveTest, OpenWithUnsavedChangesAsksFirst) {
    ASSERT_TRUE(Open("a.txt", "a\n"));
    Type("changed ");
    Modal.ThenResult(cmCancel);
    // The helper writes b.txt before the question appears, so the refusal comes from the answer
    // and not from a missing file.
    EXPECT_FALSE(Open("b.txt", "b\n"));
    EXPECT_EQ(Text(), "changed a\n");
    EXPECT_EQ(MainForm->FFilename, Dir.File("a.txt"));
    Modal.ThenResult(cmDiscard);
    EXPECT_TRUE(Open("b.txt", "b\n"));
    EXPECT_EQ(Text(), "b\n");
    // Discarding drops the edit in the window and leaves the old file as it was on disk.
    EXPECT_EQ(ReadText(Dir.File("a.txt")), "a\n");
}

TEST_F(OpenSaveTest, OpenCommandStartsInTheLastDirectory) {
    ASSERT_TRUE(Open("a.txt", "a\n"));
    WriteText(Dir.File("b.txt"), "b\n");
    Modal.ThenFile(Dir.File("b.txt"));
    MainForm->FileOpenMIOnClick(MainForm->FileOpenMI);
    ASSERT_EQ(Modal.Shown().size(), 1u);
    EXPECT_EQ(Modal.Shown()[0].Caption, "Open File");
    // The start mask is the last directory, kept with its trailing slash, followed by "*.*".
    EXPECT_EQ(Modal.Shown()[0].Text, Dir.Path().string() + "/*.*");
    EXPECT_EQ(Text(), "b\n");
    Modal.ThenResult(cmCancel);
    MainForm->FileOpenMIOnClick(MainForm->FileOpenMI);
    EXPECT_EQ(Text(), "b\n") << "a cancelled dialog changes nothing";
}

TEST_F(OpenSaveTest, UntitledSaveAsksForANameAndCancelChangesNothing) {
    Type("draft");
    // An untitled document shows "New" even after typing; "Modified" appears at the end of this
    // test, once the document has a name.
    EXPECT_EQ(Panel(3), "New");
    Modal.ThenResult(cmCancel);
    EXPECT_FALSE(MainForm->SaveFile());
    ASSERT_EQ(Modal.Shown().size(), 1u);
    EXPECT_EQ(Modal.Shown()[0].ClassName, "TSystemSaveDialog");
    EXPECT_EQ(Modal.Shown()[0].Caption, "Save File");
    EXPECT_EQ(Modal.Shown()[0].Text, "");
    EXPECT_TRUE(MainForm->GetChanged());

    const std::string name = Dir.File("draft.txt");
    Modal.ThenFile(name);
    EXPECT_TRUE(MainForm->SaveFile());
    EXPECT_EQ(ReadText(name), "draft");
    EXPECT_EQ(MainForm->FFilename, name);
    EXPECT_EQ(MainForm->Caption(), "Text Editor-" + name);
    EXPECT_EQ(Panel(0), "Saved: " + name);
    EXPECT_EQ(Panel(3), "");
    Type("more ");
    EXPECT_EQ(Panel(3), "Modified");
}

TEST_F(OpenSaveTest, SaveAsOverAnExistingFileAsksFirst) {
    const std::string target = Dir.File("target.txt");
    // Far longer than the five bytes saved over it, so an old tail left in place would show up in
    // the final comparison.
    WriteText(target, std::string(5000, 'o'));
    Type("short");
    // Answers are used in the order queued: first the file dialog, then the replace prompt.
    Modal.ThenFile(target);
    Modal.ThenResult(cmCancel);
    EXPECT_FALSE(MainForm->SaveFileAs());
    ASSERT_EQ(Modal.Shown().size(), 2u);
    EXPECT_EQ(Modal.Shown()[1].Caption, "Save File");
    EXPECT_EQ(Modal.Shown()[1].Text, "Are you sure you want to replace this file?\r\n" + target);
    EXPECT_EQ(ReadText(target), std::string(5000, 'o'));
    // Declining the replacement leaves the document untitled; the chosen name is taken over after
    // a successful save.
    EXPECT_EQ(MainForm->FFilename, "");

    Modal.ThenFile(target);
    Modal.ThenResult(cmOK);
    EXPECT_TRUE(MainForm->SaveFileAs());
    EXPECT_EQ(ReadText(target), "short") << "exactly the new length";
    EXPECT_EQ(MainForm->FFilename, target);
}

TEST_F(OpenSaveTest, RefusedSavesReportAndKeepTheDocument) {
    const std::string readOnly = Dir.File("readonly.txt");
    ASSERT_TRUE(Open("readonly.txt", "old\n"));
    // Protected after opening, so the document itself is editable and the obstacle is met on
    // saving.
    fs::permissions(readOnly, fs::perms::owner_read);
    Type("new ");
    Modal.ThenResult(cmOK);
    EXPECT_FALSE(MainForm->SaveFile());
    EXPECT_EQ(Modal.Shown().back().Caption, "Save File");
    EXPECT_EQ(Modal.Shown().back().Text, "Cannot save to read-only file: " + readOnly);
    EXPECT_TRUE(MainForm->GetChanged());
    EXPECT_EQ(MainForm->FFilename, readOnly);

    const std::string held = Dir.File("held.txt");
    WriteText(held, "old\n");
    // Three answers for one command: the chosen file, the consent to replace it, and the OK that
    // closes the error box.
    Modal.ThenFile(held);
    Modal.ThenResult(cmOK);
    Modal.ThenResult(cmOK);
    {
        const THeldFile other(held);
        EXPECT_FALSE(MainForm->SaveFileAs());
    }
    EXPECT_EQ(Modal.Shown().back().Text, "File in use by another program: " + held);
    // Read after the block, when the hold is released; inside it this read would be denied as
    // well.
    EXPECT_EQ(ReadText(held), "old\n");
    EXPECT_EQ(MainForm->FFilename, readOnly) << "a failed save as keeps the old name";
    EXPECT_EQ(Panel(3), "Modified");
}

TEST_F(OpenSaveTest, ReadOnlyMountGetsTheReadOnlyText) {
    const TMountedFolder folder(Dir.File("mount"));
    if (!folder.Mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << folder.Error();
    const std::string name = Dir.File("mount/notes.txt");
    // Opened while the mount is still writable, otherwise the document would be read-only and the
    // save would not be what is tested.
    ASSERT_TRUE(Open("mount/notes.txt", "old\n"));
    ASSERT_TRUE(folder.MakeReadOnly());
    Type("new ");
    Modal.ThenResult(cmOK);
    EXPECT_FALSE(MainForm->SaveFile());
    ASSERT_EQ(Modal.Shown().size(), 1u);
    EXPECT_EQ(Modal.Shown()[0].Text, "Cannot save to read-only file: " + name);
    // Reading still works on a read-only mount, so the old content can be checked in place.
    EXPECT_EQ(ReadText(name), "old\n");
    EXPECT_TRUE(MainForm->GetChanged());
}

TEST_F(OpenSaveTest, CopiesLeftByUnfinishedSavesAreNamedOnceAndGoWithTheNextSave) {
    const std::string told = "A save of this file did not finish. Its old text is kept in:\r\n";
    const std::string name = Dir.File("notes.txt");
    // A copy lies beside its file, named with a leading dot, the file's name, ".qxbackup." and six
    // characters.
    const std::string copy = Dir.File(".notes.txt.qxbackup.ABC123");
    WriteText(copy, "old text\n");
    // Queued before the open because the box naming the copy appears during it.
    Modal.ThenResult(cmOK);
    ASSERT_TRUE(Open("notes.txt", "half new"));
    ASSERT_EQ(Modal.Shown().size(), 1u);
    EXPECT_EQ(Modal.Shown()[0].Caption, "Open File");
    EXPECT_EQ(Modal.Shown()[0].Text, told + copy);
    Type("mended ");
    EXPECT_TRUE(MainForm->SaveFile());
    // Still one dialog: the save does not name again what the open already told.
    EXPECT_EQ(Modal.Shown().size(), 1u) << "each copy is named once";
    EXPECT_EQ(ReadText(name), "mended half new");
    EXPECT_FALSE(fs::exists(copy)) << "a good save ends the copy's use";

    const std::string other = Dir.File("other.txt");
    const std::string otherCopy = Dir.File(".other.txt.qxbackup.XYZ789");
    WriteText(other, "half");
    WriteText(otherCopy, "old other");
    // The answers serve the file dialog, the replace prompt and the box about the copy. This file
    // was never opened here, so its copy is first named while saving.
    Modal.ThenFile(other);
    Modal.ThenResult(cmOK);
    Modal.ThenResult(cmOK);
    EXPECT_TRUE(MainForm->SaveFileAs());
    EXPECT_EQ(Modal.Shown().back().Caption, "Save File");
    EXPECT_EQ(Modal.Shown().back().Text, told + otherCopy);
    EXPECT_EQ(ReadText(other), "mended half new");
    EXPECT_FALSE(fs::exists(otherCopy));
}

TEST_F(OpenSaveTest, APathAtTheLengthLimitSaves) {
    std::string folder = Dir.File("long");
    // PATH_MAX counts the closing NUL, so with 4096 a path has at most 4095 characters. The loop
    // adds 201 at a time and stops with the folder between 3864 and 4064 long.
    while (folder.size() < PATH_MAX - 1 - 1 - 30 - 200)
        folder += "/" + std::string(200, 'd');
    fs::create_directories(folder);
    // Fills the path up to exactly PATH_MAX - 1: folder, one slash and the rest. For a folder of
    // 3864 characters the name gets 230, for one of 4064 it gets 30.
    const std::string name = folder + "/" + std::string(PATH_MAX - 2 - folder.size(), 'n');
    // 255 bytes is the usual limit for a single name on Linux file systems, separate from that of
    // the whole path.
    ASSERT_LE(name.size() - folder.size() - 1, 255u);
    WriteText(name, "old\n");
    ASSERT_TRUE(MainForm->OpenFile(name, true));
    Type("new ");
    EXPECT_TRUE(MainForm->SaveFile());
    EXPECT_EQ(ReadText(name), "new old\n");
    EXPECT_TRUE(Modal.Shown().empty());
}

TEST_F(OpenSaveTest, AccessDeniedSaveNamesTheCause) {
    const std::string name = Dir.File("notes.txt");
    ASSERT_TRUE(Open("notes.txt", "old\n"));
    Type("new ");
    Modal.ThenResult(cmOK);
    {
        // The hook is in force just for the save, so opening the file before and reading it back
        // afterwards work normally.
        const TAccessDenied denied;
        EXPECT_FALSE(MainForm->SaveFile());
    }
    ASSERT_EQ(Modal.Shown().size(), 1u);
    // EACCES has a text of its own, apart from those for a read-only file and a file in use.
    EXPECT_EQ(Modal.Shown()[0].Text, "Access denied saving file: " + name);
    EXPECT_EQ(ReadText(name), "old\n");
    EXPECT_TRUE(MainForm->GetChanged());
}

TEST_F(OpenSaveTest, FullDiskKeepsTheOldFileAndReports) {
    const std::string name = Dir.File("notes.txt");
    ASSERT_TRUE(Open("notes.txt", "old text\n"));
    // Makes the new content much larger than the old nine bytes, so a partly written file could
    // not pass for the old one.
    Type(std::string(100000, 'n'));
    Modal.ThenResult(cmOK);
    {
        const TFullDisk fullDisk;
        EXPECT_FALSE(MainForm->SaveFile());
    }
    ASSERT_EQ(Modal.Shown().size(), 1u);
    // rfind with position 0 tests for a prefix; the system's reason follows the name and is looked
    // for separately.
    EXPECT_EQ(Modal.Shown()[0].Text.rfind("Error saving file: " + name + " ", 0), 0u);
    EXPECT_NE(Modal.Shown()[0].Text.find("No space left on device"), std::string::npos);
    EXPECT_EQ(ReadText(name), "old text\n");
    EXPECT_NE(Panel(0), "Saved: " + name);
    // The document stays changed, so the text that did not reach the disk is still treated as
    // unsaved.
    EXPECT_TRUE(MainForm->GetChanged());
}

// Open and save without edits through the window give the same bytes.
TEST_F(OpenSaveTest, RoundTripKeepsEveryByte) {
    // Each line has 16 bytes, the accented letter taking two, so the loop ends at 300,000 bytes
    // and 18,750 lines, which spans several import chunks.
    std::string large;
    while (large.size() < 300000)
        large += "line of text\xC3\xA9\r\n";
    std::string pairAtChunkEnd(65279, 'a');
    pairAtChunkEnd += "\r\nafter";
    // The three bytes of the character take indexes 65279 to 65281, so a cut at 65280 would leave
    // its first byte alone.
    std::string utf8AtChunkEnd(65279, 'a');
    utf8AtChunkEnd += "\xE2\x82\xAC\r\n";
    // The CR becomes the last byte of a save piece and the LF the first of the next.
    std::string pairAtPieceEnd(SavePieceSize - 1, 'a');
    pairAtPieceEnd += "\r\nb\r\n";
    // One letter fewer than above: CR and LF are now the piece's last two bytes and 'b' opens the
    // next piece.
    std::string lineEndAtPieceEnd(SavePieceSize - 2, 'a');
    lineEndAtPieceEnd += "\r\nb";
    // The NUL case gives its length of 7, because a string built from the literal alone would stop
    // at the first NUL. Other cases hold bytes that are not valid UTF-8 or mix line ends, which
    // must come back without being repaired.
    const struct {
        const char* What;
        std::string Bytes;
    } cases[] = {
        {"empty", ""},
        {"CR LF with final break", "one\r\ntwo\r\n"},
        {"CR LF without final break", "one\r\ntwo"},
        {"LF with final break", "one\ntwo\n"},
        {"LF without final break", "one\ntwo"},
        {"NUL bytes", std::string("a\0b\nc\0\n", 7)},
        {"invalid UTF-8", "\xFF\xFE\x80 x\n\xC3(\n\xE2\x82\n"},
        {"byte order mark", "\xEF\xBB\xBFhead\r\nbody\r\n"},
        {"lone CR in a LF file", "a\rb\nc\r\r\n"},
        {"tabs and blanks", "\tx  \t\r\n  \r\n"},
        {"many chunks", large},
        {"CR LF across the first chunk's end", pairAtChunkEnd},
        {"character across the first chunk's end", utf8AtChunkEnd},
        {"CR LF across a save piece's end", pairAtPieceEnd},
        {"line end closing a save piece", lineEndAtPieceEnd},
    };
    // No answer is queued in this test, so no warning may come up, whatever length SavePieceSize
    // gives the cases.
    MainForm->FWarnLargeFiles = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string name = Dir.File("round.txt");
        ASSERT_TRUE(Open("round.txt", c.Bytes));
        ASSERT_TRUE(MainForm->SaveFile());
        const std::string saved = ReadText(name);
        EXPECT_TRUE(saved == c.Bytes) << saved.size() << " bytes against " << c.Bytes.size();
        // Switching the wrap mode moves the text to a new control, so the second save checks that
        // the move loses nothing. The switch stays in place, so successive cases load under
        // alternating wrap modes.
        MainForm->SetWrap(!MainForm->FWrap);
        ASSERT_TRUE(MainForm->SaveFile());
        EXPECT_TRUE(ReadText(name) == c.Bytes) << "after the text moved to a new control";
    }
}

TEST_F(OpenSaveTest, FilesDroppedFromOutsideOpen) {
    WriteText(Dir.File("dropped.txt"), "dropped\n");
    // An object from outside carries the folder and the file name separately; the form joins them
    // to a full path.
    TExternalDragDropObject file(Dir.Path().string(), "dropped.txt");
    TDragDropObject inside;
    bool accept = false;
    MainForm->MemoOnDragOver(MainForm->Memo, &inside, 0, 0, dsDragMove, accept);
    EXPECT_FALSE(accept) << "something dragged inside the program is refused";
    MainForm->MemoOnDragOver(MainForm->Memo, &file, 0, 0, dsDragMove, accept);
    EXPECT_TRUE(accept);

    MainForm->MemoOnDragDrop(MainForm->Memo, &inside, 0, 0);
    ProcessMessages();
    EXPECT_EQ(Text(), "");
    // Goes through the control's event and not straight to the form's method, so it also proves
    // that the two are connected.
    MainForm->Memo->OnDragDrop(MainForm->Memo, &file, 0, 0);
    EXPECT_EQ(Text(), "") << "the open waits until the drop is over";
    // The drop just stores the name; the file is opened when the message queue is next processed.
    EXPECT_EQ(g_DroppedFileName, Dir.File("dropped.txt"));
    ProcessMessages();
    EXPECT_EQ(Text(), "dropped\n");
    EXPECT_EQ(MainForm->FFilename, Dir.File("dropped.txt"));

    TExternalDragDropObject gone(Dir.Path().string(), "gone.txt");
    MainForm->MemoOnDragDrop(MainForm->Memo, &gone, 0, 0);
    // Queuing the answer after the drop is early enough, since the error box appears during
    // ProcessMessages.
    Modal.ThenResult(cmOK);
    ProcessMessages();
    ASSERT_EQ(Modal.Shown().size(), 1u);
    EXPECT_EQ(Modal.Shown()[0].Text, "File does not exist: " + Dir.File("gone.txt"));
}
