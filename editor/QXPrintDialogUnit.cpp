// The print dialog: the printer list from the printer object, its properties dialog, and the
// choices the main form reads.
#include "editor/QXPrintDialogUnit.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exception.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TComboBox.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TPrinter.h"
#include "platform/gui/TRadioButton.h"
#include "support/QVKDialogs.h"
#include "support/QVKLanguageUnit.h"

// Runs the print dialog as a thin view of the object returned by Printer(). Each showing copies
// the printer list and current index from it, and picking an entry writes the index straight back
// without waiting for OK. The setup button opens that object's own options dialog and reports a
// failure in translatable texts. The radio handlers keep the two range choices exclusive.
TQXPrintDialog* QXPrintDialog = nullptr;

namespace {

const char* const DefaultPrinterSetupTitle = "Setup Printer";
// Ends with a colon and a space because the exception's message is appended directly; a
// translation needs its own separator too.
const char* const DefaultPrinterSetupError = "Error displaying printer options: ";

} // namespace

const TClass& TQXPrintDialog::ClassInfo() {
    using T = TQXPrintDialog;
    static const TClass info =
        TClassBuilder<T>("TQXPrintDialog", &TDialogForm::ClassInfo())
            .Field("PrinterComboBox", &T::PrinterComboBox)
            .Field("PrinterLabel", &T::PrinterLabel)
            .Field("AllRadioButton", &T::AllRadioButton)
            .Field("SelectionRadioButton", &T::SelectionRadioButton)
            .Field("HelpButton", &T::HelpButton)
            .Field("HeaderCheckBox", &T::HeaderCheckBox)
            .Field("OKButton", &T::OKButton)
            .Field("SetupPrinterButton", &T::SetupPrinterButton)
            .Field("CancelButton", &T::CancelButton)
            .Handler("QXPrintDialogOnCreate", &T::DialogOnCreate)
            .Handler("QXPrintDialogOnSetupShow", &T::DialogOnSetupShow)
            .Handler("PrintDialogOnShow", &T::PrintDialogOnShow)
            .Handler("PrinterComboBoxOnItemSelect", &T::PrinterComboBoxOnItemSelect)
            .Handler("SetupPrinterButtonOnClick", &T::SetupPrinterButtonOnClick)
            .Handler("AllRadioButtonOnClick", &T::AllRadioButtonOnClick)
            .Handler("SelectionRadioButtonOnClick", &T::SelectionRadioButtonOnClick)
            .Build();
    return info;
}

// The texts start with their defaults, so an error can be reported even before the first language
// event.
TQXPrintDialog::TQXPrintDialog(TComponent* AOwner)
    : TDialogForm(AOwner), PrinterSetupTitle(DefaultPrinterSetupTitle),
      PrinterSetupError(DefaultPrinterSetupError) {}

TQXPrintDialog::~TQXPrintDialog() {
    // Another instance may own the global, so it is cleared only when it points here.
    if (QXPrintDialog == this)
        QXPrintDialog = nullptr;
}

void TQXPrintDialog::OnLanguageEvent(TLanguageFile* Language, bool Apply) {
    TDialogForm::OnLanguageEvent(Language, Apply);
    LoadString(Language, Apply, PrinterSetupTitle, "PrinterSetupTitle", DefaultPrinterSetupTitle);
    LoadString(Language, Apply, PrinterSetupError, "PrinterSetupError", DefaultPrinterSetupError);
}

void TQXPrintDialog::PrintDialogOnShow(TObject* /*Sender*/) {
    OKButton->SetDefault(true);
    // The list is refilled on every showing; without the clear, three printers would appear as six
    // entries the second time.
    PrinterComboBox->Items().Clear();
    PrinterComboBox->Items().AddStrings(&Printer()->Printers());
    // Comes after the filling because the index refers to the new entries.
    PrinterComboBox->SetItemIndex(Printer()->PrinterIndex());
}

void TQXPrintDialog::PrinterComboBoxOnItemSelect(TObject* /*Sender*/, int /*Index*/) {
    // The item index is used directly as the printer index: picking item 2 selects printer 2. This
    // holds only while the combo box keeps the order of Printers(), so its entries must not be
    // sorted or filtered.
    Printer()->SetPrinterIndex(PrinterComboBox->ItemIndex());
}

void TQXPrintDialog::SetupPrinterButtonOnClick(TObject* /*Sender*/) {
    try {
        Printer()->OptionsDlg();
    } catch (const Exception& E) {
        // A message "no driver" is shown with the default text as "Error displaying printer
        // options: no driver". Only Exception and its descendants are caught; other thrown types
        // pass through.
        DoErrorDlg(PrinterSetupTitle, PrinterSetupError + E.Message());
    }
}

void TQXPrintDialog::AllRadioButtonOnClick(TObject* /*Sender*/) {
    // Clears the opposite button explicitly; the clicked button's own state is not touched here.
    SelectionRadioButton->SetChecked(false);
}

void TQXPrintDialog::SelectionRadioButtonOnClick(TObject* /*Sender*/) {
    AllRadioButton->SetChecked(false);
}

void InitQXPrintDialogUnit() {
    RegisterClasses({&TQXPrintDialog::ClassInfo(), &TComboBox::ClassInfo(), &TLabel::ClassInfo(),
                     &TButton::ClassInfo(), &TCheckBox::ClassInfo(), &TRadioButton::ClassInfo()});
}
