// The modeless find dialog.
#include "editor/FindFormUnit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TLabel.h"
#include "support/ControlsUtility.h"
#include "support/QVKLanguageUnit.h"

TFindForm* FindForm = nullptr;

const TClass& TFindForm::ClassInfo() {
    static const TClass info =
        TClassBuilder<TFindForm>("TFindForm", &TForm::ClassInfo())
            .Field("OKButton", &TFindForm::OKButton)
            .Field("CancelButton", &TFindForm::CancelButton)
            .Field("TextToFindLabel", &TFindForm::TextToFindLabel)
            .Field("FromTopCheckBox", &TFindForm::FromTopCheckBox)
            .Field("HelpButton", &TFindForm::HelpButton)
            .Field("TextToFindEdit", &TFindForm::TextToFindEdit)
            .Field("CaseSensitiveCheckBox", &TFindForm::CaseSensitiveCheckBox)
            .Handler("FindFormOnCreate", &TFindForm::FindFormOnCreate)
            .Handler("FindFormOnSetupShow", &TFindForm::FindFormOnSetupShow)
            .Handler("FindFormOnShow", &TFindForm::FindFormOnShow)
            .Handler("OKButtonOnClick", &TFindForm::OKButtonOnClick)
            .Handler("CancelButtonOnClick", &TFindForm::CancelButtonOnClick)
            .Build();
    return info;
}

// A dialog freed before the program ends takes no further language change.
TFindForm::~TFindForm() {
    DeregisterForLanguages(this);
    if (FindForm == this)
        FindForm = nullptr;
}

void TFindForm::FindFormOnCreate(TObject* /*Sender*/) {
    RegisterForLanguages(this, &TFindForm::OnLanguageEvent);
}

void TFindForm::OnLanguageEvent(TLanguageFile* Language, bool Apply) {
    Language->LoadComponentLanguage(this, Apply);
}

void TFindForm::FindFormOnSetupShow(TObject* /*Sender*/) {
    ScaleForm(this, 11, 16);
}

void TFindForm::FindFormOnShow(TObject* /*Sender*/) {
    OKButton->SetDefault(true);
    TextToFindEdit->SetFocus();
}

void TFindForm::OKButtonOnClick(TObject* Sender) {
    OnFindClicked(Sender);
}

void TFindForm::CancelButtonOnClick(TObject* /*Sender*/) {
    Close();
}

void InitFindFormUnit() {
    RegisterClasses({&TFindForm::ClassInfo(), &TButton::ClassInfo(), &TLabel::ClassInfo(),
                     &TEdit::ClassInfo(), &TCheckBox::ClassInfo()});
}
