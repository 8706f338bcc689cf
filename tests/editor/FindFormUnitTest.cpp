// The find dialog: built from its stored form, its buttons, showing, scaling and languages.
#include "editor/FindFormUnit.h"

#include "FindTestSupport.h"

#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TLabel.h"
#include "support/ControlsUtility.h"
#include "support/QVKLanguageUnit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Exercises the find dialog as an object of its own; no main window is created here. The fixture
// adds one step to the shared set-up: it has the application create the form, which the tests then
// reach through the global FindForm. A new form is made for each test, so captions, check marks
// and handlers set in one don't reach the next. Events are observed through lambdas put into the
// handler slots of the form and the application.
class FindFormTest : public TDialogTest {
protected:
    void SetUp() override {
        // App is null until the base has run, so this has to come before CreateForm.
        TDialogTest::SetUp();
        App->CreateForm(FindForm);
    }
};

TEST_F(FindFormTest, EveryFieldHoldsItsStoredComponent) {
    ASSERT_NE(FindForm, nullptr);
    EXPECT_EQ(FindForm->Caption(), "Find Text");
    EXPECT_EQ(FindForm->HelpContext(), 2);
    EXPECT_EQ(FindForm->OKButton->Caption(), "~Find");
    EXPECT_EQ(FindForm->CancelButton->Caption(), "Cancel");
    EXPECT_EQ(FindForm->HelpButton->Caption(), "~Help");
    EXPECT_EQ(FindForm->TextToFindLabel->FocusControl(), FindForm->TextToFindEdit);
    EXPECT_EQ(FindForm->CaseSensitiveCheckBox->Caption(), "~Case sensitive");
    EXPECT_EQ(FindForm->FromTopCheckBox->Caption(), "From ~top");
    EXPECT_FALSE(FindForm->Visible());
}

TEST_F(FindFormTest, FindHandsItsButtonOnAndTheDialogStaysOpen) {
    // The senders are kept by address, so the comparison shows both that the handler ran twice and
    // that it was passed the button and not the form.
    std::vector<TObject*> senders;
    FindForm->OnFindClicked = [&senders](TObject* Sender) { senders.push_back(Sender); };
    FindForm->Show();
    FindForm->OKButton->Click();
    FindForm->OKButton->Click();
    EXPECT_EQ(senders, (std::vector<TObject*>{FindForm->OKButton, FindForm->OKButton}));
    EXPECT_TRUE(FindForm->Visible());

    std::vector<int> panels;
    App->OnHelp = [&panels](TObject*, int Panel) { panels.push_back(Panel); };
    FindForm->HelpButton->Click();
    // The panel number is the form's own HelpContext of 2, which the Help button hands to the
    // application's handler.
    EXPECT_EQ(panels, std::vector<int>{2});
    EXPECT_TRUE(FindForm->Visible());

    FindForm->CancelButton->Click();
    EXPECT_FALSE(FindForm->Visible());
    // The count is still 2: neither Help nor Cancel goes through OnFindClicked.
    EXPECT_EQ(senders.size(), 2u);
}

TEST_F(FindFormTest, ShowingMakesFindTheDefaultAndFocusesTheText) {
    // Gives the default to the other button first, so the check below can't pass on the stored
    // state alone; Show has to move it back to OKButton.
    FindForm->CancelButton->SetDefault(true);
    FindForm->Show();
    App->ProcessMessages();
    EXPECT_EQ(FindForm->DefaultButton(), FindForm->OKButton);
    // The form's field CancelButton hides the TForm method of the same name, so the cast is needed
    // to call the method.
    EXPECT_EQ(static_cast<TForm*>(FindForm)->CancelButton(), FindForm->CancelButton);
    EXPECT_TRUE(FindForm->TextToFindEdit->Focused());
}

TEST_F(FindFormTest, ScaledOnceWhenFirstSetUp) {
    FindForm->Show();
    FindForm->Hide();
    FindForm->Show();
    EXPECT_EQ(std::count(ScaledForms().begin(), ScaledForms().end(), FindForm), 1);
}

TEST_F(FindFormTest, RegistersForLanguagesAndTranslatesItsComponents) {
    EXPECT_TRUE(RegisteredForLanguages(FindForm));
    TTempLanguage language("FindForm.Caption \"Text suchen\"\r\n"
                           "FindForm.OKButton.Caption \"~Suchen\"\r\n"
                           "FindForm.FromTopCheckBox.Caption \"Von ~oben\"\r\n");
    // With true the form takes its texts from the file. A component without a key there, such as
    // CancelButton, keeps its stored caption.
    FindForm->OnLanguageEvent(&language.File(), true);
    EXPECT_EQ(FindForm->Caption(), "Text suchen");
    EXPECT_EQ(FindForm->OKButton->Caption(), "~Suchen");
    EXPECT_EQ(FindForm->FromTopCheckBox->Caption(), "Von ~oben");
    EXPECT_EQ(FindForm->CancelButton->Caption(), "Cancel");
    EXPECT_EQ(language.File().Prefix(), "FindForm.");

    // Keeps the address for the lookup after the delete. It is only compared with the registered
    // owners, not followed.
    TFindForm* gone = FindForm;
    delete FindForm;
    FindForm = nullptr;
    EXPECT_FALSE(RegisteredForLanguages(gone));
}

TEST_F(FindFormTest, ReportsItsKeysInTheStoredOrder) {
    TTempLanguage language("");
    language.File().StartUpdate();
    FindForm->OnLanguageEvent(&language.File(), false);
    // Written reads the file from disk, so the update has to be ended before it is called.
    language.File().EndUpdate();
    // The file held no keys, so each line carries the *** mark. Empty hints are listed too, while
    // TextToFindEdit has no line.
    EXPECT_EQ(language.Written(),
              "FindForm.Caption \"Find Text\" ***\r\n"
              "FindForm.OKButton.Caption \"~Find\" ***\r\n"
              "FindForm.OKButton.Hint \"\" ***\r\n"
              "FindForm.CancelButton.Caption \"Cancel\" ***\r\n"
              "FindForm.CancelButton.Hint \"\" ***\r\n"
              "FindForm.CaseSensitiveCheckBox.Caption \"~Case sensitive\" ***\r\n"
              "FindForm.CaseSensitiveCheckBox.Hint \"\" ***\r\n"
              "FindForm.HelpButton.Caption \"~Help\" ***\r\n"
              "FindForm.HelpButton.Hint \"\" ***\r\n"
              "FindForm.FromTopCheckBox.Caption \"From ~top\" ***\r\n"
              "FindForm.FromTopCheckBox.Hint \"\" ***\r\n"
              "FindForm.TextToFindLabel.Caption \"F~ind:\" ***\r\n"
              "FindForm.TextToFindLabel.Hint \"\" ***\r\n");
    EXPECT_EQ(FindForm->Caption(), "Find Text");
}

} // namespace
