// Automatic saving through the main window: the change count, the timed period, the
// require-manual-save rule, the Save As dialog, the status message, minutes and changes out
// of range, the settings command, and a save that comes due beneath a modal dialog.
#include "editor/MainFormUnit.h"

#include "EditorTestSupport.h"
#include "editor/AutoSaveFormUnit.h"
#include "editor/ReplaceFormUnit.h"
#include "editor/SaveQueryFormUnit.h"
#include "platform/core/DateTime.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TMenuItem.h"
#include "platform/gui/TRadioButton.h"
#include "platform/gui/TTimer.h"
#include "platform/os/TAsciiIniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

namespace {

// Drives automatic saving through the main form with typed keys, command handlers and hand-made
// timer ticks, and judges it by the file on disk, the change count, the timer and the status
// panel. UseMode puts the settings straight into the form's fields and has InitAutoSave apply
// them. Periods aren't waited out: Tick calls the timer's own handler. Dialogs are answered by
// steps queued on Modal before the command that opens them, and such a step can call Tick to make
// a save come due while its dialog is up.
class AutoSaveTest : public EditorTest {
protected:
    // Opens a file of the test's folder holding Bytes as the document; its full name.
    std::string OpenDocument(const std::string& Bytes) {
        const std::string name = Dir.File("doc.txt");
        WriteText(name, Bytes);
        // A fatal ASSERT can't be used here, as it needs a function that returns void.
        EXPECT_TRUE(MainForm->OpenFile(name, true));
        return name;
    }

    void UseMode(TAutoSaveType Type, int Minutes, int Changes, bool RequireManualSave) {
        MainForm->FAutoSaveType = Type;
        MainForm->FAutoSaveMinutes = Minutes;
        MainForm->FAutoSaveChanges = Changes;
        MainForm->FRequireManualSave = RequireManualSave;
        // Comes last, since it works from the fields set above. They take the numbers as given,
        // even those out of range.
        MainForm->InitAutoSave();
    }

    // One typed character is one change, so TypeTimes(10) adds 10 to the change count.
    void TypeTimes(int Count) {
        for (int i = 0; i < Count; ++i)
            Type("x");
    }

    // The timer's period ends, as the timer reports it.
    void Tick() {
        TTimer* timer = MainForm->AutosaveTimer;
        // Without a handler the tick ends here, but the calling test goes on, as a fatal assertion
        // leaves only the function it stands in.
        ASSERT_TRUE(timer->OnTimer);
        // A direct call works whether or not the timer is running, and doesn't stop the timer by
        // itself. Where a test finds it stopped afterwards, the handler has done that.
        timer->OnTimer(timer);
        ProcessMessages();
    }

    TTimer& Timer() const { return *MainForm->AutosaveTimer; }
    std::string Document() const { return std::string(MainForm->MemoToText(false).View()); }

    // The status message of an automatic save of Name, made between Before and now (on a
    // loaded machine that can span seconds).
    void ExpectAutoSavedMessage(const std::string& Name, TDateTime Before) const {
        // The panel is read before the clock, so the time in the message can't be later than
        // after.
        const std::string message = Panel(0);
        const TDateTime after = Now();
        // A TDateTime counts in days, so a second is 1/86400.
        constexpr TDateTime second = 1.0 / (24 * 60 * 60);
        bool matched = false;
        // Tries the times from Before on in steps of a second. The bound lies a second past after
        // and std::min caps the time, so after itself is tried even when the steps fall short of
        // it. From 10:00:00.9 to 10:00:02.1 the times tried are 00.9, 01.9 and, capped from 02.9,
        // 02.1.
        for (TDateTime at = Before; !matched && at < after + second; at += second)
            matched = message ==
                      "Auto-saved " + Name + " (" + FormatDateTime("tt", std::min(at, after)) + ")";
        EXPECT_TRUE(matched) << message;
    }
};

} // namespace

TEST_F(AutoSaveTest, ChangesModeSavesOnTheChangeAfterTheLimitAndCountsAgain) {
    Start();
    const std::string name = OpenDocument("abc\r\n");
    UseMode(asChanges, 10, 10, true);
    TypeTimes(10);
    EXPECT_EQ(ReadText(name), "abc\r\n") << "ten changes save nothing";
    EXPECT_EQ(MainForm->FChangeCount, 10);
    // Taken just before the change that saves: the message can't show an earlier time.
    const TDateTime before = Now();
    Type("y");
    // Equality with the document shows that the whole text was written, the eleventh change
    // included; the next line rules out that nothing had changed.
    EXPECT_EQ(ReadText(name), Document());
    EXPECT_NE(ReadText(name), "abc\r\n");
    EXPECT_FALSE(MainForm->GetChanged());
    EXPECT_EQ(MainForm->FChangeCount, 0);
    ExpectAutoSavedMessage(name, before);

    const std::string first = ReadText(name);
    TypeTimes(10);
    EXPECT_EQ(ReadText(name), first) << "the count starts again after the save";
    Type("z");
    EXPECT_EQ(ReadText(name), Document());
    EXPECT_NE(ReadText(name), first);
    EXPECT_FALSE(Timer().Running()) << "the timer runs only in timed mode";
}

TEST_F(AutoSaveTest, ChangesModeCountsEveryReplacementOfAChangeAll) {
    Start();
    // Eleven matches are one more than the limit of 10, so this single command makes a save due.
    const std::string name = OpenDocument("a a a a a a a a a a a\n");
    UseMode(asChanges, 10, 10, true);
    MainForm->EditReplaceMI->Click();
    ReplaceForm->TextToFindEdit->SetText("a");
    ReplaceForm->ReplaceTextEdit->SetText("b");
    ReplaceForm->FromTopCheckBox->SetChecked(true);
    ReplaceForm->ChangeAllButton->Click();
    ProcessMessages();
    EXPECT_EQ(ReadText(name), "b b b b b b b b b b b\n")
        << "eleven replacements are eleven changes";
    EXPECT_FALSE(MainForm->GetChanged());
    EXPECT_EQ(MainForm->FChangeCount, 0);
    // The panel keeps the message of the command, not that of the automatic save.
    EXPECT_EQ(Panel(0), "Replaced 11 occurrence(s)");

    // Matches don't overlap. Each takes two of the eleven letters, which gives five matches and
    // leaves the last b as it is.
    ReplaceForm->TextToFindEdit->SetText("b b");
    ReplaceForm->ReplaceTextEdit->SetText("c c");
    // The first command has cleared this box, so it has to be set again for the search to start at
    // the top.
    ReplaceForm->FromTopCheckBox->SetChecked(true);
    ReplaceForm->ChangeAllButton->Click();
    ProcessMessages();
    EXPECT_EQ(Document(), "c c c c c c c c c c b\n");
    EXPECT_EQ(ReadText(name), "b b b b b b b b b b b\n") << "five more changes save nothing";
    EXPECT_EQ(MainForm->FChangeCount, 5);
}

TEST_F(AutoSaveTest, TimedModeStartsWithTheFirstChangeAndSavesOncePerPeriod) {
    Start();
    const std::string name = OpenDocument("abc\r\n");
    UseMode(asTimed, 5, 100, true);
    EXPECT_FALSE(Timer().Running()) << "no period while the text is unchanged";
    // The interval is in milliseconds, 300000 here, and is already set although the timer hasn't
    // been started.
    EXPECT_EQ(Timer().Interval(), 5 * 60 * 1000);
    Type("x");
    EXPECT_TRUE(Timer().Running());
    Type("y");
    EXPECT_EQ(ReadText(name), "abc\r\n");
    const TDateTime before = Now();
    // The tick saves both changes at once; neither of them saved anything when it was typed.
    Tick();
    EXPECT_EQ(ReadText(name), Document());
    EXPECT_FALSE(Timer().Running()) << "the save ends the period";
    ExpectAutoSavedMessage(name, before);
    Type("z");
    EXPECT_TRUE(Timer().Running()) << "the next change starts the next period";
    EXPECT_EQ(Timer().Interval(), 5 * 60 * 1000);
}

TEST_F(AutoSaveTest, AManualSaveCancelsTheTimedPeriod) {
    Start();
    const std::string name = OpenDocument("abc\r\n");
    UseMode(asTimed, 1, 100, true);
    Type("x");
    ASSERT_TRUE(Timer().Running());
    MainForm->FileSaveMIOnClick(nullptr);
    // Nothing is left to save after a manual save, so the period has no purpose until the next
    // change.
    EXPECT_FALSE(Timer().Running());
    EXPECT_EQ(ReadText(name), Document());
    EXPECT_EQ(Panel(0), "Saved: " + name);
}

TEST_F(AutoSaveTest, ATickOutsideTimedModeOnlyStopsTheTimer) {
    Start();
    const std::string name = OpenDocument("abc\r\n");
    // The limit of 100 keeps the one change far from a save, so only the tick could write the
    // file.
    UseMode(asChanges, 10, 100, true);
    Type("x");
    // Started by hand, because this mode leaves the timer off and the test has to see the tick
    // stop it.
    Timer().Start();
    Tick();
    EXPECT_FALSE(Timer().Running());
    EXPECT_EQ(ReadText(name), "abc\r\n");
    EXPECT_TRUE(MainForm->GetChanged());
    EXPECT_EQ(MainForm->FChangeCount, 1) << "the count goes on";
}

TEST_F(AutoSaveTest, RequireManualSaveKeepsAnUntitledDocumentFromBeingSaved) {
    Start();
    UseMode(asChanges, 10, 10, true);
    // No file was opened, so the document has no name. The eleventh change passes the limit, and
    // the save is tried and refused.
    TypeTimes(11);
    EXPECT_TRUE(Modal.Shown().empty()) << "no Save As dialog";
    EXPECT_TRUE(MainForm->GetChanged());
    EXPECT_TRUE(MainForm->FFilename.empty());
    EXPECT_EQ(MainForm->FChangeCount, 0) << "the attempt resets the count";

    UseMode(asTimed, 1, 10, true);
    Type("x");
    Tick();
    EXPECT_TRUE(Modal.Shown().empty());
    EXPECT_TRUE(MainForm->GetChanged());
    // A refused save ends the period too, so the timer doesn't go on asking.
    EXPECT_FALSE(Timer().Running());
}

TEST_F(AutoSaveTest, WithoutRequireManualSaveAnUntitledDocumentAsksForAName) {
    Start();
    UseMode(asChanges, 10, 10, false);
    // Queued before typing, since the dialog opens while the eleventh change is being handled.
    Modal.ThenResult(cmCancel);
    TypeTimes(11);
    ASSERT_EQ(Modal.Shown().size(), 1u);
    EXPECT_EQ(Modal.Shown()[0].ClassName, "TSystemSaveDialog");
    EXPECT_EQ(Modal.Shown()[0].Caption, "Save File");
    EXPECT_EQ(Modal.Shown()[0].Text, "");
    EXPECT_TRUE(MainForm->FFilename.empty()) << "Cancel leaves it untitled";
    EXPECT_TRUE(MainForm->GetChanged());
    EXPECT_EQ(Panel(0), "");

    const std::string name = Dir.File("named.txt");
    Modal.ThenFile(name);
    const TDateTime before = Now();
    // It takes eleven changes again, because the cancelled attempt has put the count back to 0.
    TypeTimes(11);
    EXPECT_EQ(MainForm->FFilename, name);
    EXPECT_EQ(ReadText(name), Document());
    ExpectAutoSavedMessage(name, before);
}

// Out of the dialog's range, the settings' numbers are brought into it where they are used
// and kept as they were read.
TEST_F(AutoSaveTest, MinutesOutOfRangeGiveATimerPeriodWithinIt) {
    Start();
    // The range is 1 to 600 minutes; 0 and 601 are the nearest numbers outside it. 600 minutes are
    // 36000000 milliseconds. INT_MAX times 60000 doesn't fit an int, so the minutes have to be
    // brought into range before they are multiplied.
    const struct {
        int Minutes;
        int Interval;
    } cases[] = {{INT_MIN, 60000}, {-5, 60000},     {0, 60000},         {1, 60000},
                 {600, 36000000},  {601, 36000000}, {100000, 36000000}, {INT_MAX, 36000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Minutes);
        UseMode(asTimed, c.Minutes, 100, true);
        EXPECT_EQ(Timer().Interval(), c.Interval);
        EXPECT_EQ(MainForm->FAutoSaveMinutes, c.Minutes);
    }
}

TEST_F(AutoSaveTest, SettingsOutOfRangeAreUsedWithinItAndWrittenBackAsRead) {
    // Has to be written before Start, which reads the settings from it.
    WriteText(Dir.File("qx.ini"), "[AutoSave]\nType=Changes\nMinutes=100000\nChanges=3\n");
    Start();
    ASSERT_EQ(MainForm->FAutoSaveChanges, 3);
    const std::string name = OpenDocument("abc\r\n");
    TypeTimes(10);
    EXPECT_EQ(ReadText(name), "abc\r\n") << "a limit below 10 counts as 10";
    Type("y");
    EXPECT_EQ(ReadText(name), Document());
    // The 100000 minutes count as 600 here, and the interval is set even though the mode is the
    // one that counts changes.
    EXPECT_EQ(Timer().Interval(), 600 * 60 * 1000);
    // The save has just cleared the changed state, so closing asks nothing. It writes the settings
    // from the fields, which still hold 100000 and 3, not the numbers in use.
    MainForm->Close();
    ProcessMessages();
    TAsciiIniFile ini(Dir.File("qx.ini"));
    EXPECT_EQ(ini.ReadInteger("AutoSave", "Minutes", 0), 100000);
    EXPECT_EQ(ini.ReadInteger("AutoSave", "Changes", 0), 3);
}

TEST_F(AutoSaveTest, SettingsCommandShowsTheSettingsAndAppliesThemOnOK) {
    Start();
    const std::string name = OpenDocument("abc\r\n");
    UseMode(asChanges, 20, 300, true);
    // Leaves a change count of 1, so that the reset to 0 after OK can be seen.
    Type("x");
    Modal.Then([&](TComponent* Shown) {
        EXPECT_EQ(Shown, AutosaveForm);
        EXPECT_TRUE(AutosaveForm->ChangesAutosaveRadioButton->Checked());
        EXPECT_EQ(AutosaveForm->MinutesEdit->Text(), "20");
        EXPECT_EQ(AutosaveForm->ChangesEdit->Text(), "300");
        EXPECT_TRUE(AutosaveForm->RequireManualSaveCheckBox->Checked());
        AutosaveForm->TimedAutosaveRadioButtonOnClick(nullptr);
        AutosaveForm->MinutesEdit->SetText("5");
        AutosaveForm->RequireManualSaveCheckBox->SetChecked(false);
        // The OK handler sets the dialog's result, and the cmNull returned next leaves that result
        // standing.
        AutosaveForm->OKButtonOnClick(nullptr);
        return cmNull;
    });
    MainForm->FileAutosaveMIOnClick(nullptr);
    EXPECT_EQ(MainForm->FAutoSaveType, asTimed);
    EXPECT_EQ(MainForm->FAutoSaveMinutes, 5);
    // This number wasn't edited, so it has gone into the dialog and back unchanged.
    EXPECT_EQ(MainForm->FAutoSaveChanges, 300);
    EXPECT_FALSE(MainForm->FRequireManualSave);
    EXPECT_EQ(MainForm->FChangeCount, 0);
    EXPECT_FALSE(Timer().Running()) << "the new period starts with the next change";
    // The x typed before the dialog is still unsaved, but it takes a new change to start the
    // timer. The tick then saves both.
    Type("y");
    EXPECT_TRUE(Timer().Running());
    EXPECT_EQ(Timer().Interval(), 5 * 60 * 1000);
    Tick();
    EXPECT_EQ(ReadText(name), Document());
}

TEST_F(AutoSaveTest, SettingsCommandCancelledChangesNothing) {
    Start();
    OpenDocument("abc\r\n");
    UseMode(asTimed, 20, 300, true);
    // Starts the period that has to outlive the cancelled dialog.
    Type("x");
    Modal.Then([&](TComponent*) {
        AutosaveForm->NoAutoSaveRadioButtonOnClick(nullptr);
        AutosaveForm->RequireManualSaveCheckBox->SetChecked(false);
        // The mode and the check box were altered in the dialog; after Cancel neither may reach
        // the main form.
        return cmCancel;
    });
    MainForm->FileAutosaveMIOnClick(nullptr);
    EXPECT_EQ(MainForm->FAutoSaveType, asTimed);
    EXPECT_TRUE(MainForm->FRequireManualSave);
    EXPECT_TRUE(Timer().Running()) << "the period goes on";
}

// Saving beneath the unsaved-changes query would write the changes that Discard is about to
// throw away.
TEST_F(AutoSaveTest, ASaveDueDuringTheUnsavedChangesQueryWaitsAndDiscardDiscards) {
    Start();
    const std::string name = OpenDocument("old\r\n");
    UseMode(asTimed, 1, 100, true);
    Type("new");
    Modal.Then([&](TComponent* Shown) {
        EXPECT_EQ(Shown, SaveQueryForm);
        Tick();
        // The tick has come while the query is still open, so the file has to be untouched at this
        // point already.
        EXPECT_EQ(ReadText(name), "old\r\n");
        return cmDiscard;
    });
    // The text has unsaved changes, so this command opens the query and runs the step queued
    // above.
    MainForm->FileNewMIOnClick(nullptr);
    EXPECT_EQ(ReadText(name), "old\r\n");
    EXPECT_TRUE(MainForm->FFilename.empty());
    EXPECT_FALSE(Timer().Running()) << "the new document resets the waiting save";
    EXPECT_EQ(Modal.Shown().size(), 1u);
}

TEST_F(AutoSaveTest, ASaveDueDuringTheQueryComesOnceTheQueryIsCancelled) {
    Start();
    const std::string name = OpenDocument("old\r\n");
    UseMode(asTimed, 1, 100, true);
    Type("new");
    Modal.Then([&](TComponent*) {
        Tick();
        return cmCancel;
    });
    // The query is cancelled, so the command is given up and the changed document stays open under
    // its name.
    MainForm->FileNewMIOnClick(nullptr);
    EXPECT_EQ(ReadText(name), "old\r\n");
    ASSERT_TRUE(Timer().Running()) << "the save waits for the dialog to close";
    const TDateTime before = Now();
    // The postponed save is made by the next tick after the dialog has closed, with no new change
    // needed.
    Tick();
    EXPECT_EQ(ReadText(name), Document());
    EXPECT_FALSE(Timer().Running());
    ExpectAutoSavedMessage(name, before);
}

// A tick beneath a Save As dialog would open a second one inside it.
TEST_F(AutoSaveTest, ASaveDueDuringASaveAsDialogOpensNoSecondDialog) {
    Start();
    // Without the manual-save rule, an automatic save of an untitled document opens a Save As
    // dialog; with it, the tick could open none and the test would show nothing.
    UseMode(asTimed, 1, 100, false);
    Type("x");
    Modal.Then([&](TComponent*) {
        Tick();
        return cmCancel;
    });
    MainForm->FileSaveAsMIOnClick(nullptr);
    EXPECT_EQ(Modal.Shown().size(), 1u);
    const std::string name = Dir.File("later.txt");
    Modal.ThenFile(name);
    Tick();
    // Shown goes on counting through the test: the first dialog came from the command, the second
    // from the waiting save.
    EXPECT_EQ(Modal.Shown().size(), 2u)
        << "the waiting save asks for a name once the first is gone";
    EXPECT_EQ(ReadText(name), Document());
}

// A save that waited on the settings dialog gives way to the settings chosen there.
TEST_F(AutoSaveTest, ASaveDueDuringTheSettingsDialogGivesWayToItsOK) {
    Start();
    const std::string name = OpenDocument("abc\r\n");
    UseMode(asTimed, 1, 100, true);
    Type("x");
    Modal.Then([&](TComponent*) {
        // Makes the save due first and changes the mode afterwards, so that OK meets a save that
        // is already waiting.
        Tick();
        AutosaveForm->NoAutoSaveRadioButtonOnClick(nullptr);
        AutosaveForm->OKButtonOnClick(nullptr);
        return cmNull;
    });
    MainForm->FileAutosaveMIOnClick(nullptr);
    EXPECT_EQ(MainForm->FAutoSaveType, asNone);
    EXPECT_FALSE(Timer().Running());
    // The x is still unsaved: turning automatic saving off has dropped the waiting save instead of
    // making it.
    EXPECT_EQ(ReadText(name), "abc\r\n");
}
