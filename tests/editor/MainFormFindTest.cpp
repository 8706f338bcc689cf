// The main form's find, find again and replace commands through the two dialogs.
#include "editor/MainFormUnit.h"

#include "EditorTestSupport.h"
#include "editor/FindFormUnit.h"
#include "editor/ReplaceFormUnit.h"
#include "platform/gui/KeyCodes.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TMenuItem.h"
#include "support/CustomMemo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using TSel = std::pair<IPT, IPT>;

// Drives find and replace through the main form's menu items, the F3 key and the buttons of the
// two dialogs, which stay open beside it, and reads back the text, the selection and the status
// panels. StartWith comes first, as it starts the editor. ExpectBox queues the OK for a message
// box and notes its texts; TearDown compares the notes with the dialogs shown, so an unexpected
// box fails a test as well. Positions are byte offsets with a line end counted as one.
class FindTest : public EditorTest {
protected:
    // Starts the editor on a file holding Text (LF line ends), the cursor at Cursor.
    void StartWith(const std::string& Text, IPT Cursor = 0) {
        WriteText(Dir.File("doc.txt"), Text);
        Start({Dir.File("doc.txt")});
        Memo().SetSel(Cursor, Cursor);
    }

    TCustomMemo& Memo() { return *MainForm->Memo; }
    // Anchor first and cursor second, so the direction of a selection shows. Selected gives the
    // lower and the upper end whichever way it was made.
    TSel Sel() { return {Memo().QuerySel(MLFQS_ANCHORSEL), Memo().QuerySel(MLFQS_CURSORSEL)}; }
    TSel Selected() { return {Memo().QuerySel(MLFQS_MINSEL), Memo().QuerySel(MLFQS_MAXSEL)}; }

    // Opens the replace dialog and fills it as the user would.
    void OpenReplace(const std::string& FindText, const std::string& ReplaceText,
                     bool FromTop = false, bool CaseSensitive = false) {
        // Opening fills the dialog from the last search, so the fields are set after the click and
        // not before it.
        MainForm->EditReplaceMI->Click();
        ReplaceForm->TextToFindEdit->SetText(FindText);
        ReplaceForm->ReplaceTextEdit->SetText(ReplaceText);
        ReplaceForm->FromTopCheckBox->SetChecked(FromTop);
        ReplaceForm->CaseSensitiveCheckBox->SetChecked(CaseSensitive);
    }
    void Press(TButton* Button) {
        Button->Click();
        ProcessMessages();
    }
    // Expects one message box with Caption and Text, answered with OK.
    void ExpectBox(const std::string& Caption, const std::string& Text) {
        Modal.ThenResult(cmOK);
        Expected.push_back({"TMessageForm", Caption, Text});
    }
    void CheckBoxes() {
        // Stops at a differing count, because the loop uses one index for both lists.
        ASSERT_EQ(Modal.Shown().size(), Expected.size());
        for (std::size_t i = 0; i < Expected.size(); ++i) {
            EXPECT_EQ(Modal.Shown()[i].Caption, Expected[i].Caption);
            EXPECT_EQ(Modal.Shown()[i].Text, Expected[i].Text);
        }
    }
    void TearDown() override {
        // A failed ASSERT in there leaves only CheckBoxes, so the base's tear-down still runs.
        CheckBoxes();
        EditorTest::TearDown();
    }

    std::vector<TModalShown> Expected;
};

TEST_F(FindTest, FindAgainWithoutATextOpensTheFindDialog) {
    StartWith("alpha beta\n", 3);
    // Selects 1 to 3 with the cursor at 3. Opening the dialog drops the selection and leaves the
    // cursor, hence (3, 3) below.
    Memo().SetSel(1, 3);
    MainForm->EditFindAgainMI->Click();
    ASSERT_TRUE(FindForm->Visible());
    EXPECT_EQ(FindForm->TextToFindEdit->Text(), "");
    EXPECT_EQ(Sel(), TSel(3, 3));
    EXPECT_TRUE(MainForm->Visible());
}

TEST_F(FindTest, FindAgainWithATextSearchesOnFromTheCursor) {
    StartWith("alpha beta gamma beta\n", 2);
    MainForm->FFindText = "beta";
    MainForm->EditFindAgainMI->Click();
    EXPECT_FALSE(FindForm->Visible());
    EXPECT_EQ(Sel(), TSel(6, 10));
    EXPECT_EQ(Panel(0), "Found");
    // Goes on from the cursor at 10, the end of the first match, and finds the second beta at 17.
    MainForm->EditFindAgainMI->Click();
    EXPECT_EQ(Sel(), TSel(17, 21));

    // The search doesn't wrap round: nothing follows 21, so the box comes up in spite of the two
    // matches before it, and the selection stays.
    ExpectBox("Find Text", "No match found");
    MainForm->EditFindAgainMI->Click();
    EXPECT_EQ(Sel(), TSel(17, 21));
    EXPECT_FALSE(FindForm->Visible());
}

TEST_F(FindTest, TheFindDialogShowsTheLastSearchAndSearchesWithItsValues) {
    StartWith("one Two two\n", 0);
    MainForm->FFindText = "old";
    MainForm->FFindCaseSensitive = true;
    MainForm->EditFindMI->Click();
    ASSERT_TRUE(FindForm->Visible());
    EXPECT_EQ(FindForm->TextToFindEdit->Text(), "old");
    EXPECT_TRUE(FindForm->CaseSensitiveCheckBox->Checked());
    EXPECT_FALSE(FindForm->FromTopCheckBox->Checked());

    FindForm->TextToFindEdit->SetText("two");
    Press(FindForm->OKButton);
    // Case counts here, so Two at 4 is passed over and two at 8 is found.
    EXPECT_EQ(Sel(), TSel(8, 11));
    EXPECT_EQ(MainForm->FFindText, "two");
    EXPECT_TRUE(FindForm->Visible());

    FindForm->CaseSensitiveCheckBox->SetChecked(false);
    // From the top and without regard to case, Two at 4 is now the first match, although the
    // cursor stands at 11.
    FindForm->FromTopCheckBox->SetChecked(true);
    Press(FindForm->OKButton);
    EXPECT_EQ(Sel(), TSel(4, 7));
    EXPECT_FALSE(MainForm->FFindCaseSensitive);
}

TEST_F(FindTest, FromTopAppliesToOneCommandOnly) {
    StartWith("ab ab ab\n", 4);
    MainForm->EditFindMI->Click();
    FindForm->TextToFindEdit->SetText("ab");
    FindForm->FromTopCheckBox->SetChecked(true);
    Press(FindForm->OKButton);
    EXPECT_EQ(Sel(), TSel(0, 2));
    EXPECT_FALSE(FindForm->FromTopCheckBox->Checked());
    EXPECT_FALSE(MainForm->FFindFromTop);
    // The box was cleared by the first press, so this one goes on from the cursor at 2 and finds
    // the match at 3 instead of the one at 0 again.
    Press(FindForm->OKButton);
    EXPECT_EQ(Sel(), TSel(3, 5));

    FindForm->Close();
    MainForm->EditFindMI->Click();
    EXPECT_FALSE(FindForm->FromTopCheckBox->Checked());
}

TEST_F(FindTest, CaseFoldingCoversNonAsciiLetters) {
    StartWith("Die STRASSE und ÄRGER\n", 0);
    MainForm->FFindText = "ärger";
    MainForm->EditFindAgainMI->Click();
    // Offsets count UTF-8 bytes: the word starts at 16 and its five letters take six bytes, as the
    // first one takes two.
    EXPECT_EQ(Selected(), TSel(16, 22));

    // Back to the start, so that only the case option can be the reason for finding nothing.
    Memo().SetSel(0, 0);
    MainForm->FFindCaseSensitive = true;
    ExpectBox("Find Text", "No match found");
    MainForm->EditFindAgainMI->Click();
}

TEST_F(FindTest, F3RepeatsTheSearchOrFindsNothingForAnEmptyText) {
    StartWith("x y x\n", 1);
    MainForm->SetExitOnF3(false);
    TKeyCode f3 = kbVK | VK_F3;
    // With no text to find, F3 reports no match, where the menu command opens the find dialog.
    ExpectBox("Find Text", "No match found");
    MainForm->MemoOnScan(&Memo(), f3);
    EXPECT_FALSE(FindForm->Visible());

    MainForm->FFindText = "x";
    MainForm->MemoOnScan(&Memo(), f3);
    // The x at 0 lies before the cursor at 1, so the one at 4 is found.
    EXPECT_EQ(Sel(), TSel(4, 5));
    EXPECT_EQ(Panel(0), "Found");
}

// One run of Change All: where the cursor starts, whether the search begins at the top, and the
// text and status it has to leave.
struct TChangeAllCase {
    const char* Name;
    IPT Cursor;
    bool FromTop;
    const char* Text;
    const char* Status;
};

TEST_F(FindTest, ChangeAllRunsFromTheCursorOrFromTheTopAndCountsInTheStatus) {
    // Position 3 is just behind the first cat, so two of the three are replaced from there and all
    // three from the top.
    const TChangeAllCase cases[] = {
        {"from the cursor", 3, false, "cat dog dog\ndog.\n", "Replaced 2 occurrence(s)"},
        {"from the top", 3, true, "dog dog dog\ndog.\n", "Replaced 3 occurrence(s)"},
    };
    for (const TChangeAllCase& c : cases) {
        SCOPED_TRACE(c.Name);
        StartWith("cat dog cat\ncat.\n", c.Cursor);
        // The capitals still match the text, because the case option is off by default in
        // OpenReplace.
        OpenReplace("CAT", "dog", c.FromTop);
        Press(ReplaceForm->ChangeAllButton);
        EXPECT_EQ(Memo().Text(), c.Text);
        EXPECT_EQ(Panel(0), c.Status);
        EXPECT_EQ(Panel(3), "Modified");
        EXPECT_FALSE(ReplaceForm->FromTopCheckBox->Checked());
        EXPECT_TRUE(ReplaceForm->Visible());
        // Clears the changed state, so that Close asks no question about saving.
        MainForm->SetChanged(false);
        MainForm->Close();
        App->ProcessMessages();
        // Frees the old application before the next is made, so the two never exist together. The
        // next round starts the editor on the new one.
        App.reset();
        App = std::make_unique<TApplication>();
    }
}

TEST_F(FindTest, ChangeAllDoesNotFirstReplaceTheSelection) {
    StartWith("keep cat\n", 0);
    OpenReplace("cat", "dog");
    // Selects the word keep, which is no match. It has to survive: Change All searches on from the
    // cursor at 4 and replaces only the cat at 5.
    Memo().SetSel(0, 4);
    Press(ReplaceForm->ChangeAllButton);
    EXPECT_EQ(Memo().Text(), "keep dog\n");
    EXPECT_EQ(Panel(0), "Replaced 1 occurrence(s)");
}

TEST_F(FindTest, ChangeReplacesAnySelectionCountsOneAndSelectsTheNextMatch) {
    StartWith("alpha cat cat\n", 0);
    OpenReplace("cat", "dog");
    // Change puts the new text in place of whatever is selected, match or not, so alpha becomes
    // dog. It then selects the next cat, at 4 to 7.
    Memo().SetSel(0, 5);
    Press(ReplaceForm->ChangeButton);
    EXPECT_EQ(Memo().Text(), "dog cat cat\n");
    EXPECT_EQ(Selected(), TSel(4, 7));
    EXPECT_EQ(Panel(0), "Replaced 1 occurrence(s)");

    Press(ReplaceForm->ChangeButton);
    EXPECT_EQ(Memo().Text(), "dog dog cat\n");
    EXPECT_EQ(Selected(), TSel(8, 11));
    Press(ReplaceForm->ChangeButton);
    EXPECT_EQ(Memo().Text(), "dog dog dog\n");
    // No cat is left after the third press, but it made a replacement itself, so it reports that
    // and brings up no box. The cursor stays behind the new text.
    EXPECT_EQ(Panel(0), "Replaced 1 occurrence(s)");
    EXPECT_EQ(Sel(), TSel(11, 11));
}

TEST_F(FindTest, ChangeRightAfterOpeningOnlyFinds) {
    StartWith("cat cat\n", 0);
    Memo().SetSel(0, 3);
    OpenReplace("cat", "dog");
    // Opening has dropped the selection, so the first Change has nothing to replace. It searches
    // on from 3 and selects the second cat.
    EXPECT_EQ(Sel(), TSel(3, 3));
    Press(ReplaceForm->ChangeButton);
    EXPECT_EQ(Memo().Text(), "cat cat\n");
    EXPECT_EQ(Selected(), TSel(4, 7));
    EXPECT_EQ(Panel(0), "No replacements made");

    // 8 is the end of the text. With nothing selected and nothing to find after it, the press ends
    // in the box.
    Memo().SetSel(8, 8);
    ExpectBox("Replace Text", "No match found");
    Press(ReplaceForm->ChangeButton);
    EXPECT_EQ(Memo().Text(), "cat cat\n");
}

TEST_F(FindTest, AReplacementHoldingTheFindTextDoesNotLoop) {
    StartWith("a ba\na\n", 0);
    OpenReplace("a", "aa");
    Press(ReplaceForm->ChangeAllButton);
    // The search goes on behind the text just put in: after the first aa it resumes at 2, so the
    // new letters aren't matched again and the count is 3.
    EXPECT_EQ(Memo().Text(), "aa baa\naa\n");
    EXPECT_EQ(Panel(0), "Replaced 3 occurrence(s)");
}

TEST_F(FindTest, NoMatchBoxesAreTitledAfterTheDialogOfTheCommand) {
    StartWith("cat\n", 0);
    OpenReplace("dog", "cat");
    // The Find button of the replace dialog runs the plain find command, so its box has that
    // command's title.
    ExpectBox("Find Text", "No match found");
    Press(ReplaceForm->FindButton);
    ExpectBox("Replace Text", "No match found");
    Press(ReplaceForm->ChangeAllButton);

    ReplaceForm->TextToFindEdit->SetText("");
    // An empty text counts as not found and isn't matched at every position.
    ExpectBox("Replace Text", "No match found");
    Press(ReplaceForm->ChangeAllButton);
    EXPECT_EQ(Memo().Text(), "cat\n");

    ReplaceForm->TextToFindEdit->SetText("cat");
    Press(ReplaceForm->FindButton);
    // The failed commands have left the cursor at 0, so the word at the start is still ahead of
    // the search.
    EXPECT_EQ(Selected(), TSel(0, 3));
    EXPECT_EQ(Panel(0), "Found");
}

// Opening resets the undo state, so the command is the first step; in the program every
// user input ends a step (the end-to-end test undoes a Change All after typing).
TEST_F(FindTest, OneUndoAfterChangeAllRestoresTheTextBeforeTheCommand) {
    StartWith("x1 x2 x3\n", 0);
    OpenReplace("x", "yy", true);
    Press(ReplaceForm->ChangeAllButton);
    EXPECT_EQ(Memo().Text(), "yy1 yy2 yy3\n");
    EXPECT_EQ(Panel(0), "Replaced 3 occurrence(s)");
    MainForm->EditUndoMI->Click();
    EXPECT_EQ(Memo().Text(), "x1 x2 x3\n");
    ProcessMessages();
    EXPECT_EQ(Panel(0), "");
    // Nothing is left to undo, which shows that the three replacements made up one step.
    EXPECT_FALSE(Memo().Undo());
}

TEST_F(FindTest, InAReadOnlyDocumentTheReplaceCommandsOnlyFind) {
    StartWith("cat cat cat\n", 0);
    OpenReplace("cat", "dog");
    // Comes after the dialog is opened, since it disables the menu item that opens it. The open
    // dialog can still be used.
    MainForm->SetReadOnly(true);
    EXPECT_FALSE(MainForm->EditReplaceMI->Enabled());
    Press(ReplaceForm->ChangeAllButton);
    EXPECT_EQ(Memo().Text(), "cat cat cat\n");
    // Change All turns into a single find and selects the first match without touching the text.
    EXPECT_EQ(Selected(), TSel(0, 3));
    EXPECT_EQ(Panel(0), "No replacements made");

    Press(ReplaceForm->ChangeButton);
    EXPECT_EQ(Memo().Text(), "cat cat cat\n");
    // Change leaves the selected match alone as well, and goes on from 3 to the one at 4.
    EXPECT_EQ(Selected(), TSel(4, 7));
    EXPECT_EQ(Panel(0), "No replacements made");
    EXPECT_EQ(Panel(3), "Read-only");
}

TEST_F(FindTest, TheSettingsKeepTheTextsAndTheCaseOption) {
    StartWith("cat\n", 0);
    OpenReplace("cat", "dog", false, true);
    // The command carries the dialog's values to the main form; closing then writes them to the
    // settings file.
    Press(ReplaceForm->ChangeAllButton);
    MainForm->SetChanged(false);
    MainForm->Close();
    ProcessMessages();
    const std::string ini = ReadText(Dir.File("qx.ini"));
    EXPECT_NE(ini.find("FindText=cat"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ReplaceText=dog"), std::string::npos) << ini;

    // A new application on the same settings file shows that the values are read back and not just
    // still in memory.
    App.reset();
    App = std::make_unique<TApplication>();
    Start();
    MainForm->EditReplaceMI->Click();
    EXPECT_EQ(ReplaceForm->TextToFindEdit->Text(), "cat");
    EXPECT_EQ(ReplaceForm->ReplaceTextEdit->Text(), "dog");
    EXPECT_TRUE(ReplaceForm->CaseSensitiveCheckBox->Checked());
    MainForm->EditFindMI->Click();
    // Both dialogs share the text to find and the case option, although only the replace dialog
    // was used.
    EXPECT_EQ(FindForm->TextToFindEdit->Text(), "cat");
    EXPECT_TRUE(FindForm->CaseSensitiveCheckBox->Checked());
}

TEST_F(FindTest, TextsLongerThanAShortStringAreCut) {
    StartWith(std::string(300, 'a') + "\n", 0);
    OpenReplace(std::string(300, 'a'), std::string(300, 'b'));
    Press(ReplaceForm->ChangeButton);
    EXPECT_EQ(MainForm->FFindText, std::string(255, 'a'));
    EXPECT_EQ(MainForm->FReplaceText, std::string(255, 'b'));
    // The text was cut to 255 bytes, and those match the first 255 of the 300 letters. With
    // nothing selected before, this first Change only finds.
    EXPECT_EQ(Selected(), TSel(0, 255));
}

TEST_F(FindTest, LongTextsAreCutBeforeACharacterThatWouldNotFitWhole) {
    std::string e;
    // 128 characters of two bytes each make 256 bytes, one more than a short string holds.
    for (int i = 0; i < 128; ++i)
        e += "\xC3\xA9";
    StartWith("x " + e + "\n", 0);
    OpenReplace("x", e);
    Press(ReplaceForm->ChangeAllButton);
    // Byte 255 would be the first half of the last character, so the cut falls back to 254 bytes,
    // which are 127 whole characters.
    EXPECT_EQ(MainForm->FReplaceText, e.substr(0, 254));
    EXPECT_EQ(MainForm->MemoToText(false).View(), e.substr(0, 254) + " " + e + "\n");

    OpenReplace(e, "y", true);
    Press(ReplaceForm->ChangeAllButton);
    EXPECT_EQ(MainForm->FFindText, e.substr(0, 254));
    // The text to find is cut to 127 characters too. The first run matches whole and becomes y;
    // the second has 128, so its last character is left behind the y.
    EXPECT_EQ(MainForm->MemoToText(false).View(), "y y\xC3\xA9\n");
}

} // namespace
