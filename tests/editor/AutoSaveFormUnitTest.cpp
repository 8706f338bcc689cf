// The automatic-save settings dialog: what it shows, its mode buttons, the values OK accepts
// and refuses, the conversion error, help and cancel, and its texts from a language file.
#include "editor/AutoSaveFormUnit.h"

#include "EditorTestSupport.h"
#include "platform/gui/ExceptionDialog.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TRadioButton.h"
#include "platform/gui/TScreen.h"
#include "support/ControlsUtility.h"
#include "support/QVKLanguageUnit.h"
#include "support/QVKMessageForm.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the automatic-save dialog through real modal showings without a user. Show writes the
// three settings into the form, installs a modal hook and calls ShowModal; the hook runs the
// test's Act for the dialog itself and answers message boxes and error reports on its own, logging
// them in Boxes. Tests then compare the returned command, the log and the form's fields. Boxes
// keeps growing from one Show to the next, so tests that loop over cases clear it before each.
class AutosaveFormTest : public testing::Test {
protected:
    void SetUp() override {
        TheScreen = std::make_unique<TScreen>();
        InitEditorUnits();
        App = std::make_unique<TApplication>();
        App->CreateForm(AutosaveForm);
        // CreateForm stores the new form in the global AutosaveForm, so the pointer can be copied
        // only after that call.
        Form = AutosaveForm;
    }
    void TearDown() override {
        // The hook of the last Show still refers to that call's Act, which is gone by now, so it
        // is removed before any messages are processed. The application then goes before the
        // screen, the reverse of SetUp.
        SetModalHook(nullptr);
        App->ProcessMessages();
        App.reset();
        TheScreen.reset();
    }

    // Shows the dialog for Type, Minutes and Changes; Act runs while it is open. Every box
    // shown meanwhile is logged as its title and text and answered with OK.
    TCommand Show(TAutoSaveType Type, int Minutes, int Changes, const std::function<void()>& Act) {
        // The fields are written before ShowModal because the dialog fills its buttons and edits
        // from them when it is shown.
        Form->FAutoSaveType = Type;
        Form->FMinutes = Minutes;
        Form->FChanges = Changes;
        SetModalHook([this, &Act](TComponent* Modal) {
            // A box opened by a click inside Act arrives here as a nested call while the dialog's
            // own showing is still running. The casts tell the two apart, and answering at once
            // lets the click return to Act.
            if (auto* box = dynamic_cast<TMessageForm*>(Modal)) {
                Boxes.push_back(box->Caption() + "|" + box->TheText);
                return cmOK;
            }
            if (auto* report = dynamic_cast<TExceptionDialog*>(Modal)) {
                Boxes.push_back("report|" + report->Message());
                return cmOK;
            }
            EXPECT_EQ(Modal, Form);
            Act();
            // The hook adds no answer of its own: when Act has pressed OK or Cancel, ShowModal
            // returns that command, and when Act leaves the dialog open it returns cmNull.
            return cmNull;
        });
        return Form->ShowModal();
    }

    // Enters the two numbers and presses OK as the user does.
    void EnterAndPressOK(const std::string& Minutes, const std::string& Changes) {
        // Both edits are filled whatever the mode, because OK converts both texts to numbers.
        Form->MinutesEdit->SetText(Minutes);
        Form->ChangesEdit->SetText(Changes);
        ClickControl(Form->OKButton);
    }

    std::unique_ptr<TScreen> TheScreen;
    std::unique_ptr<TApplication> App;
    TAutosaveForm* Form = nullptr;
    std::vector<std::string> Boxes;
};

TEST_F(AutosaveFormTest, ShowingTicksTheModeAndFillsTheNumbers) {
    const struct {
        TAutoSaveType Type;
        bool None, Timed, Changes;
    } cases[] = {{asNone, true, false, false},
                 {asTimed, false, true, false},
                 {asChanges, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        Show(c.Type, 25, 300, [&] {
            EXPECT_EQ(Form->NoAutoSaveRadioButton->Checked(), c.None);
            EXPECT_EQ(Form->TimedAutosaveRadioButton->Checked(), c.Timed);
            EXPECT_EQ(Form->ChangesAutosaveRadioButton->Checked(), c.Changes);
            EXPECT_EQ(Form->MinutesEdit->Text(), "25");
            EXPECT_EQ(Form->ChangesEdit->Text(), "300");
            EXPECT_EQ(Form->DefaultButton(), Form->OKButton);
        });
    }
    // The form has been shown three times by now but is listed once, so repeated showings do not
    // scale it again.
    EXPECT_EQ(std::count(ScaledForms().begin(), ScaledForms().end(), Form), 1);
}

TEST_F(AutosaveFormTest, ModeButtonsChooseTheModeAlone) {
    Show(asNone, 10, 100, [&] {
        ClickControl(Form->ChangesAutosaveRadioButton);
        // The field changes at the click itself, not when OK is pressed.
        EXPECT_EQ(Form->FAutoSaveType, asChanges);
        EXPECT_FALSE(Form->NoAutoSaveRadioButton->Checked());
        EXPECT_TRUE(Form->ChangesAutosaveRadioButton->Checked());
        ClickControl(Form->TimedAutosaveRadioButton);
        EXPECT_EQ(Form->FAutoSaveType, asTimed);
        EXPECT_TRUE(Form->TimedAutosaveRadioButton->Checked());
        EXPECT_FALSE(Form->ChangesAutosaveRadioButton->Checked());
        ClickControl(Form->NoAutoSaveRadioButton);
        EXPECT_EQ(Form->FAutoSaveType, asNone);
        EXPECT_TRUE(Form->NoAutoSaveRadioButton->Checked());
        EXPECT_FALSE(Form->TimedAutosaveRadioButton->Checked());
    });
}

// Title and text are joined with a bar, the same form in which the hook logs a message box.
const char* const MinutesBox = "Error|Number of minutes must be 1 to 600";
const char* const ChangesBox = "Error|Number of changes must be 10 to 1000";

TEST_F(AutosaveFormTest, OKAcceptsTheRangeOfTheChosenModeOnly) {
    // Each limit is tried from both sides: 600 and 601, 1 and 0, 10 and 9, 1000 and 1001. The
    // remaining rows show that the number of the other mode is not checked for range: timed saving
    // accepts 5 changes, saving by changes accepts 0 minutes, and with saving off even 99999 and
    // -3 pass.
    const struct {
        TAutoSaveType Type;
        const char* Minutes;
        const char* Changes;
        const char* Box; // nullptr: accepted
    } cases[] = {
        {asTimed, "600", "100", nullptr},    {asTimed, "1", "100", nullptr},
        {asTimed, "601", "100", MinutesBox}, {asTimed, "0", "100", MinutesBox},
        {asTimed, "-5", "100", MinutesBox},  {asTimed, "10", "5", nullptr},
        {asChanges, "10", "10", nullptr},    {asChanges, "10", "1000", nullptr},
        {asChanges, "10", "9", ChangesBox},  {asChanges, "10", "1001", ChangesBox},
        {asChanges, "0", "500", nullptr},    {asNone, "0", "0", nullptr},
        {asNone, "99999", "-3", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Type) + " " + c.Minutes + " " + c.Changes);
        Boxes.clear();
        const TCommand result =
            Show(c.Type, 10, 100, [&] { EnterAndPressOK(c.Minutes, c.Changes); });
        if (c.Box == nullptr) {
            EXPECT_EQ(result, cmOK);
            EXPECT_TRUE(Boxes.empty());
            // Both numbers are stored on OK, including the one whose range was not checked: with
            // asNone the form ends up with 99999 minutes and -3 changes.
            EXPECT_EQ(Form->FMinutes, std::atoi(c.Minutes));
            EXPECT_EQ(Form->FChanges, std::atoi(c.Changes));
        } else {
            // A refusal leaves the dialog without a result, and since Act does nothing more, Show
            // comes back with cmNull.
            EXPECT_EQ(result, cmNull);
            EXPECT_EQ(Boxes, std::vector<std::string>{c.Box});
        }
    }
}

TEST_F(AutosaveFormTest, ARefusedValueKeepsTheDialogOpenUntilItIsMended) {
    const TCommand result = Show(asTimed, 10, 100, [&] {
        // By the time this call returns, the hook has already answered the error box, so the
        // checks below see the dialog as the user would after closing the box. The second entry is
        // then made in the same showing.
        EnterAndPressOK("601", "100");
        EXPECT_EQ(Form->ModalResult(), cmNull);
        EXPECT_TRUE(Form->Visible());
        EnterAndPressOK("600", "100");
    });
    EXPECT_EQ(result, cmOK);
    EXPECT_EQ(Boxes, std::vector<std::string>{MinutesBox});
    EXPECT_EQ(Form->FMinutes, 600);
}

TEST_F(AutosaveFormTest, AFieldThatIsNoNumberShowsTheConversionErrorAndStaysOpen) {
    const struct {
        TAutoSaveType Type;
        const char* Minutes;
        const char* Changes;
        const char* Report;
    } cases[] = {
        {asTimed, "", "100", "report|'' is not a valid integer value"},
        {asNone, "10", "99999999999", "report|'99999999999' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Report);
        Boxes.clear();
        const TCommand result = Show(c.Type, 7, 70, [&] {
            EnterAndPressOK(c.Minutes, c.Changes);
            EXPECT_EQ(Form->ModalResult(), cmNull);
        });
        EXPECT_EQ(result, cmNull);
        EXPECT_EQ(Boxes, std::vector<std::string>{c.Report});
        // The minutes text "10" of the second case is valid, yet FMinutes stays at 7: nothing is
        // stored unless both fields convert.
        EXPECT_EQ(Form->FMinutes, 7);
        EXPECT_EQ(Form->FChanges, 70);
    }
}

TEST_F(AutosaveFormTest, TextsComeFromTheLanguageFile) {
    const TTempDir dir;
    WriteText(dir.File("test.lng"), "AutosaveForm.OKButton.Caption \"~Gut\"\r\n"
                                    "AutosaveForm.ErrorTitle \"Fehler\"\r\n"
                                    "AutosaveForm.MinutesError \"Minuten von 1 bis 600\"\r\n");
    // The form already exists, so applying the file changes the caption of a living button, while
    // the two error texts show their effect only when a box is built.
    ApplyLanguage(new TLanguageFile(dir.File("test.lng")));
    EXPECT_EQ(Form->OKButton->Caption(), "~Gut");
    Show(asTimed, 10, 100, [&] { EnterAndPressOK("0", "100"); });
    EXPECT_EQ(Boxes, std::vector<std::string>{"Fehler|Minuten von 1 bis 600"});
    // The file has no entry for this text, so it keeps its built-in wording.
    EXPECT_EQ(Form->NumberChangesError, "Number of changes must be 10 to 1000");
    // Applies a name that was never written to the folder, so that the German texts do not remain
    // the applied language after this test.
    ApplyLanguage(new TLanguageFile(dir.File("missing.lng")));
}

TEST_F(AutosaveFormTest, HelpShowsItsPanelAndCancelCloses) {
    std::vector<int> panels;
    App->OnHelp = [&](TObject*, int Panel) { panels.push_back(Panel); };
    const TCommand result = Show(asTimed, 10, 100, [&] {
        ClickControl(Form->HelpButton);
        EXPECT_EQ(Form->ModalResult(), cmNull) << "help keeps the dialog open";
        // Leaves a refused 0 in the minutes field before Cancel is pressed. The log ends with a
        // single box, so Cancel closes without checking the fields again.
        EnterAndPressOK("0", "100");
        ClickControl(Form->CancelButton);
    });
    EXPECT_EQ(result, cmCancel);
    EXPECT_EQ(panels, std::vector<int>{4});
    EXPECT_EQ(Boxes, std::vector<std::string>{MinutesBox});
}

} // namespace
