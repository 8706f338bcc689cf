// The main form's start-up, command line, close sequence and settings through the window.
#include "editor/MainFormUnit.h"

#include "EditorTestSupport.h"
#include "editor/AutoSaveFormUnit.h"
#include "editor/ColorsFormUnit.h"
#include "editor/FindFormUnit.h"
#include "editor/LargeFileWarningFormUnit.h"
#include "editor/ProductInformationFormUnit.h"
#include "editor/ProgramStart.h"
#include "editor/ReplaceFormUnit.h"
#include "editor/SaveQueryFormUnit.h"
#include "platform/core/ParamStr.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TMenuItem.h"
#include "platform/os/TAsciiIniFile.h"
#include "support/CustomMemo.h"
#include "support/QVKLanguageUnit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The position of Owner's first callback in the language registry, -1 when it has none.
int CallbackIndex(const TObject* Owner) {
    // The index stands for the order of registration, which lets the Run test below compare two
    // forms' positions to tell which was made first.
    for (std::size_t i = 0; i < g_LanguageCallbacks.size(); ++i) {
        if (g_LanguageCallbacks[i]->Owner() == Owner)
            return static_cast<int>(i);
    }
    // A missing owner sorts below every real index, so a form that never registered breaks the
    // rising order checked in the Run test.
    return -1;
}

std::string Text() {
    return MainForm->Memo->Text();
}

} // namespace

TEST_F(EditorTest, StartsWithAnEmptyUntitledDocument) {
    // No qx.ini is written beforehand, so the menu marks and panels checked here come from the
    // default settings.
    Start();
    EXPECT_EQ(MainForm->Caption(), "Text Editor-(Untitled)");
    ASSERT_NE(MainForm->Memo, nullptr);
    EXPECT_EQ(Text(), "");
    EXPECT_FALSE(MainForm->Memo->StoreLines());
    EXPECT_EQ(Panel(0), "New file");
    EXPECT_EQ(Panel(1), "INS");
    EXPECT_EQ(Panel(2), "") << "word wrap is on by default";
    EXPECT_EQ(Panel(3), "");
    EXPECT_TRUE(MainForm->OptionsWrapMI->Checked());
    // The two F3 items show one setting from opposite sides: ExitOnF3 is on by default, so the
    // exit item is marked and the find-again item is not. CloseWithoutChangesWritesEverySetting
    // checks the reverse.
    EXPECT_TRUE(MainForm->OptionsF3ExitMI->Checked());
    EXPECT_FALSE(MainForm->OptionsF3FindAgainMI->Checked());
    // Focus is demanded only when the memo has a window handle; without one the second half makes
    // the check pass.
    EXPECT_TRUE(MainForm->Memo->Focused() || !MainForm->Memo->HandleAllocated());
    for (TMenuItem* help :
         {MainForm->HelpContentsMI, MainForm->HelpKeysMI, MainForm->HelpProductInformationMI}) {
        EXPECT_TRUE(help->Enabled()) << help->Name();
        EXPECT_TRUE(help->OnClick) << help->Name();
    }
    EXPECT_TRUE(MainForm->FilePrintMI->Enabled());
    EXPECT_TRUE(MainForm->FilePrintMI->OnClick);
}

// The real Run: the main form made first, the other forms after it in the table's order,
// each with the language current at once; the usage box ends start-up.
TEST_F(EditorTest, RunCreatesTheFormsInOrderWithTheCurrentLanguage) {
    // The file name joins the program name passed to SetParams with the LANG value, and ULSPATH
    // names its folder. Each line carries its form's prefix, so one file serves several forms.
    WriteText(Dir.File("qx_xx.lng"), "MainForm.AppTitle \"Editor\"\n"
                                     "MainForm.Usage \"Aufruf\"\n"
                                     "AutosaveForm.ErrorTitle \"Fehler\"\n"
                                     "SaveQueryForm.SaveButton.Caption \"~Sichern\"\n"
                                     "LargeFileWarningForm.Caption \"Grosse Datei\"\n"
                                     "FindForm.OKButton.Caption \"~Suchen\"\n"
                                     "ReplaceForm.Caption \"Ersetzen\"\n");
    const TEnvGuard lang("LANG", "xx");
    const TEnvGuard path("ULSPATH", Dir.Path().c_str());
    SetParams({"qx", "/h"});
    RegisterAutomaticForms();
    // The main form is made by hand before Run so that the state in between can be seen: its own
    // texts are already translated while SaveQueryForm is still null.
    App->CreateForm(MainForm);
    EXPECT_EQ(SaveQueryForm, nullptr) << "the other forms come with Run";
    EXPECT_EQ(MainForm->AppTitle, "Editor");
    std::vector<int> order;
    // This runs while the usage box is up, inside App->Run, when all the forms have to exist. The
    // positions go into a variable outside the lambda because they are compared only after Run has
    // returned.
    Modal.Then([&](TComponent*) {
        order = {CallbackIndex(MainForm),      CallbackIndex(FindForm),
                 CallbackIndex(ColorsForm),    CallbackIndex(AutosaveForm),
                 CallbackIndex(SaveQueryForm), CallbackIndex(LargeFileWarningForm),
                 CallbackIndex(ReplaceForm),   CallbackIndex(ProductInformationForm)};
        EXPECT_EQ(AutosaveForm->ErrorTitle, "Fehler");
        EXPECT_EQ(SaveQueryForm->SaveButton->Caption(), "~Sichern");
        EXPECT_EQ(LargeFileWarningForm->Caption(), "Grosse Datei");
        EXPECT_EQ(FindForm->OKButton->Caption(), "~Suchen");
        EXPECT_EQ(ReplaceForm->Caption(), "Ersetzen");
        // Closing the main form from within the box lets App->Run come to an end once the box is
        // answered.
        MainForm->Close();
        return cmOK;
    });
    App->Run();
    ASSERT_EQ(Modal.Shown().size(), 1u);
    EXPECT_EQ(Modal.Shown()[0].Caption, "Aufruf");
    // The language file translates only the box's title, so the body keeps its default English
    // lines, joined with \r\n.
    EXPECT_EQ(Modal.Shown()[0].Text, "Usage: qx [/read | --read] [<filename>]\r\n  /read, --read: "
                                     "set read-only\r\n\r\nDisplays or edits text files");
    // An empty vector here would mean that the callback never ran; the assertion also guards the
    // indexing below.
    ASSERT_EQ(order.size(), 8u);
    EXPECT_GE(order[0], 0);
    // Each position must be strictly greater than the one before. With order[0] at least 0, a
    // later form with -1 fails against its predecessor.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1], order[i]) << i;
    EXPECT_TRUE(fs::exists(Dir.File("qx.ini"))) << "closing writes the settings";
}

TEST_F(EditorTest, CommandLineTable) {
    const std::string notes = Dir.File("notes.txt");
    const std::string other = Dir.File("other.txt");
    const std::string missing = Dir.File("missing.txt");
    // On disk the lines end in \r\n, while the table expects the memo to give plain \n.
    WriteText(notes, "notes\r\n");
    WriteText(other, "other\r\n");
    // Args leaves out the program name. Title and Text are what the window shows after start-up,
    // and Usage tells whether the usage box must appear.
    struct TCase {
        std::vector<std::string> Args;
        std::string Title;
        std::string Text;
        bool ReadOnly;
        bool Usage;
    };
    // A second file name brings up the usage box, yet the first file is still opened. "/READ"
    // alone leaves the untitled document writable, although ParseCommandLine reports ReadOnly for
    // it; with a name the switch holds even when that file does not exist.
    const TCase cases[] = {
        {{"/read", notes}, "Text Editor-" + notes, "notes\n", true, false},
        {{notes, other}, "Text Editor-" + notes, "notes\n", false, true},
        {{"/h"}, "Text Editor-(Untitled)", "", false, true},
        {{"/READ"}, "Text Editor-(Untitled)", "", false, false},
        {{missing}, "Text Editor-" + missing, "", false, false},
        {{"/read", missing}, "Text Editor-" + missing, "", true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Args));
        // The answer is queued before Start because the usage box opens during start-up.
        if (c.Usage)
            Modal.ThenResult(cmOK);
        Start(c.Args);
        EXPECT_EQ(MainForm->Caption(), c.Title);
        EXPECT_EQ(Text(), c.Text);
        EXPECT_EQ(MainForm->FReadOnly, c.ReadOnly);
        EXPECT_EQ(MainForm->OptionsReadOnlyMI->Checked(), c.ReadOnly);
        EXPECT_EQ(Modal.Shown().size(), c.Usage ? 1u : 0u) << "usage box";
        EXPECT_TRUE(Modal.Done());
        // The record of shown boxes is emptied so that the next row's count of 0 or 1 covers that
        // row alone.
        Modal.Clear();
        // Start runs once per row, so the forms of this row have to go before the next row makes
        // its own.
        delete MainForm;
        delete SaveQueryForm;
        delete LargeFileWarningForm;
    }
}

TEST_F(EditorTest, RelativeNameFromTheCommandLineBecomesAFullName) {
    WriteText(Dir.File("notes.txt"), "notes\n");
    const fs::path before = fs::current_path();
    // The current directory belongs to the whole process, so it is changed only around Start. The
    // checks run after it is restored, which means the full name must have been worked out during
    // start-up.
    fs::current_path(Dir.Path());
    Start({"./notes.txt"});
    fs::current_path(before);
    EXPECT_EQ(MainForm->FFilename, Dir.File("notes.txt"));
    // The remembered directory ends in a slash, the same form in which the settings store it.
    EXPECT_EQ(MainForm->FLastDirectory, Dir.Path().string() + "/");
    EXPECT_EQ(MainForm->Memo->Text(), "notes\n");
}

TEST_F(EditorTest, MissingFileFromTheCommandLineIsCreatedByTheFirstSave) {
    const std::string name = Dir.File("new.txt");
    Start({name});
    EXPECT_TRUE(Modal.Shown().empty()) << "no box for a missing file";
    Type("first line\n");
    EXPECT_EQ(Panel(3), "Modified");
    EXPECT_TRUE(MainForm->SaveFile());
    // The typed \n reaches the disk as \r\n in a newly created file.
    EXPECT_EQ(ReadText(name), "first line\r\n");
    EXPECT_EQ(Panel(0), "Saved: " + name);
}

TEST_F(EditorTest, DeclinedLargeFileFromTheCommandLineLeavesAnUntitledDocument) {
    const std::string name = Dir.File("large.txt");
    // With the default settings the large file warning is on, and 1,000,001 bytes are enough to
    // raise it.
    WriteText(name, std::string(1000001, 'x'));
    Modal.ThenResult(cmCancel);
    Start({name});
    ASSERT_EQ(Modal.Shown().size(), 1u);
    EXPECT_EQ(Modal.Shown()[0].ClassName, "TLargeFileWarningForm");
    // The name is dropped together with the text. If it stayed, a save would put the empty
    // document over the large file.
    EXPECT_EQ(MainForm->FFilename, "");
    EXPECT_EQ(MainForm->Caption(), "Text Editor-(Untitled)");
    EXPECT_EQ(Text(), "");
}

// Closing with changes: Cancel, and Save with a failing save, keep the program running with
// the text and its changed flag; Discard closes.
TEST_F(EditorTest, CloseSequenceKeepsTheTextUnlessDiscarded) {
    const std::string name = Dir.File("notes.txt");
    WriteText(name, "old\r\n");
    Start({name});
    // The text goes in at the start of the document, which gives "typed old" in the checks below.
    Type("typed ");

    Modal.ThenResult(cmCancel);
    MainForm->Close();
    EXPECT_FALSE(App->Terminated());
    EXPECT_EQ(Text(), "typed old\n");
    EXPECT_TRUE(MainForm->GetChanged());
    // A cancelled close stops before the settings are written, so no qx.ini exists yet.
    EXPECT_FALSE(fs::exists(Dir.File("qx.ini")));

    // Taking away the write permission makes the save fail; the read permission stays, so the
    // file's content can still be compared.
    fs::permissions(name, fs::perms::owner_read);
    // Answers are used in the order they are queued: Save goes to the query and OK to the error
    // box that follows the refused save.
    Modal.ThenResult(cmSave);
    Modal.ThenResult(cmOK);
    MainForm->FileExitMIOnClick(MainForm->FileExitMI);
    EXPECT_FALSE(App->Terminated());
    // The count includes the cancelled query from the first close at index 0, so indexes 1 and 2
    // belong to this attempt.
    ASSERT_EQ(Modal.Shown().size(), 3u);
    EXPECT_EQ(Modal.Shown()[1].ClassName, "TSaveQueryForm");
    EXPECT_EQ(Modal.Shown()[2].Caption, "Save File");
    EXPECT_EQ(Modal.Shown()[2].Text, "Cannot save to read-only file: " + name);
    EXPECT_EQ(Text(), "typed old\n");
    EXPECT_TRUE(MainForm->GetChanged());
    EXPECT_EQ(ReadText(name), "old\r\n");

    // The file is still read-only here, so this close can succeed only because Discard does not
    // try to save.
    Modal.ThenResult(cmDiscard);
    MainForm->Close();
    EXPECT_TRUE(App->Terminated());
    EXPECT_EQ(Text(), "") << "the empty document is in place";
    EXPECT_EQ(ReadText(name), "old\r\n");
    EXPECT_TRUE(fs::exists(Dir.File("qx.ini")));
}

TEST_F(EditorTest, CloseWithSaveWritesTheFileThenCloses) {
    const std::string name = Dir.File("notes.txt");
    WriteText(name, "old\n");
    Start({name});
    Type("new ");
    Modal.ThenResult(cmSave);
    MainForm->Close();
    EXPECT_TRUE(App->Terminated());
    // The file was opened with a bare \n and is written back with one, unlike the new file in the
    // missing-file test, which gets \r\n.
    EXPECT_EQ(ReadText(name), "new old\n");
}

// Closing without changes still starts an empty document before the settings are written;
// they hold the last control's colours, the editor font and every key.
TEST_F(EditorTest, CloseWithoutChangesWritesEverySetting) {
    // Bold, ConfirmReplace, FindFromTop and ModalFindReplace are obsolete keys planted here to be
    // removed by the write. ExitOnF3 and WordWrap are set against their defaults to show that the
    // file was read.
    WriteText(Dir.File("qx.ini"), "[Font]\nBold=1\n[General]\nConfirmReplace=1\nFindFromTop=0\n"
                                  "ModalFindReplace=1\nExitOnF3=False\nWordWrap=False\n");
    const std::string name = Dir.File("notes.txt");
    WriteText(name, "text\n");
    Start({name});
    EXPECT_FALSE(MainForm->OptionsF3ExitMI->Checked());
    EXPECT_TRUE(MainForm->OptionsF3FindAgainMI->Checked());
    EXPECT_FALSE(MainForm->OptionsWrapMI->Checked());
    // The colours are set on the control and not in the form's fields, so finding them in the file
    // proves that closing reads them from the memo.
    MainForm->Memo->SetPenColor(0x00112233);
    MainForm->Memo->SetColor(0x00445566);
    MainForm->Close();
    EXPECT_TRUE(App->Terminated());
    EXPECT_EQ(Text(), "");
    TAsciiIniFile ini(Dir.File("qx.ini"));
    EXPECT_EQ(ini.ReadInteger("Color", "Foreground", 0), 0x00112233);
    EXPECT_EQ(ini.ReadInteger("Color", "Background", 0), 0x00445566);
    EXPECT_EQ(ini.ReadString("Font", "Face", ""), MainForm->FMemoFont->Name());
    EXPECT_EQ(ini.ReadInteger("Font", "Size", 0), MainForm->FMemoFont->PointSize());
    EXPECT_EQ(ini.ReadString("General", "LastDirectory", ""), Dir.Path().string() + "/");
    // The fallback is the opposite of the expected value, so a missing key would fail the check
    // instead of passing unnoticed.
    EXPECT_FALSE(ini.ReadBool("General", "WordWrap", true));
    EXPECT_FALSE(ini.ReadBool("General", "ExitOnF3", true));
    for (const char* key : {"X", "Y", "Width", "Height", "Maximised"})
        EXPECT_NE(ini.ReadString("MainForm", key, "none"), "none") << key;
    // FindText and ReplaceText are empty in this run. They still have to be written as keys,
    // because only an absent key yields the fallback "none".
    for (const char* key :
         {"FindCaseSensitive", "FindText", "ReplaceText", "PrintHeader", "WarnLargeFiles"})
        EXPECT_NE(ini.ReadString("General", key, "none"), "none") << key;
    for (const char* key : {"Type", "Minutes", "Changes", "RequireManualSave"})
        EXPECT_NE(ini.ReadString("AutoSave", key, "none"), "none") << key;
    // Here the fallback is the wanted result: "gone" comes back only when the key is no longer in
    // the file.
    EXPECT_EQ(ini.ReadString("Font", "Bold", "gone"), "gone");
    for (const char* key : {"ConfirmReplace", "FindFromTop", "ModalFindReplace"})
        EXPECT_EQ(ini.ReadString("General", key, "gone"), "gone") << key;
}

TEST_F(EditorTest, WindowPlacementComesBackAtTheNextStart) {
    WriteText(Dir.File("qx.ini"), "[MainForm]\nX=40\nY=50\nWidth=500\nHeight=400\n"
                                  "Maximised=False\n");
    Start();
    EXPECT_EQ(MainForm->Left(), 40);
    // The stored Y is the position of the window's bottom edge, not of its top.
    EXPECT_EQ(MainForm->Bottom(), 50);
    EXPECT_EQ(MainForm->Width(), 500);
    EXPECT_EQ(MainForm->Height(), 400);
}
