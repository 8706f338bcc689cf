// The large-file warning: its buttons' results, the help command and its texts.
#include "editor/LargeFileWarningFormUnit.h"

#include "EditorTestSupport.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TLabel.h"
#include "support/QVKLanguageUnit.h"

#include <gtest/gtest.h>

// Runs the large-file warning modally with scripted clicks and checks the result of ShowModal and
// the source of the texts. Each step is queued on Modal before ShowModal, and runs while the
// dialog is up. It returns cmNull, so the result comes from the button clicked and not from the
// step.
TEST_F(EditorTest, LargeFileWarningButtonsAndHelp) {
    App->CreateForm(LargeFileWarningForm);
    // No panel has the number -1, so a help command that never arrives fails the check.
    int helpPanel = -1;
    App->OnHelp = [&](TObject*, int Panel) { helpPanel = Panel; };
    Modal.Then([&](TComponent*) {
        LargeFileWarningForm->HelpButton->Click();
        EXPECT_EQ(helpPanel, 10) << "help shows the form's context and the dialog stays";
        LargeFileWarningForm->NotAgainCheckBox->SetChecked(true);
        LargeFileWarningForm->OKButton->Click();
        return cmNull;
    });
    EXPECT_EQ(LargeFileWarningForm->ShowModal(), cmOK);
    EXPECT_TRUE(LargeFileWarningForm->NotAgainCheckBox->Checked());
    Modal.Then([&](TComponent*) {
        LargeFileWarningForm->CancelButton->Click();
        return cmNull;
    });
    EXPECT_EQ(LargeFileWarningForm->ShowModal(), cmCancel);
}

TEST_F(EditorTest, LargeFileWarningTextsComeFromTheLanguage) {
    WriteText(Dir.File("de.lng"), "LargeFileWarningForm.WarningLabel.Caption \"Gross!\"\n"
                                  "LargeFileWarningForm.NotAgainCheckBox.Caption \"~Nie\"\n");
    // The language is loaded before the form is made, so the new form comes up with these texts.
    LoadLanguage(Dir.File("de.lng"));
    App->CreateForm(LargeFileWarningForm);
    EXPECT_EQ(LargeFileWarningForm->WarningLabel->Caption(), "Gross!");
    EXPECT_EQ(LargeFileWarningForm->NotAgainCheckBox->Caption(), "~Nie");
    // The file has no key for the form's own caption, so the stored one stays.
    EXPECT_EQ(LargeFileWarningForm->Caption(), "Large File Warning");
    LoadLanguage("");
}
