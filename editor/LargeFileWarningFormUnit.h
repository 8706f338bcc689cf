// The warning shown before a file larger than 1,000,000 bytes is loaded.
#pragma once

#include "support/DialogForm.h"

class TButton;
class TCheckBox;
class TLabel;

// Asks whether to load a large file; its check box turns the warning off.
class TLargeFileWarningForm : public TDialogForm {
public:
    QX_CLASS_INFO
    explicit TLargeFileWarningForm(TComponent* AOwner) : TDialogForm(AOwner) {}
    ~TLargeFileWarningForm() override;

    TButton* OKButton = nullptr;
    TButton* CancelButton = nullptr;
    TLabel* WarningLabel = nullptr;
    TCheckBox* NotAgainCheckBox = nullptr;
    TButton* HelpButton = nullptr;
};

extern TLargeFileWarningForm* LargeFileWarningForm;

// The unit's initialisation: registers the classes its stored form names.
void InitLargeFileWarningFormUnit();
