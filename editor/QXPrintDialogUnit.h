// The print dialog: printer, its properties, all or the selection, and the page header.
#pragma once

#include "support/DialogForm.h"

#include <string>

class TButton;
class TCheckBox;
class TComboBox;
class TLabel;
class TLanguageFile;
class TRadioButton;

// Chooses the printer (which becomes current at once), opens its properties and chooses
// what is printed; the main form sets the header box and the radio buttons before each
// showing and reads them after OK.
class TQXPrintDialog : public TDialogForm {
public:
    QX_CLASS_INFO
    explicit TQXPrintDialog(TComponent* AOwner);
    ~TQXPrintDialog() override;

    void OnLanguageEvent(TLanguageFile* Language, bool Apply) override;
    // The printer list and the current printer, fresh from the printer object.
    void PrintDialogOnShow(TObject* Sender);
    void PrinterComboBoxOnItemSelect(TObject* Sender, int Index);
    void SetupPrinterButtonOnClick(TObject* Sender);
    void AllRadioButtonOnClick(TObject* Sender);
    void SelectionRadioButtonOnClick(TObject* Sender);

    TComboBox* PrinterComboBox = nullptr;
    TLabel* PrinterLabel = nullptr;
    TRadioButton* AllRadioButton = nullptr;
    TRadioButton* SelectionRadioButton = nullptr;
    TButton* HelpButton = nullptr;
    TCheckBox* HeaderCheckBox = nullptr;
    TButton* OKButton = nullptr;
    TButton* SetupPrinterButton = nullptr;
    TButton* CancelButton = nullptr;

    std::string PrinterSetupTitle;
    std::string PrinterSetupError;
};

extern TQXPrintDialog* QXPrintDialog;

// Unit start: registers the dialog's classes for its stored form.
void InitQXPrintDialogUnit();
