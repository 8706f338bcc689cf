// The modeless find dialog.
#include "editor/FindFormUnit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TLabel.h"

// Passes the commands of a find dialog on to its owner and does no searching itself. Showing
// prepares the keyboard, the OK button calls OnFindClicked, and Cancel closes the window.
// OnFindClicked has to be set before the button can be clicked, because it is called without a
// check.
TFindForm* FindForm = nullptr;

const TClass& TFindForm::ClassInfo() {
    static const TClass info =
        TClassBuilder<TFindForm>("TFindForm", &TDialogForm::ClassInfo())
            .Field("OKButton", &TFindForm::OKButton)
            .Field("CancelButton", &TFindForm::CancelButton)
            .Field("TextToFindLabel", &TFindForm::TextToFindLabel)
            .Field("FromTopCheckBox", &TFindForm::FromTopCheckBox)
            .Field("HelpButton", &TFindForm::HelpButton)
            .Field("TextToFindEdit", &TFindForm::TextToFindEdit)
            .Field("CaseSensitiveCheckBox", &TFindForm::CaseSensitiveCheckBox)
            .Handler("FindFormOnCreate", &TFindForm::DialogOnCreate)
            .Handler("FindFormOnSetupShow", &TFindForm::DialogOnSetupShow)
            .Handler("FindFormOnShow", &TFindForm::FindFormOnShow)
            .Handler("OKButtonOnClick", &TFindForm::OKButtonOnClick)
            .Handler("CancelButtonOnClick", &TFindForm::CancelButtonOnClick)
            .Build();
    return info;
}

TFindForm::~TFindForm() {
    // Another instance's destruction must not clear the global.
    if (FindForm == this)
        FindForm = nullptr;
}

void TFindForm::FindFormOnShow(TObject* /*Sender*/) {
    OKButton->SetDefault(true);
    // The focus goes to the edit on each showing, so the search text can be typed straight away.
    TextToFindEdit->SetFocus();
}

void TFindForm::OKButtonOnClick(TObject* Sender) {
    // The dialog is not closed here, so the search can be repeated with the same text.
    OnFindClicked(Sender);
}

void TFindForm::CancelButtonOnClick(TObject* /*Sender*/) {
    // Being modeless, the dialog is closed directly instead of ending with a modal result.
    Close();
}

void InitFindFormUnit() {
    RegisterClasses({&TFindForm::ClassInfo(), &TButton::ClassInfo(), &TLabel::ClassInfo(),
                     &TEdit::ClassInfo(), &TCheckBox::ClassInfo()});
}
