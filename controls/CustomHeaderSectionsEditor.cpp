// The header sections editor: its dialog, the live edits and the restore on every exit but OK.
#include "controls/CustomHeaderSectionsEditor.h"

#include "controls/SectionsEditorFields.h"
#include "platform/gui/TBitBtn.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TComboBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TGroupBox.h"
#include "platform/gui/TLabel.h"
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
    auto* sections = dynamic_cast<TCustomHeaderSections*>(ClassToEdit);
    if (sections == nullptr || sections->HeaderControl() == nullptr)
        return peNoEditor;
    TCustomHeaderSections backup(nullptr);
    backup.Assign(sections);
    std::unique_ptr<TCustomHeaderSectionsPropEditDialog> dialog(
        CreateComponent<TCustomHeaderSectionsPropEditDialog>(nullptr));
    dialog->SetSections(sections);
    if (dialog->ShowModal() == cmOK) {
        dialog->StoreItem();
        return peOk;
    }
    sections->Assign(&backup);
    return peCancel;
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

    InsertControl<TGroupBox>(this, 10, 50, 180, 260, "Sections");
    FListBox = InsertControl<TListBox>(this, 20, 100, 160, 190, "");
    FListBox->OnItemFocus = [this](TObject* S, int I) { ListItemFocus(S, I); };
    auto* add = InsertControl<TButton>(this, 20, 60, 70, 30, "New");
    add->SetHint("Create a new section");
    add->OnClick = [this](TObject* S) { NewClicked(S); };
    auto* remove = InsertControl<TButton>(this, 100, 60, 70, 30, "Delete");
    remove->SetHint("Delete section");
    remove->OnClick = [this](TObject* S) { DeleteClicked(S); };

    InsertControl<TGroupBox>(this, 200, 50, 220, 260, "Section properties");
    InsertControl<TLabel>(this, 210, 260, 50, 20, "Text");
    FText = InsertControl<TEdit>(this, 280, 265, 130, 20, "");
    FText->OnChange = [this](TObject* S) { TextChange(S); };
    InsertControl<TLabel>(this, 210, 230, 100, 20, "Width");
    FWidth = InsertControl<TEdit>(this, 280, 235, 130, 20, "");
    FWidth->SetNumbersOnly(true);
    FWidth->OnChange = [this](TObject* S) { WidthChange(S); };
    InsertControl<TLabel>(this, 210, 200, 60, 20, "Min/max");
    FMinWidth = InsertControl<TEdit>(this, 280, 205, 60, 20, "");
    FMinWidth->SetNumbersOnly(true);
    FMinWidth->OnChange = [this](TObject* S) { MinWidthChange(S); };
    FMaxWidth = InsertControl<TEdit>(this, 350, 205, 60, 20, "");
    FMaxWidth->SetNumbersOnly(true);
    FMaxWidth->OnChange = [this](TObject* S) { MaxWidthChange(S); };
    InsertControl<TLabel>(this, 210, 170, 100, 20, "Style");
    FStyle = InsertControl<TComboBox>(this, 280, 175, 130, 20, "");
    FStyle->SetStyle(csDropDownList);
    FStyle->SetItemTexts(StyleTexts());
    FStyle->OnItemSelect = [this](TObject* S, int I) { StyleSelect(S, I); };
    InsertControl<TLabel>(this, 210, 140, 100, 20, "Alignment");
    FAlignment = InsertControl<TComboBox>(this, 280, 145, 130, 20, "");
    FAlignment->SetStyle(csDropDownList);
    FAlignment->SetItemTexts(AlignmentTexts());
    FAlignment->OnItemSelect = [this](TObject* S, int I) { AlignmentSelect(S, I); };
    FAllowClick = InsertControl<TCheckBox>(this, 210, 115, 180, 20, "Allow click");
    FAllowSize = InsertControl<TCheckBox>(this, 210, 95, 180, 20, "Allow size");
    auto* update = InsertControl<TButton>(this, 210, 60, 170, 30, "Update");
    update->SetHint("Update the section");
    update->OnClick = [this](TObject* S) { UpdateClicked(S); };

    InsertControl<TBitBtn>(this, 10, 10, 90, 30, "OK")->SetKind(bkOK);
    InsertControl<TBitBtn>(this, 110, 10, 90, 30, "Cancel")->SetKind(bkCancel);
    InsertControl<TBitBtn>(this, 210, 10, 90, 30, "Help")->SetKind(bkHelp);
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
    FCurrentSection->SetStyle(StyleOf(*FStyle));
    FCurrentSection->SetAlignment(AlignmentOf(*FAlignment));
    FCurrentSection->SetAllowClick(FAllowClick->Checked());
    FCurrentSection->SetAllowSize(FAllowSize->Checked());
}

void TCustomHeaderSectionsPropEditDialog::ListItemFocus(TObject* /*Sender*/, int Index) {
    StoreItem();
    FCurrentSection = FSections->GetItem(Index);
    FCurrentIndex = Index;
    ShowSection();
}

void TCustomHeaderSectionsPropEditDialog::ShowSection() {
    TCustomHeaderSection* s = FCurrentSection;
    FText->SetText(s->Text());
    FWidth->SetText(std::to_string(s->Width()));
    FMinWidth->SetText(std::to_string(s->MinWidth()));
    FMaxWidth->SetText(std::to_string(s->MaxWidth()));
    FStyle->SetItemIndex(StyleItem(s->Style()));
    FAlignment->SetItemIndex(AlignmentItem(s->Alignment()));
    FAllowClick->SetChecked(s->AllowClick());
    FAllowSize->SetChecked(s->AllowSize());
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
        FCurrentSection->SetStyle(StyleOf(*FStyle));
}

void TCustomHeaderSectionsPropEditDialog::AlignmentSelect(TObject* /*Sender*/, int /*Index*/) {
    if (FCurrentSection != nullptr)
        FCurrentSection->SetAlignment(AlignmentOf(*FAlignment));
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
