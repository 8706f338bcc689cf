// The unsaved-changes dialog: its buttons' results, the focus on Save and its texts.
#include "editor/SaveQueryFormUnit.h"

#include "EditorTestSupport.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TLabel.h"
#include "support/ControlsUtility.h"
#include "support/QVKLanguageUnit.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST_F(EditorTest, SaveQueryButtonsGiveTheirResults) {
    App->CreateForm(SaveQueryForm);
    // The form must exist before this table is built, because the entries read its button fields.
    const struct {
        TButton* Button;
        TCommand Result;
    } cases[] = {{SaveQueryForm->SaveButton, cmSave},
                 {SaveQueryForm->DiscardButton, cmDiscard},
                 {SaveQueryForm->CancelButton, cmCancel}};
    for (const auto& c : cases) {
        // The script runs inside ShowModal and returns cmNull, so the result has to come from the
        // clicked button. Capturing by reference works because ShowModal finishes within the same
        // pass of the loop.
        Modal.Then([&](TComponent*) {
            c.Button->Click();
            return cmNull;
        });
        EXPECT_EQ(SaveQueryForm->ShowModal(), c.Result) << c.Button->Name();
    }
    EXPECT_TRUE(SaveQueryForm->SaveButton->Default());
    EXPECT_TRUE(SaveQueryForm->CancelButton->Cancel());
    const auto& scaled = ScaledForms();
    // The form has been shown three times by now, yet may appear only once.
    EXPECT_EQ(std::count(scaled.begin(), scaled.end(), SaveQueryForm), 1) << "scaled once";
}

TEST_F(EditorTest, SaveQueryTextsComeFromTheLanguage) {
    WriteText(Dir.File("de.lng"), "SaveQueryForm.MessageLabel.Caption \"Speichern?\"\n"
                                  "SaveQueryForm.DiscardButton.Caption \"~Verwerfen\"\n");
    // The language is loaded before the form is created, so the form has to pick up its texts
    // during creation. SaveButton has no entry and keeps its stored caption.
    LoadLanguage(Dir.File("de.lng"));
    App->CreateForm(SaveQueryForm);
    EXPECT_EQ(SaveQueryForm->MessageLabel->Caption(), "Speichern?");
    EXPECT_EQ(SaveQueryForm->DiscardButton->Caption(), "~Verwerfen");
    EXPECT_EQ(SaveQueryForm->SaveButton->Caption(), "~Save");
    LoadLanguage("");
}
