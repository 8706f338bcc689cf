// The base of the program's dialog forms.
#include "support/DialogForm.h"

#include "support/ControlsUtility.h"
#include "support/QVKLanguageUnit.h"

// Ties a dialog to the program's language changes from creation until destruction and scales it
// when it is shown.
const TClass& TDialogForm::ClassInfo() {
    static const TClass info =
        TClassBuilder<TDialogForm>("TDialogForm", &TForm::ClassInfo()).Build();
    return info;
}

TDialogForm::~TDialogForm() {
    DeregisterForLanguages(this);
}

void TDialogForm::DialogOnCreate(TObject* /*Sender*/) {
    RegisterForLanguages(this, &TDialogForm::OnLanguageEvent);
}

void TDialogForm::DialogOnSetupShow(TObject* /*Sender*/) {
    // ScaleForm handles a form once, so showing the dialog again does not enlarge it further.
    ScaleForm(this, 11, 16);
}

void TDialogForm::OnLanguageEvent(TLanguageFile* Language, bool Apply) {
    if (Language != nullptr)
        Language->LoadComponentLanguage(this, Apply);
}
