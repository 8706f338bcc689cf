// The modeless replace dialog.
#include "editor/ReplaceFormUnit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TLabel.h"
#include "support/ControlsUtility.h"
#include "support/QVKLanguageUnit.h"

TReplaceForm* ReplaceForm = nullptr;

const TClass& TReplaceForm::ClassInfo() {
    static const TClass info =
        TClassBuilder<TReplaceForm>("TReplaceForm", &TForm::ClassInfo())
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
            .Handler("ReplaceFormOnCreate", &TReplaceForm::ReplaceFormOnCreate)
            .Handler("ReplaceFormOnSetupShow", &TReplaceForm::ReplaceFormOnSetupShow)
            .Handler("ReplaceFormOnShow", &TReplaceForm::ReplaceFormOnShow)
            .Handler("FindButtonOnClick", &TReplaceForm::FindButtonOnClick)
            .Handler("ChangeButtonOnClick", &TReplaceForm::ChangeButtonOnClick)
            .Handler("ChangeAllButtonOnClick", &TReplaceForm::ChangeAllButtonOnClick)
            .Handler("CancelButton2OnClick", &TReplaceForm::CancelButton2OnClick)
            .Build();
    return info;
}

// A dialog freed before the program ends takes no further language change.
TReplaceForm::~TReplaceForm() {
    DeregisterForLanguages(this);
    if (ReplaceForm == this)
        ReplaceForm = nullptr;
}

void TReplaceForm::ReplaceFormOnCreate(TObject* /*Sender*/) {
    RegisterForLanguages(this, &TReplaceForm::OnLanguageEvent);
}

void TReplaceForm::OnLanguageEvent(TLanguageFile* Language, bool Apply) {
    Language->LoadComponentLanguage(this, Apply);
}

void TReplaceForm::ReplaceFormOnSetupShow(TObject* /*Sender*/) {
    ScaleForm(this, 11, 16);
}

void TReplaceForm::ReplaceFormOnShow(TObject* /*Sender*/) {
    FindButton->SetDefault(true);
    TextToFindEdit->SetFocus();
}

void TReplaceForm::FindButtonOnClick(TObject* /*Sender*/) {
    OnReplaceCommand(this, rcFindOnly);
}

void TReplaceForm::ChangeButtonOnClick(TObject* /*Sender*/) {
    OnReplaceCommand(this, rcReplaceSelectionThenFind);
}

void TReplaceForm::ChangeAllButtonOnClick(TObject* /*Sender*/) {
    OnReplaceCommand(this, rcReplaceAll);
}

void TReplaceForm::CancelButton2OnClick(TObject* /*Sender*/) {
    Close();
}

void InitReplaceFormUnit() {
    RegisterClasses({&TReplaceForm::ClassInfo(), &TLabel::ClassInfo(), &TEdit::ClassInfo(),
                     &TCheckBox::ClassInfo(), &TButton::ClassInfo()});
}
