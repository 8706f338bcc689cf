// The modeless replace dialog.
#include "editor/ReplaceFormUnit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TLabel.h"

// Turns the replace dialog's buttons into commands for whoever set OnReplaceCommand. The handlers
// do no searching themselves: each passes the form as Sender with one command value, and the
// dialog stays open unless the callback closes it. Showing the form prepares the default button
// and the focus, and the cancel button just closes it.
TReplaceForm* ReplaceForm = nullptr;

const TClass& TReplaceForm::ClassInfo() {
    // The handler strings are matched by name, so "CancelButton2OnClick" has to stay as it is even
    // though the field is called CancelButton.
    static const TClass info =
        TClassBuilder<TReplaceForm>("TReplaceForm", &TDialogForm::ClassInfo())
            .Field("TextToFindLabel", &TReplaceForm::TextToFindLabel)
            .Field("FindButton", &TReplaceForm::FindButton)
            .Field("ChangeButton", &TReplaceForm::ChangeButton)
            .Field("ChangeAllButton", &TReplaceForm::ChangeAllButton)
            .Field("CancelButton", &TReplaceForm::CancelButton)
            .Field("HelpButton", &TReplaceForm::HelpButton)
            .Field("FromTopCheckBox", &TReplaceForm::FromTopCheckBox)
            .Field("ReplaceTextLabel", &TReplaceForm::ReplaceTextLabel)
            .Field("ReplaceTextEdit", &TReplaceForm::ReplaceTextEdit)
            .Field("TextToFindEdit", &TReplaceForm::TextToFindEdit)
            .Field("CaseSensitiveCheckBox", &TReplaceForm::CaseSensitiveCheckBox)
            .Handler("ReplaceFormOnCreate", &TReplaceForm::DialogOnCreate)
            .Handler("ReplaceFormOnSetupShow", &TReplaceForm::DialogOnSetupShow)
            .Handler("ReplaceFormOnShow", &TReplaceForm::ReplaceFormOnShow)
            .Handler("FindButtonOnClick", &TReplaceForm::FindButtonOnClick)
            .Handler("ChangeButtonOnClick", &TReplaceForm::ChangeButtonOnClick)
            .Handler("ChangeAllButtonOnClick", &TReplaceForm::ChangeAllButtonOnClick)
            .Handler("CancelButton2OnClick", &TReplaceForm::CancelButton2OnClick)
            .Build();
    return info;
}

TReplaceForm::~TReplaceForm() {
    // Compares first, so that the end of one instance does not drop the pointer to another.
    if (ReplaceForm == this)
        ReplaceForm = nullptr;
}

void TReplaceForm::ReplaceFormOnShow(TObject* /*Sender*/) {
    FindButton->SetDefault(true);
    // Runs on every showing, so typing goes to the search text each time the dialog opens.
    TextToFindEdit->SetFocus();
}

void TReplaceForm::FindButtonOnClick(TObject* /*Sender*/) {
    // The callback must be set before a button is pressed: calling an empty std::function throws
    // std::bad_function_call. The same holds for the other two command buttons.
    OnReplaceCommand(this, rcFindOnly);
}

void TReplaceForm::ChangeButtonOnClick(TObject* /*Sender*/) {
    OnReplaceCommand(this, rcReplaceSelectionThenFind);
}

void TReplaceForm::ChangeAllButtonOnClick(TObject* /*Sender*/) {
    // Sends rcReplaceAll, which works from the search start; no button in this dialog sends
    // rcReplaceSelectionAndAll.
    OnReplaceCommand(this, rcReplaceAll);
}

void TReplaceForm::CancelButton2OnClick(TObject* /*Sender*/) {
    Close();
}

void InitReplaceFormUnit() {
    RegisterClasses({&TReplaceForm::ClassInfo(), &TLabel::ClassInfo(), &TEdit::ClassInfo(),
                     &TCheckBox::ClassInfo(), &TButton::ClassInfo()});
}
