// The Help menu: the help file's contents, the keys panel and the product information.
#include "editor/MainFormUnit.h"

#include "editor/ProductInformationFormUnit.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TEdit.h"

void TMainForm::HelpContentsMIOnClick(TObject* /*Sender*/) {
    Application->HelpContents();
}

void TMainForm::HelpKeysMIOnClick(TObject* /*Sender*/) {
    Application->Help(KeysHelpPanel);
}

void TMainForm::HelpProductInformationMIOnClick(TObject* /*Sender*/) {
    ProductInformationForm->NameAndVersionEdit->SetText("QX v1.9.8a");
    ProductInformationForm->ShowModal();
}
