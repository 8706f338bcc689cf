// The unsaved-changes dialog: Save, Discard or Cancel.
#include "editor/SaveQueryFormUnit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TLabel.h"
#include "support/ControlsUtility.h"
#include "support/QVKLanguageUnit.h"
#include "support/SystemIconUnit.h"

TSaveQueryForm* SaveQueryForm = nullptr;

const TClass& TSaveQueryForm::ClassInfo() {
    static const TClass info =
        TClassBuilder<TSaveQueryForm>("TSaveQueryForm", &TForm::ClassInfo())
            .Field("MessageLabel", &TSaveQueryForm::MessageLabel)
            .Field("SaveButton", &TSaveQueryForm::SaveButton)
            .Field("DiscardButton", &TSaveQueryForm::DiscardButton)
            .Field("CancelButton", &TSaveQueryForm::CancelButton)
            .Handler("SaveQueryFormOnCreate", &TSaveQueryForm::SaveQueryFormOnCreate)
            .Handler("SaveQueryFormOnSetupShow", &TSaveQueryForm::SaveQueryFormOnSetupShow)
            .Handler("SaveQueryFormOnShow", &TSaveQueryForm::SaveQueryFormOnShow)
            .Build();
    return info;
}

TSaveQueryForm::~TSaveQueryForm() {
    DeregisterForLanguages(this);
    if (SaveQueryForm == this)
        SaveQueryForm = nullptr;
}

void TSaveQueryForm::SaveQueryFormOnCreate(TObject* /*Sender*/) {
    RegisterForLanguages(this, &TSaveQueryForm::OnLanguageEvent);
}

void TSaveQueryForm::SaveQueryFormOnSetupShow(TObject* /*Sender*/) {
    ScaleForm(this, 11, 16);
}

void TSaveQueryForm::SaveQueryFormOnShow(TObject* /*Sender*/) {
    SaveButton->SetFocus();
}

void TSaveQueryForm::OnLanguageEvent(TLanguageFile* Language, bool Apply) {
    Language->LoadComponentLanguage(this, Apply);
}

void InitSaveQueryFormUnit() {
    RegisterClasses({&TSaveQueryForm::ClassInfo(), &TSystemIcon::ClassInfo(), &TLabel::ClassInfo(),
                     &TButton::ClassInfo()});
}
