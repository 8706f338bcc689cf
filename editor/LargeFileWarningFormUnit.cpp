// The warning shown before a file larger than 1,000,000 bytes is loaded.
#include "editor/LargeFileWarningFormUnit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TLabel.h"

// Ties the warning's stored form to its class and keeps the global pointer from outliving the
// dialog, while its behaviour comes from TDialogForm.
TLargeFileWarningForm* LargeFileWarningForm = nullptr;

const TClass& TLargeFileWarningForm::ClassInfo() {
    // Neither the buttons nor NotAgainCheckBox has a click handler in this table; its two handlers
    // are the inherited ones for creation and setup.
    static const TClass info =
        TClassBuilder<TLargeFileWarningForm>("TLargeFileWarningForm", &TDialogForm::ClassInfo())
            .Field("OKButton", &TLargeFileWarningForm::OKButton)
            .Field("CancelButton", &TLargeFileWarningForm::CancelButton)
            .Field("WarningLabel", &TLargeFileWarningForm::WarningLabel)
            .Field("NotAgainCheckBox", &TLargeFileWarningForm::NotAgainCheckBox)
            .Field("HelpButton", &TLargeFileWarningForm::HelpButton)
            .Handler("LargeFileWarningFormOnCreate", &TLargeFileWarningForm::DialogOnCreate)
            .Handler("LargeFileWarningFormOnSetupShow", &TLargeFileWarningForm::DialogOnSetupShow)
            .Build();
    return info;
}

TLargeFileWarningForm::~TLargeFileWarningForm() {
    // Only the instance the global names resets it.
    if (LargeFileWarningForm == this)
        LargeFileWarningForm = nullptr;
}

void InitLargeFileWarningFormUnit() {
    // Besides the dialog, this lists the class of each control type bound above; a control of a
    // new type belongs here too.
    RegisterClasses({&TLargeFileWarningForm::ClassInfo(), &TButton::ClassInfo(),
                     &TLabel::ClassInfo(), &TCheckBox::ClassInfo()});
}
