// The unsaved-changes dialog: Save, Discard or Cancel.
#pragma once

#include "support/DialogForm.h"

class TButton;
class TLabel;

// The modal result of the Save button; Discard gives cmDiscard, Cancel cmCancel.
inline constexpr TCommand cmSave = 0x8005;
inline constexpr TCommand cmDiscard = 0x803D;

// Asks what to do with unsaved changes; the main form acts on its modal result.
class TSaveQueryForm : public TDialogForm {
public:
    QX_CLASS_INFO
    explicit TSaveQueryForm(TComponent* AOwner) : TDialogForm(AOwner) {}
    ~TSaveQueryForm() override;

    void SaveQueryFormOnShow(TObject* Sender);

    TLabel* MessageLabel = nullptr;
    TButton* SaveButton = nullptr;
    TButton* DiscardButton = nullptr;
    TButton* CancelButton = nullptr;
};

extern TSaveQueryForm* SaveQueryForm;

// The unit's initialisation: registers the classes its stored form names.
void InitSaveQueryFormUnit();
