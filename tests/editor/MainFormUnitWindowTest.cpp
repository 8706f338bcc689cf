// The main window between opening and saving: status panels, title, layout, word wrap,
// read-only mode, keys, edit commands, hints and the translation command.
#include "editor/MainFormUnit.h"

#include "EditorTestSupport.h"
#include "editor/QuietChanges.h"
#include "editor/SaveQueryFormUnit.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TMenuItem.h"
#include "platform/gui/TStatusBar.h"
#include "support/CustomMemo.h"
#include "support/QVKDialogs.h"
#include "support/QVKLanguageUnit.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A key code joins flags with either a virtual key (kbVK) or a character (kbChar); the letter
// combined with kbCtrl is the lower-case one.
constexpr TKeyCode KeyF2 = kbVK | VK_F2;
constexpr TKeyCode KeyF3 = kbVK | VK_F3;
constexpr TKeyCode KeyCtrlZ = kbChar | kbCtrl | 'z';

// Every test begins with the program started and an empty, untitled document. The helpers reach
// the memo through MainForm each time instead of keeping a pointer, because switching word wrap
// can put a new control in its place.
class WindowTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Start();
    }

    std::string Text() const { return MainForm->Memo->Text(); }

    // Calls the form's key handler directly, without the control's own key handling. The handler
    // gets a copy of the code, so a change to it shows in the comparison; an unchanged code means
    // the key is passed on. ProcessMessages then runs what the handler posted, before the test
    // looks at the result.
    void Scan(TKeyCode Code) {
        TKeyCode code = Code;
        MainForm->Memo->OnScan(MainForm->Memo, code);
        EXPECT_EQ(code, Code) << "the control goes on to handle the key";
        ProcessMessages();
    }

    // A document of Lines without word wrap, the cursor at Ipt.
    void Document(const std::string& Lines, IPT Ipt) {
        // Wrapping goes off before anything else: the position panel stays empty while it is on.
        MainForm->SetWrap(false);
        Type(Lines);
        MainForm->Memo->SetSel(Ipt, Ipt);
        // The new position is only posted here, so the panel is not up to date until the messages
        // are processed.
        MainForm->PostUpdatePosition();
        ProcessMessages();
    }
};

} // namespace

TEST_F(WindowTest, PositionPanelShowsLineAndColumnInCharacters) {
    const struct {
        const char* What;
        std::string Text;
        IPT Cursor;
        const char* Panel;
    } cases[] = {
        {"start of the text", "", 0, "1: 1"},
        {"after ten characters", "0123456789\nnext", 10, "1: 11"},
        {"second line", "0123456789\nnext", 13, "2: 3"},
        {"characters, not bytes", "\xC3\xA4\xC3\xB6\xE2\x82\xAC|", 7, "1: 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // CloseFile asks about the text left by the previous case. Where nothing is asked, the
        // answer stays in the queue, and Clear drops it so that it cannot serve a later dialog.
        Modal.ThenResult(cmDiscard);
        MainForm->CloseFile();
        Modal.Clear();
        Document(c.Text, c.Cursor);
        EXPECT_EQ(Panel(2), c.Panel);
    }
    MainForm->SetWrap(true);
    EXPECT_EQ(Panel(2), "") << "no position while wrapping";
}

// Read-only comes before the other states but does not erase them: New is back as soon as the mode
// ends. A changed document shows New while it has no file name and Modified once it has one; an
// unchanged one shows nothing.
TEST_F(WindowTest, StatusPanelShowsReadOnlyModifiedOrNew) {
    EXPECT_EQ(Panel(3), "");
    Type("x");
    EXPECT_EQ(Panel(3), "New");
    EXPECT_EQ(Panel(0), "") << "a change clears the message";
    MainForm->SetReadOnly(true);
    EXPECT_EQ(Panel(3), "Read-only");
    MainForm->SetReadOnly(false);
    EXPECT_EQ(Panel(3), "New");
    // The document has no name yet, so SaveFile asks for one and needs this answer ready.
    Modal.ThenFile(Dir.File("named.txt"));
    ASSERT_TRUE(MainForm->SaveFile());
    EXPECT_EQ(Panel(3), "");
    Type("y");
    EXPECT_EQ(Panel(3), "Modified");
}

TEST_F(WindowTest, ModePanelFollowsTheInsertMode) {
    // The mode changes here without the form taking part, so its activation handler is called by
    // hand to refresh the panel.
    Screen->SetInsertMode(false);
    MainForm->MainFormOnActivate(MainForm);
    EXPECT_EQ(Panel(1), "OVR");
    Screen->SetInsertMode(true);
    // A cursor key leaves the mode alone; it shows that the handler reads the mode again on any
    // such key, not just on Insert.
    Scan(kbVK | VK_RIGHT);
    EXPECT_EQ(Panel(1), "INS");
    // The Insert key switches the mode after the control has reported it.
    PressKey(MainForm->Memo, kbVK | VK_INSERT);
    // When the key is reported the old mode still holds, so the panel can be right only after the
    // pending messages have run.
    ProcessMessages();
    EXPECT_FALSE(Screen->InsertMode());
    EXPECT_EQ(Panel(1), "OVR");
    PressKey(MainForm->Memo, kbVK | VK_INSERT);
    ProcessMessages();
    EXPECT_EQ(Panel(1), "INS");
}

// Their owner keeps the dialogs above the main window and with it when it is minimised.
TEST_F(WindowTest, ModalDialogsOfTheMainWindowAreOwnedByItAndMessageBoxesByNone) {
    std::vector<std::string> owned;
    // Notes the class of the dialog shown and whether the main form is its owner frame, then
    // cancels, so that each command ends without doing its work.
    const auto owner = [&](TComponent* Shown) {
        const auto* form = dynamic_cast<TForm*>(Shown);
        owned.push_back(Shown->ClassName() + (form != nullptr && form->OwnerFrame() == MainForm
                                                  ? " by the main form"
                                                  : " by none"));
        return cmCancel;
    };
    // The step is queued before the command because the command does not return until its dialog
    // has closed.
    Modal.Then(owner);
    MainForm->FileAutosaveMIOnClick(nullptr);
    WriteText(Dir.File("big.txt"), std::string(1000001, 'y'));
    Modal.Then(owner);
    MainForm->OpenFile(Dir.File("big.txt"), true);
    // Without a change, the New command would have nothing to ask about and the save query would
    // not appear.
    Type("changed");
    Modal.Then(owner);
    MainForm->FileNewMIOnClick(nullptr);
    Modal.Then(owner);
    MainForm->OptionsColorsMIOnClick(nullptr);
    Modal.Then(owner);
    MainForm->OptionsFontMIOnClick(nullptr);
    Modal.Then(owner);
    DoMessageDlg("Title", "Text");
    EXPECT_EQ(owned, (std::vector<std::string>{
                         "TAutosaveForm by the main form", "TLargeFileWarningForm by the main form",
                         "TSaveQueryForm by the main form", "TColorsForm by the main form",
                         "TCustomFontDialog by the main form", "TMessageForm by none"}));
}

TEST_F(WindowTest, TitleNamesTheDocument) {
    EXPECT_EQ(MainForm->Caption(), "Text Editor-(Untitled)");
    // The fields are set directly, which leaves the title as it was until UpdateCaption joins the
    // program title, a hyphen and the file name. An empty name gives the untitled form checked
    // above.
    MainForm->FFilename = "/x/y.txt";
    MainForm->AppTitle = "Editor";
    MainForm->UpdateCaption();
    EXPECT_EQ(MainForm->Caption(), "Editor-/x/y.txt");
}

TEST_F(WindowTest, LayoutFillsTheClientAreaAboveTheStatusBar) {
    MainForm->SetClientWidth(200);
    MainForm->SetClientHeight(150);
    MainForm->MainFormOnResize(MainForm);
    TStatusBar* bar = MainForm->StatusBar;
    EXPECT_EQ(bar->Height(), MainForm->Canvas().TextHeight("S") + 4);
    EXPECT_EQ(MainForm->Memo->Left(), 0);
    // Vertical positions count upwards from the bottom edge, so the memo's bottom lies two units
    // above the bar. With a bar 20 high, the memo would start at 22 and be 150 - 20 - 2 = 128
    // high, ending exactly at the top of the client area.
    EXPECT_EQ(MainForm->Memo->Bottom(), bar->Height() + 2);
    EXPECT_EQ(MainForm->Memo->Width(), 200);
    EXPECT_EQ(MainForm->Memo->Height(), 150 - bar->Height() - 2);
    // The first panel takes what the other three leave over; each of those costs its own width
    // plus one spacing.
    int others = 0;
    for (int i = 1; i < 4; ++i)
        others += bar->Panels().Items(i)->Width() + bar->Spacing();
    EXPECT_EQ(bar->Panels().Items(0)->Width(), 200 - others);
}

// The fixed panels hold their longest texts whole in the bar's font; what still does not fit
// is drawn with an ellipsis.
TEST_F(WindowTest, StatusPanelsHoldTheirLongestTexts) {
    TStatusBar* bar = MainForm->StatusBar;
    // The index in this array is the panel number. Entry 0 is empty because the message panel has
    // no fixed width, and the loop starts at 1.
    const std::vector<std::string> texts[] = {
        {},
        {MainForm->InsertStatus, MainForm->OverwriteStatus},
        {"10000000: 1", "31313: 1"},
        {MainForm->ReadOnlyStatus, MainForm->ModifiedStatus, MainForm->NewStatus}};
    for (int i = 1; i < 4; ++i) {
        const int width = bar->Panels().Items(i)->Width();
        for (const std::string& text : texts[i])
            EXPECT_GE(width, bar->PanelWidthFor(text)) << text;
    }
    // The bitmap is there only for its canvas, which measures text in the bar's font; its size
    // does not matter.
    TBitmap bitmap(1, 1);
    bitmap.Canvas().SetFont(bar->Font());
    const std::string message(300, 'm');
    const std::string elided = bitmap.Canvas().ElidedText(message, 100);
    EXPECT_LE(bitmap.Canvas().TextWidth(elided), 100);
    // The ellipsis is one character but three bytes in UTF-8, hence the last three bytes of the
    // string.
    EXPECT_EQ(elided.substr(elided.size() - 3), "\u2026");
    EXPECT_EQ(bitmap.Canvas().ElidedText("short", 1000), "short");
}

TEST_F(WindowTest, WrapKeepsTheSelectionAndTheChangedFlag) {
    Document("one two three\nfour five", 0);
    // The anchor (16) lies after the cursor (4), a selection made backwards. Comparing just its
    // two ends would miss a switch that turned it round.
    MainForm->Memo->SetSel(16, 4);
    // The tag marks this one control: a replacement starts with 0, so the tag tells whether
    // SetWrap built a new memo or kept the old one.
    MainForm->Memo->SetTag(1);
    MainForm->SetWrap(true);
    EXPECT_EQ(MainForm->Memo->Tag(), 0) << "the text moved to a new control";
    EXPECT_TRUE(MainForm->Memo->WordWrap());
    EXPECT_EQ(MainForm->Memo->QuerySel(MLFQS_ANCHORSEL), 16);
    EXPECT_EQ(MainForm->Memo->QuerySel(MLFQS_CURSORSEL), 4);
    EXPECT_TRUE(MainForm->GetChanged());
    EXPECT_EQ(Panel(3), "New");
    EXPECT_TRUE(MainForm->OptionsWrapMI->Checked());
    // Wrapping is a matter of display and must add no line breaks to the text.
    EXPECT_EQ(Text(), "one two three\nfour five");

    MainForm->OptionsWrapMIOnClick(MainForm->OptionsWrapMI);
    EXPECT_FALSE(MainForm->FWrap);
    EXPECT_FALSE(MainForm->OptionsWrapMI->Checked());
    // The cursor is still at offset 4 of the first line, which is column 5.
    EXPECT_EQ(Panel(2), "1: 5") << "the position shows at once";

    // Filling the new control is itself an insertion. If it stayed in the undo history, one undo
    // would empty the document.
    EXPECT_FALSE(MainForm->Memo->Undo()) << "an undo never takes the moved text out";
    EXPECT_EQ(Text(), "one two three\nfour five");

    MainForm->Memo->SetTag(2);
    MainForm->SetWrap(false);
    EXPECT_EQ(MainForm->Memo->Tag(), 2) << "the same value only sets the check mark";
}

TEST_F(WindowTest, ReadOnlyDisablesTheChangingCommands) {
    Type("text");
    MainForm->OptionsReadOnlyMIOnClick(MainForm->OptionsReadOnlyMI);
    EXPECT_TRUE(MainForm->FReadOnly);
    EXPECT_TRUE(MainForm->OptionsReadOnlyMI->Checked());
    // Cut and Paste exist in the main menu and in the popup menu, and both sets must follow the
    // mode.
    for (TMenuItem* item :
         {MainForm->EditCutMI, MainForm->EditPasteMI, MainForm->EditCutPMI, MainForm->EditPastePMI})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    for (TMenuItem* item : {MainForm->EditCopyMI, MainForm->EditSelectAllMI, MainForm->EditUndoMI,
                            MainForm->EditCopyPMI})
        EXPECT_TRUE(item->Enabled()) << item->Name();
    EXPECT_EQ(Panel(3), "Read-only");
    EXPECT_FALSE(MainForm->Memo->Insert("more"));
    // Undo stays enabled in the menu, so the refusal has to hold for the key as well as for the
    // command.
    Scan(KeyCtrlZ);
    MainForm->EditUndoMIOnClick(MainForm->EditUndoMI);
    EXPECT_EQ(Text(), "text") << "the read-only control refuses the undo";

    MainForm->OptionsReadOnlyMIOnClick(MainForm->OptionsReadOnlyMI);
    for (TMenuItem* item :
         {MainForm->EditCutMI, MainForm->EditPasteMI, MainForm->EditCutPMI, MainForm->EditPastePMI})
        EXPECT_TRUE(item->Enabled()) << item->Name();
    EXPECT_EQ(Panel(3), "New");
}

// Loading a text quiets the control; an allocation failing in it must not leave the form
// deaf to later edits, which would then never be saved or asked about.
TEST_F(WindowTest, EditsCountAgainAfterQuietWorkFails) {
    // The exception leaves the scope of quiet, whose destructor must reset FSettingText during
    // unwinding. Resetting it in a statement after the load would be skipped here.
    const auto failingLoad = [] {
        const TQuietChanges quiet(*MainForm->Memo, MainForm->FSettingText);
        throw std::bad_alloc();
    };
    EXPECT_THROW(failingLoad(), std::bad_alloc);
    EXPECT_FALSE(MainForm->FSettingText);
    Type("x");
    EXPECT_TRUE(MainForm->GetChanged());
    EXPECT_EQ(Text(), "x");
}

TEST_F(WindowTest, F2SavesAndCtrlZUndoes) {
    const std::string name = Dir.File("f2.txt");
    // The file has CR LF line ends while the memo holds plain line feeds; saving turns them back,
    // as the two comparisons below show.
    WriteText(name, "base\r\n");
    ASSERT_TRUE(MainForm->OpenFile(name, true));
    Type("more ");
    Scan(KeyF2);
    EXPECT_EQ(ReadText(name), "more base\r\n");
    EXPECT_EQ(Panel(0), "Saved: " + name);
    // Saving does not clear the undo history: the typed text can still be taken back, and it goes
    // in one step.
    Scan(KeyCtrlZ);
    EXPECT_EQ(Text(), "base\n");
}

TEST_F(WindowTest, F3ExitsThroughTheQuery) {
    Type("unsaved");
    // Cancel must stop the exit and leave the text in place; only the second try, answered with
    // discard, ends the program.
    Modal.ThenResult(cmCancel);
    Scan(KeyF3);
    EXPECT_FALSE(App->Terminated()) << "Cancel in the query";
    EXPECT_EQ(Text(), "unsaved");
    Modal.ThenResult(cmDiscard);
    Scan(KeyF3);
    EXPECT_TRUE(App->Terminated());
}

TEST_F(WindowTest, F3WithTheFindActionDoesNotClose) {
    MainForm->OptionsF3FindAgainMIOnClick(MainForm->OptionsF3FindAgainMI);
    EXPECT_FALSE(MainForm->FExitOnF3);
    EXPECT_FALSE(MainForm->OptionsF3ExitMI->Checked());
    EXPECT_TRUE(MainForm->OptionsF3FindAgainMI->Checked());
    Type("text");
    // The find dialog is closed with OK while its text is still empty.
    Modal.ThenResult(cmOK);
    Scan(KeyF3);
    // Exactly one dialog means that no save query came up, although the text has unsaved changes,
    // and no message box followed the empty search.
    ASSERT_EQ(Modal.Shown().size(), 1u);
    EXPECT_EQ(Modal.Shown()[0].Caption, "Find Text") << "no find text yet: no match";
    EXPECT_FALSE(App->Terminated());
    EXPECT_EQ(Text(), "text");
    MainForm->OptionsF3ExitMIOnClick(MainForm->OptionsF3ExitMI);
    EXPECT_TRUE(MainForm->OptionsF3ExitMI->Checked());
    EXPECT_FALSE(MainForm->OptionsF3FindAgainMI->Checked());
}

TEST_F(WindowTest, EditCommandsActOnTheText) {
    Type("alpha beta");
    MainForm->EditSelectAllMIOnClick(MainForm->EditSelectAllMI);
    EXPECT_EQ(MainForm->Memo->QuerySel(MLFQS_MINSEL), 0);
    EXPECT_EQ(MainForm->Memo->QuerySel(MLFQS_MAXSEL), 10);
    MainForm->EditCutPMIOnClick(MainForm->EditCutPMI);
    EXPECT_EQ(Text(), "");
    // Each paste leaves the cursor behind the inserted text, so the second copy follows the first:
    // 10 + 10 = 20 characters.
    MainForm->EditPasteMIOnClick(MainForm->EditPasteMI);
    MainForm->EditPastePMIOnClick(MainForm->EditPastePMI);
    EXPECT_EQ(Text(), "alpha betaalpha beta");
    MainForm->Memo->SetSel(0, 5);
    MainForm->EditCopyMIOnClick(MainForm->EditCopyMI);
    // Offset 20 is the end of the text. The empty selection there makes the paste add the five
    // copied letters without replacing anything.
    MainForm->Memo->SetSel(20, 20);
    MainForm->EditPasteMIOnClick(MainForm->EditPasteMI);
    EXPECT_EQ(Text(), "alpha betaalpha betaalpha");
    EXPECT_EQ(MainForm->Memo->PopupMenu(), MainForm->EditPopupMenu);
}

TEST_F(WindowTest, NewDocumentAfterChangesAsksAndKeepsTheTextOnCancel) {
    Type("keep me");
    Modal.ThenResult(cmCancel);
    // The same command runs twice on the same changed text, so only the answer to the query
    // decides whether the text goes.
    MainForm->FileNewMIOnClick(MainForm->FileNewMI);
    EXPECT_EQ(Text(), "keep me");
    EXPECT_EQ(Modal.Shown().back().ClassName, "TSaveQueryForm");
    EXPECT_EQ(Modal.Shown().back().Caption, "Warning: Unsaved Changes");
    Modal.ThenResult(cmDiscard);
    MainForm->FileNewMIOnClick(MainForm->FileNewMI);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Panel(0), "New file");
    EXPECT_EQ(MainForm->FTextFormat, tfDOS);
}

TEST_F(WindowTest, NewDocumentShowsTheCursorAtItsStart) {
    Document("one\ntwo", 7);
    ASSERT_EQ(Panel(2), "2: 4");
    Modal.ThenResult(cmDiscard);
    MainForm->FileNewMIOnClick(MainForm->FileNewMI);
    EXPECT_EQ(Panel(2), "1: 1");
}

TEST_F(WindowTest, HintsShowInTheMessagePanel) {
    // The hint is set on the application, not on the form, so this also checks that the form
    // listens for it.
    App->SetHint(MainForm->FileOpenMI->Hint());
    EXPECT_EQ(Panel(0), "Open a file");
}

// The translation command writes the main form's keys, components first, then the texts in
// the table's order, after the keys the file already has.
TEST_F(WindowTest, TranslationCommandWritesEveryKeyInOrder) {
    const std::string name = Dir.File("qx_de.lng");
    // One translated text is already in the file; it has to survive the rewriting instead of
    // giving way to the built-in one.
    WriteText(name, "MainForm.SavedMsg \"Gespeichert: \"\n");
    const std::string title = MainForm->Caption();
    Modal.ThenFile(name);
    MainForm->SaveLanguageMIOnClick(MainForm->SaveLanguageMI);
    ASSERT_EQ(Modal.Shown().size(), 1u);
    EXPECT_EQ(Modal.Shown()[0].Caption, "") << "the command's dialog has no title";
    // The dialog proposes new.lng; the comparison takes the last seven bytes because a directory
    // may stand before the name.
    EXPECT_EQ(Modal.Shown()[0].Text.substr(Modal.Shown()[0].Text.size() - 7), "new.lng");
    EXPECT_EQ(MainForm->Caption(), title);
    EXPECT_EQ(Panel(0), "Saved: " + name);
    EXPECT_TRUE(fs::exists(Dir.File("qx_de.bak")));

    const std::string text = ReadText(name);
    std::vector<std::string> keys = {"MainForm.FileNewMI.Caption", "MainForm.FileNewMI.Hint",
                                     "MainForm.EditSelectAllPMI.Caption"};
    // The blank after the key makes the search match the whole key, not the beginning of a longer
    // one.
    for (const TMainFormText& entry : MainFormTexts())
        keys.push_back("MainForm." + std::string(entry.Key) + " ");
    keys.push_back("SaveQueryForm.SaveButton.Caption");
    std::size_t last = 0;
    for (const std::string& key : keys) {
        const std::size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        // Each key must not be found before the previous one, so the offsets check the order as
        // well as the presence.
        EXPECT_GE(at, last) << key;
        last = at;
    }
    EXPECT_NE(text.find("MainForm.SavedMsg \"Gespeichert: \""), std::string::npos);
    EXPECT_EQ(MainForm->SavedMsg, "Saved: ") << "writing applies nothing";

    // A cancelled file dialog must leave both the file and the window title untouched.
    Modal.ThenResult(cmCancel);
    const std::string before = ReadText(name);
    MainForm->SaveLanguageMIOnClick(MainForm->SaveLanguageMI);
    EXPECT_EQ(ReadText(name), before);
    EXPECT_EQ(MainForm->Caption(), title);
}

TEST_F(WindowTest, FailedTranslationWriteShowsTheError) {
    const std::string name = Dir.File("qx_de.lng");
    WriteText(name, "x \"y\"\n");
    MainForm->SetMessage("before");
    const std::string title = MainForm->Caption();
    Modal.ThenFile(name);
    // The second answer closes the error box that follows the file dialog.
    Modal.ThenResult(cmOK);
    {
        // Writing fails only while this object lives. The inner block ends it before the checks,
        // which read the file again.
        const TFullDisk fullDisk;
        MainForm->SaveLanguageMIOnClick(MainForm->SaveLanguageMI);
    }
    ASSERT_EQ(Modal.Shown().size(), 2u);
    EXPECT_EQ(Modal.Shown()[1].Caption, "");
    // A result of 0 from rfind with start position 0 means that the text begins with this prefix.
    EXPECT_EQ(Modal.Shown()[1].Text.rfind("Error saving language file ", 0), 0u);
    EXPECT_NE(Modal.Shown()[1].Text.find("No space left on device"), std::string::npos);
    EXPECT_EQ(MainForm->Caption(), title);
    // The earlier message stays, so a failed write never looks like a saved file, and the old file
    // keeps its content.
    EXPECT_EQ(Panel(0), "before");
    EXPECT_EQ(ReadText(name), "x \"y\"\n");
}
