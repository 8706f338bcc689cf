// The replace dialog: built from its stored form, the commands of its buttons, showing,
// scaling and languages.
#include "editor/ReplaceFormUnit.h"

#include "FindTestSupport.h"

#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TLabel.h"
#include "support/ControlsUtility.h"
#include "support/QVKLanguageUnit.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Gives the tests a newly created ReplaceForm whose replace commands are recorded instead of
// carried out, so a test can compare what was sent, in which order and by whom.
class ReplaceFormTest : public TDialogTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the next step already needs App.
        TDialogTest::SetUp();
        App->CreateForm(ReplaceForm);
        ReplaceForm->OnReplaceCommand = [this](TObject* Sender, TReplaceCommand Command) {
            Commands.emplace_back(Sender, Command);
        };
    }

    std::vector<std::pair<TObject*, TReplaceCommand>> Commands;
};

TEST_F(ReplaceFormTest, EveryFieldHoldsItsStoredComponent) {
    // Stops the test here if the form was not created, since the checks below go through the
    // pointer.
    ASSERT_NE(ReplaceForm, nullptr);
    EXPECT_EQ(ReplaceForm->Caption(), "Replace Text");
    EXPECT_EQ(ReplaceForm->HelpContext(), 3);
    EXPECT_EQ(ReplaceForm->FindButton->Caption(), "~Find");
    EXPECT_EQ(ReplaceForm->ChangeButton->Caption(), "C~hange");
    EXPECT_EQ(ReplaceForm->ChangeAllButton->Caption(), "Change ~All");
    EXPECT_EQ(ReplaceForm->CancelButton->Caption(), "Cancel");
    EXPECT_EQ(ReplaceForm->HelpButton->Caption(), "Help");
    // The stored form names the focus control as text, so comparing pointers shows that the name
    // was resolved to the very edit held in the field.
    EXPECT_EQ(ReplaceForm->TextToFindLabel->FocusControl(), ReplaceForm->TextToFindEdit);
    EXPECT_EQ(ReplaceForm->ReplaceTextLabel->FocusControl(), ReplaceForm->ReplaceTextEdit);
    EXPECT_EQ(ReplaceForm->CaseSensitiveCheckBox->Caption(), "~Case sensitive");
    EXPECT_EQ(ReplaceForm->FromTopCheckBox->Caption(), "From ~top");
}

// Find, Change and Change All leave the dialog open, while Cancel hides it without sending
// anything, so the count is still three at the end.
TEST_F(ReplaceFormTest, EachButtonSendsItsCommandWithTheDialogAsSender) {
    ReplaceForm->Show();
    ReplaceForm->FindButton->Click();
    ReplaceForm->ChangeButton->Click();
    ReplaceForm->ChangeAllButton->Click();
    EXPECT_EQ(Commands, (std::vector<std::pair<TObject*, TReplaceCommand>>{
                            {ReplaceForm, rcFindOnly},
                            {ReplaceForm, rcReplaceSelectionThenFind},
                            {ReplaceForm, rcReplaceAll}}));
    EXPECT_TRUE(ReplaceForm->Visible());

    std::vector<int> panels;
    App->OnHelp = [&panels](TObject*, int Panel) { panels.push_back(Panel); };
    ReplaceForm->HelpButton->Click();
    // The panel number is the form's own HelpContext, 3.
    EXPECT_EQ(panels, std::vector<int>{3});

    ReplaceForm->CancelButton->Click();
    EXPECT_FALSE(ReplaceForm->Visible());
    EXPECT_EQ(Commands.size(), 3u);
}

TEST_F(ReplaceFormTest, ShowingMakesFindTheDefaultAndFocusesTheText) {
    // The default is moved to Change beforehand; otherwise Find, which is stored as the default,
    // would pass the check below even if showing did nothing.
    ReplaceForm->ChangeButton->SetDefault(true);
    ReplaceForm->Show();
    App->ProcessMessages();
    EXPECT_EQ(ReplaceForm->DefaultButton(), ReplaceForm->FindButton);
    // The CancelButton field of TReplaceForm hides the TForm method of the same name, so the cast
    // to the base class is needed to call the method.
    EXPECT_EQ(static_cast<TForm*>(ReplaceForm)->CancelButton(), ReplaceForm->CancelButton);
    EXPECT_TRUE(ReplaceForm->TextToFindEdit->Focused());
}

TEST_F(ReplaceFormTest, ScaledOnceWhenFirstSetUp) {
    ReplaceForm->Show();
    ReplaceForm->Hide();
    ReplaceForm->Show();
    // The two iterators come from separate calls, so ScaledForms() has to return the same
    // container both times.
    EXPECT_EQ(std::count(ScaledForms().begin(), ScaledForms().end(), ReplaceForm), 1);
}

TEST_F(ReplaceFormTest, RegistersForLanguagesAndTranslatesItsComponents) {
    EXPECT_TRUE(RegisteredForLanguages(ReplaceForm));
    // ChangeButton has no entry here, so its stored caption has to survive the translation.
    TTempLanguage language("ReplaceForm.Caption \"Text ersetzen\"\r\n"
                           "ReplaceForm.ChangeAllButton.Caption \"~Alle ändern\"\r\n"
                           "ReplaceForm.ReplaceTextLabel.Caption \"~Ersetzen durch:\"\r\n");
    ReplaceForm->OnLanguageEvent(&language.File(), true);
    EXPECT_EQ(ReplaceForm->Caption(), "Text ersetzen");
    EXPECT_EQ(ReplaceForm->ChangeAllButton->Caption(), "~Alle ändern");
    EXPECT_EQ(ReplaceForm->ReplaceTextLabel->Caption(), "~Ersetzen durch:");
    EXPECT_EQ(ReplaceForm->ChangeButton->Caption(), "C~hange");
    EXPECT_EQ(language.File().Prefix(), "ReplaceForm.");

    // Keeps the address only to look up the registration after the form is gone; it must not be
    // dereferenced.
    TReplaceForm* gone = ReplaceForm;
    delete ReplaceForm;
    ReplaceForm = nullptr;
    EXPECT_FALSE(RegisteredForLanguages(gone));
}

TEST_F(ReplaceFormTest, ReportsItsKeysInTheStoredOrder) {
    TTempLanguage language("");
    language.File().StartUpdate();
    ReplaceForm->OnLanguageEvent(&language.File(), false);
    language.File().EndUpdate();
    std::string keys;
    const std::string written = language.Written();
    // Takes the key from each written line, up to its first space, so "ReplaceForm.Caption" ends
    // at position 19. The next line starts two characters past the end found, so each line has to
    // end in CR LF.
    for (std::size_t pos = 0; pos < written.size();) {
        const std::size_t end = written.find("\r\n", pos);
        keys += written.substr(pos, written.find(' ', pos) - pos) + "\n";
        pos = end + 2;
    }
    // The form's own caption comes first, then the components in stored order; the two edits
    // report no keys.
    EXPECT_EQ(keys, "ReplaceForm.Caption\n"
                    "ReplaceForm.CaseSensitiveCheckBox.Caption\n"
                    "ReplaceForm.CaseSensitiveCheckBox.Hint\n"
                    "ReplaceForm.FromTopCheckBox.Caption\n"
                    "ReplaceForm.FromTopCheckBox.Hint\n"
                    "ReplaceForm.FindButton.Caption\n"
                    "ReplaceForm.FindButton.Hint\n"
                    "ReplaceForm.ChangeButton.Caption\n"
                    "ReplaceForm.ChangeButton.Hint\n"
                    "ReplaceForm.ChangeAllButton.Caption\n"
                    "ReplaceForm.ChangeAllButton.Hint\n"
                    "ReplaceForm.CancelButton.Caption\n"
                    "ReplaceForm.CancelButton.Hint\n"
                    "ReplaceForm.HelpButton.Caption\n"
                    "ReplaceForm.HelpButton.Hint\n"
                    "ReplaceForm.ReplaceTextLabel.Caption\n"
                    "ReplaceForm.ReplaceTextLabel.Hint\n"
                    "ReplaceForm.TextToFindLabel.Caption\n"
                    "ReplaceForm.TextToFindLabel.Hint\n");
}

} // namespace
