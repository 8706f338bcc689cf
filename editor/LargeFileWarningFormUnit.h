// The warning shown before a file larger than 1,000,000 bytes is loaded.
#pragma once

#include "platform/gui/TForm.h"

class TButton;
class TCheckBox;
class TLabel;
class TLanguageFile;

// Asks whether to load a large file; its check box turns the warning off.
class TLargeFileWarningForm : public TForm {
public:
    QX_CLASS_INFO
    explicit TLargeFileWarningForm(TComponent* AOwner) : TForm(AOwner) {}
    ~TLargeFileWarningForm() override;

    void LargeFileWarningFormOnCreate(TObject* Sender);
    void LargeFileWarningFormOnSetupShow(TObject* Sender);
    void OnLanguageEvent(TLanguageFile* Language, bool Apply);

    TButton* OKButton = nullptr;
    TButton* CancelButton = nullptr;
    TLabel* WarningLabel = nullptr;
    TCheckBox* NotAgainCheckBox = nullptr;
    TButton* HelpButton = nullptr;
};

extern TLargeFileWarningForm* LargeFileWarningForm;

// The unit's initialisation: registers the classes its stored form names.
void InitLargeFileWarningFormUnit();
