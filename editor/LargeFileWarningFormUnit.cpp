// The warning shown before a file larger than 1,000,000 bytes is loaded.
#include "editor/LargeFileWarningFormUnit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TLabel.h"
#include "support/ControlsUtility.h"
#include "support/QVKLanguageUnit.h"

TLargeFileWarningForm* LargeFileWarningForm = nullptr;

const TClass& TLargeFileWarningForm::ClassInfo() {
    static const TClass info =
        TClassBuilder<TLargeFileWarningForm>("TLargeFileWarningForm", &TForm::ClassInfo())
            .Field("OKButton", &TLargeFileWarningForm::OKButton)
            .Field("CancelButton", &TLargeFileWarningForm::CancelButton)
            .Field("WarningLabel", &TLargeFileWarningForm::WarningLabel)
            .Field("NotAgainCheckBox", &TLargeFileWarningForm::NotAgainCheckBox)
            .Field("HelpButton", &TLargeFileWarningForm::HelpButton)
            .Handler("LargeFileWarningFormOnCreate",
                     &TLargeFileWarningForm::LargeFileWarningFormOnCreate)
            .Handler("LargeFileWarningFormOnSetupShow",
                     &TLargeFileWarningForm::LargeFileWarningFormOnSetupShow)
            .Build();
    return info;
}

TLargeFileWarningForm::~TLargeFileWarningForm() {
    DeregisterForLanguages(this);
    if (LargeFileWarningForm == this)
        LargeFileWarningForm = nullptr;
}

void TLargeFileWarningForm::LargeFileWarningFormOnCreate(TObject* /*Sender*/) {
    RegisterForLanguages(this, &TLargeFileWarningForm::OnLanguageEvent);
}

void TLargeFileWarningForm::LargeFileWarningFormOnSetupShow(TObject* /*Sender*/) {
    ScaleForm(this, 11, 16);
}

void TLargeFileWarningForm::OnLanguageEvent(TLanguageFile* Language, bool Apply) {
    Language->LoadComponentLanguage(this, Apply);
}

void InitLargeFileWarningFormUnit() {
    RegisterClasses({&TLargeFileWarningForm::ClassInfo(), &TButton::ClassInfo(),
                     &TLabel::ClassInfo(), &TCheckBox::ClassInfo()});
}
