// The unsaved-changes dialog: Save, Discard or Cancel.
#include "editor/SaveQueryFormUnit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TLabel.h"
#include "support/SystemIconUnit.h"

// Sets up the unsaved-changes dialog: it describes the form to the class registry and puts the
// focus on the save button at each showing. The three answer buttons have no click handlers in
// this class.
TSaveQueryForm* SaveQueryForm = nullptr;

const TClass& TSaveQueryForm::ClassInfo() {
    static const TClass info =
        TClassBuilder<TSaveQueryForm>("TSaveQueryForm", &TDialogForm::ClassInfo())
            .Field("MessageLabel", &TSaveQueryForm::MessageLabel)
            .Field("SaveButton", &TSaveQueryForm::SaveButton)
            .Field("DiscardButton", &TSaveQueryForm::DiscardButton)
            .Field("CancelButton", &TSaveQueryForm::CancelButton)
            .Handler("SaveQueryFormOnCreate", &TSaveQueryForm::DialogOnCreate)
            .Handler("SaveQueryFormOnSetupShow", &TSaveQueryForm::DialogOnSetupShow)
            .Handler("SaveQueryFormOnShow", &TSaveQueryForm::SaveQueryFormOnShow)
            .Build();
    return info;
}

TSaveQueryForm::~TSaveQueryForm() {
    // Only the instance the global points to may reset it.
    if (SaveQueryForm == this)
        SaveQueryForm = nullptr;
}

void TSaveQueryForm::SaveQueryFormOnShow(TObject* /*Sender*/) {
    // With the focus here, pressing the space bar straight after opening chooses saving rather
    // than discarding.
    SaveButton->SetFocus();
}

void InitSaveQueryFormUnit() {
    // TSystemIcon is registered although no field refers to it, so a stored form can contain one
    // without the class having a member for it.
    RegisterClasses({&TSaveQueryForm::ClassInfo(), &TSystemIcon::ClassInfo(), &TLabel::ClassInfo(),
                     &TButton::ClassInfo()});
}
