// The header sections editor: its dialog, the live edits and the restore on every exit but OK.
#include "controls/CustomHeaderSectionsEditor.h"

#include "platform/gui/InsertControls.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TComboBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TListBox.h"

namespace {

int FieldValueOr(const TEdit& Field, int Default) {
    int value = 0;
    return FieldValue(Field, value) ? value : Default;
}

} // namespace

std::string SectionLabel(int Index, const std::string& Text) {
    return std::to_string(Index) + " - " + (Text.empty() ? std::string("(Untitled)") : Text);
}

TClassPropertyEditorReturn TCustomHeaderSectionsPropertyEditor::Execute(TPersistent*& ClassToEdit) {
    return EditSections<TCustomHeaderSectionsPropEditDialog, TCustomHeaderSections>(
        ClassToEdit, "Header sections");
}

const TClass& TCustomHeaderSectionsPropEditDialog::ClassInfo() {
    static const TClass Info = TClassBuilder<TCustomHeaderSectionsPropEditDialog>(
                                   "TCustomHeaderSectionsPropEditDialog", &TDialogForm::ClassInfo())
                                   .Build();
    return Info;
}

void TCustomHeaderSectionsPropEditDialog::SetupComponent() {
    TDialogForm::SetupComponent();
    SetCaption("Header sections");
    SetBounds(Left(), Bottom(), 435, 350);
    OnSetupShow = [this](TObject* Sender) { DialogOnSetupShow(Sender); };

    InsertGroupBox(this, 10, 50, 180, 260, "Sections");
    FListBox = InsertListBox(this, 20, 100, 160, 190, "");
    FListBox->OnItemFocus = [this](TObject* S, int I) { ListItemFocus(S, I); };
    InsertButton(this, 20, 60, 70, 30, "New", "Create a new section")->OnClick =
        [this](TObject* S) { NewClicked(S); };
    InsertButton(this, 100, 60, 70, 30, "Delete", "Delete section")->OnClick = [this](TObject* S) {
        DeleteClicked(S);
    };

    InsertGroupBox(this, 200, 50, 220, 260, "Section properties");
    InsertLabel(this, 210, 260, 50, 20, "Text");
    FText = InsertEdit(this, 280, 265, 130, 20, "", "");
    FText->OnChange = [this](TObject* S) { TextChange(S); };
    InsertLabel(this, 210, 230, 100, 20, "Width");
    FWidth = InsertEdit(this, 280, 235, 130, 20, "", "");
    FWidth->SetNumbersOnly(true);
    FWidth->OnChange = [this](TObject* S) { WidthChange(S); };
    InsertLabel(this, 210, 200, 60, 20, "Min/max");
    FMinWidth = InsertEdit(this, 280, 205, 60, 20, "", "");
    FMinWidth->SetNumbersOnly(true);
    FMinWidth->OnChange = [this](TObject* S) { MinWidthChange(S); };
    FMaxWidth = InsertEdit(this, 350, 205, 60, 20, "", "");
    FMaxWidth->SetNumbersOnly(true);
    FMaxWidth->OnChange = [this](TObject* S) { MaxWidthChange(S); };
    InsertLabel(this, 210, 170, 100, 20, "Style");
    FStyle = InsertStyleBox(280, 175, 130);
    FStyle->OnItemSelect = [this](TObject* S, int I) { StyleSelect(S, I); };
    InsertLabel(this, 210, 140, 100, 20, "Alignment");
    FAlignment = InsertAlignmentBox(280, 145, 130);
    FAlignment->OnItemSelect = [this](TObject* S, int I) { AlignmentSelect(S, I); };
    FAllowClick = InsertCheckBox(this, 210, 115, 180, 20, "Allow click", "");
    FAllowSize = InsertCheckBox(this, 210, 95, 180, 20, "Allow size", "");
    InsertButton(this, 210, 60, 170, 30, "Update", "Update the section")->OnClick =
        [this](TObject* S) { UpdateClicked(S); };

    InsertBitBtn(this, 10, 10, 90, 30, bkOK, "");
    InsertBitBtn(this, 110, 10, 90, 30, bkCancel, "");
    InsertBitBtn(this, 210, 10, 90, 30, bkHelp, "");
}

void TCustomHeaderSectionsPropEditDialog::SetSections(TCustomHeaderSections* Sections) {
    FSections = Sections;
    for (int i = 0; i < FSections->Count(); ++i)
        FListBox->Items().Add(SectionLabel(i, FSections->GetItem(i)->Text()));
    if (FListBox->Items().Count() > 0)
        FListBox->SetItemIndex(0);
}

void TCustomHeaderSectionsPropEditDialog::StoreItem() {
    if (FCurrentSection == nullptr)
        return;
    FCurrentSection->SetText(FText->Text());
    FListBox->Items().SetStrings(FCurrentIndex, SectionLabel(FCurrentIndex, FText->Text()));
    FCurrentSection->SetWidth(FieldValueOr(*FWidth, 100));
    FCurrentSection->SetMinWidth(FieldValueOr(*FMinWidth, 0));
    FCurrentSection->SetMaxWidth(FieldValueOr(*FMaxWidth, 10000));
    FCurrentSection->SetStyle(ChosenStyle());
    FCurrentSection->SetAlignment(ChosenAlignment());
    FCurrentSection->SetAllowClick(FAllowClick->Checked());
    FCurrentSection->SetAllowSize(FAllowSize->Checked());
}

void TCustomHeaderSectionsPropEditDialog::ListItemFocus(TObject* /*Sender*/, int Index) {
    StoreItem();
    FCurrentSection = FSections->GetItem(Index);
    FCurrentIndex = Index;
    ShowFields(*FCurrentSection);
}

void TCustomHeaderSectionsPropEditDialog::TextChange(TObject* /*Sender*/) {
    if (FCurrentSection != nullptr)
        FCurrentSection->SetText(FText->Text());
}

void TCustomHeaderSectionsPropEditDialog::WidthChange(TObject* /*Sender*/) {
    int value = 0;
    if (FCurrentSection != nullptr && FieldValue(*FWidth, value))
        FCurrentSection->SetWidth(value);
}

void TCustomHeaderSectionsPropEditDialog::MinWidthChange(TObject* /*Sender*/) {
    int value = 0;
    if (FCurrentSection != nullptr && FieldValue(*FMinWidth, value))
        FCurrentSection->SetMinWidth(value);
}

void TCustomHeaderSectionsPropEditDialog::MaxWidthChange(TObject* /*Sender*/) {
    int value = 0;
    if (FCurrentSection != nullptr && FieldValue(*FMaxWidth, value))
        FCurrentSection->SetMaxWidth(value);
}

void TCustomHeaderSectionsPropEditDialog::StyleSelect(TObject* /*Sender*/, int /*Index*/) {
    if (FCurrentSection != nullptr)
        FCurrentSection->SetStyle(ChosenStyle());
}

void TCustomHeaderSectionsPropEditDialog::AlignmentSelect(TObject* /*Sender*/, int /*Index*/) {
    if (FCurrentSection != nullptr)
        FCurrentSection->SetAlignment(ChosenAlignment());
}

void TCustomHeaderSectionsPropEditDialog::NewClicked(TObject* /*Sender*/) {
    FSections->Add();
    const int index = FSections->Count() - 1;
    FListBox->Items().Add(SectionLabel(index, ""));
    FListBox->SetItemIndex(index);
    FSections->Update(nullptr);
}

void TCustomHeaderSectionsPropEditDialog::DeleteClicked(TObject* /*Sender*/) {
    const int index = FListBox->ItemIndex();
    if (index < 0)
        return;
    FCurrentSection = nullptr;
    FCurrentIndex = -1;
    delete FSections->GetItem(index);
    FListBox->Items().Delete(index);
    FCurrentSection = nullptr;
    FCurrentIndex = -1;
    RelabelItems();
    if (FListBox->Items().Count() > 0)
        FListBox->SetItemIndex(0);
}

void TCustomHeaderSectionsPropEditDialog::RelabelItems() {
    for (int i = 0; i < FListBox->Items().Count(); ++i)
        FListBox->Items().SetStrings(i, SectionLabel(i, FSections->GetItem(i)->Text()));
}

void TCustomHeaderSectionsPropEditDialog::UpdateClicked(TObject* /*Sender*/) {
    StoreItem();
    FSections->Update(nullptr);
}
