// The cool bar sections editor: its dialog, storing and moving sections, the restore on
// every exit but OK.
#include "controls/CoolSectionsEditor.h"

#include "platform/gui/InsertControls.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TListBox.h"

#include <vector>

namespace {

// Lets the form designer edit a cool bar's sections in a dialog that works on the live sections,
// so changes show in the bar at once. Choosing a list entry runs ListItemFocus, which stores the
// fields into the section being left and then shows the new one. FCurrentSection ties the fields
// to a section and is null when none is shown. Actions that change number, order or text rebuild
// the list and select an entry again, which relies on the selection raising OnItemFocus. Execute
// wraps the dialog and brings the hints back after a cancel.
const char* const Title = "CoolBar sections editor";

// Captions may use either mnemonic form: "&" is converted and a "~" passes through unchanged. The
// button is returned so that the caller can attach its action.
TButton* AddButton(TForm* Dialog, int Left, int Bottom, int Width, const std::string& Text,
                   const std::string& Hint) {
    return InsertButton(Dialog, Left, Bottom, Width, 30, PlatformMnemonics(Text), Hint);
}

TEdit* AddField(TForm* Dialog, int Left, int Bottom, int Width) {
    return InsertEdit(Dialog, Left, Bottom, Width, 20, "", "");
}

} // namespace

// "Do&wn" becomes "Do~wn" and "a&&b" becomes "a&b". A lone "&" at the end also becomes "~"; the
// length test keeps the look-ahead inside the string.
std::string PlatformMnemonics(const std::string& Caption) {
    std::string shown;
    for (std::size_t i = 0; i < Caption.size(); ++i) {
        if (Caption[i] != '&') {
            shown += Caption[i];
        } else if (i + 1 < Caption.size() && Caption[i + 1] == '&') {
            shown += '&';
            // Skips the second "&" of the pair, which would otherwise be read as a mnemonic mark
            // of its own.
            ++i;
        } else {
            shown += '~';
        }
    }
    return shown;
}

TClassPropertyEditorReturn TCoolSectionsPropertyEditor::Execute(TPersistent*& ClassToEdit) {
    // The copy does not keep the Hints (a section's Assign leaves them), so they are kept here.
    auto* sections = dynamic_cast<TCoolSections2*>(ClassToEdit);
    std::vector<std::string> hints;
    for (int i = 0; sections != nullptr && i < sections->Count(); ++i)
        hints.push_back(sections->GetSection(i)->Hint);
    const TClassPropertyEditorReturn result =
        EditSections<TCoolSectionsPropEditDialog, TCoolSections2>(ClassToEdit, Title);
    // Hints are matched by index, which relies on the restored sections having the number and
    // order they had when the hints were collected.
    for (int i = 0; result == peCancel && i < sections->Count(); ++i)
        sections->GetSection(i)->Hint = hints[static_cast<std::size_t>(i)];
    return result;
}

const TClass& TCoolSectionsPropEditDialog::ClassInfo() {
    static const TClass Info = TClassBuilder<TCoolSectionsPropEditDialog>(
                                   "TCoolSectionsPropEditDialog", &TDialogForm::ClassInfo())
                                   .Build();
    return Info;
}

void TCoolSectionsPropEditDialog::SetupComponent() {
    TDialogForm::SetupComponent();
    SetCaption(Title);
    SetClientWidth(445);
    SetClientHeight(380);
    // The sections arrive through SetSections after construction, so the list is filled when the
    // dialog is shown and not here.
    OnSetupShow = [this](TObject* Sender) { DialogSetupShow(Sender); };

    InsertGroupBox(this, 10, 50, 180, 290, "Sections");
    FListBox = InsertListBox(this, 20, 140, 160, 180, "");
    FListBox->OnItemFocus = [this](TObject* S, int I) { ListItemFocus(S, I); };
    AddButton(this, 20, 60, 70, "&New", "New Section")->OnClick = [this](TObject* S) {
        NewClicked(S);
    };
    AddButton(this, 100, 60, 70, "&Delete", "Delete Section")->OnClick = [this](TObject* S) {
        DeleteClicked(S);
    };
    AddButton(this, 100, 100, 70, "&Up", "Move Section Up")->OnClick = [this](TObject* S) {
        MoveUpClicked(S);
    };
    AddButton(this, 20, 100, 70, "Do&wn", "Move Section Down")->OnClick = [this](TObject* S) {
        MoveDownClicked(S);
    };

    InsertGroupBox(this, 200, 50, 230, 290, "Section Properties");
    InsertLabel(this, 210, 290, 50, 20, "Text");
    FText = AddField(this, 280, 295, 140);
    InsertLabel(this, 210, 260, 100, 20, "Width");
    FWidth = AddField(this, 280, 265, 140);
    InsertLabel(this, 210, 230, 60, 20, "Min/Max");
    FMinWidth = AddField(this, 280, 235, 65);
    FMaxWidth = AddField(this, 355, 235, 65);
    InsertLabel(this, 210, 200, 100, 20, "Style");
    FStyle = InsertStyleBox(280, 205, 140);
    InsertLabel(this, 210, 170, 100, 20, "Alignment");
    FAlignment = InsertAlignmentBox(280, 175, 140);
    FAllowClick = InsertCheckBox(this, 210, 135, 100, 20, "Allow Click", "");
    FAllowSize = InsertCheckBox(this, 210, 115, 100, 20, "Allow Size", "");
    FDisabled = InsertCheckBox(this, 210, 95, 100, 20, "Disabled", "");
    InsertLabel(this, 300, 133, 100, 20, "Image");
    FImage = AddField(this, 400, 138, 20);
    InsertLabel(this, 300, 113, 100, 20, "HotImage");
    FHotImage = AddField(this, 400, 118, 20);
    InsertLabel(this, 300, 93, 100, 20, "DisabledImage");
    FDisabledImage = AddField(this, 400, 98, 20);
    AddButton(this, 210, 60, 200, "Update", "Update Section")->OnClick = [this](TObject* S) {
        UpdateClicked(S);
    };

    // OK and Cancel carry a modal result that ends the dialog; Help below carries a command
    // instead.
    AddButton(this, 10, 10, 90, "~Ok", "Click here to accept")->SetModalResult(cmOK);
    AddButton(this, 110, 10, 90, "~Cancel", "Click here to cancel")->SetModalResult(cmCancel);
    AddButton(this, 210, 10, 90, "~Help", "Click here to get help")->SetCommand(cmHelp);
}

void TCoolSectionsPropEditDialog::DialogSetupShow(TObject* Sender) {
    DialogOnSetupShow(Sender);
    // The list is filled on the first show; a later one keeps the entries and the selection.
    if (FFilled)
        return;
    FFilled = true;
    RefreshListBox();
    if (FSections->Count() > 0)
        Select(0);
}

// Rebuilds all entries, since each caption starts with the section's index and a move or deletion
// shifts the others. Which entry is selected afterwards is left to the caller.
void TCoolSectionsPropEditDialog::RefreshListBox() {
    TStrings& items = FListBox->Items();
    items.BeginUpdate();
    items.Clear();
    for (int i = 0; i < FSections->Count(); ++i)
        items.AddObject(std::to_string(i) + " - " + FSections->GetSection(i)->Text(),
                        FSections->GetSection(i));
    items.EndUpdate();
    FSections->Update(nullptr);
}

void TCoolSectionsPropEditDialog::Select(int Index) {
    FListBox->SetItemIndex(Index);
}

void TCoolSectionsPropEditDialog::StoreItem() {
    TCoolSection2* s = FCurrentSection;
    if (s == nullptr)
        return;
    // All six numbers are read before the first setter runs, because FieldNumber can raise: a bad
    // Max must not leave a new Width behind.
    const int width = FieldNumber(*FWidth, "Width");
    const int minWidth = FieldNumber(*FMinWidth, "Min");
    const int maxWidth = FieldNumber(*FMaxWidth, "Max");
    const int image = FieldNumber(*FImage, "Image");
    const int hotImage = FieldNumber(*FHotImage, "HotImage");
    const int disabledImage = FieldNumber(*FDisabledImage, "DisabledImage");
    s->SetWidth(width);
    s->SetMinWidth(minWidth);
    s->SetMaxWidth(maxWidth);
    s->SetImage(image);
    s->SetHotImage(hotImage);
    s->SetDisabledImage(disabledImage);
    s->SetDisabled(FDisabled->Checked());
    s->SetAllowClick(FAllowClick->Checked());
    s->SetAllowSize(FAllowSize->Checked());
    s->SetStyle(ChosenStyle());
    s->SetAlignment(ChosenAlignment());
    // The list shows the text, so it is rebuilt when the text differs. Select leads back here
    // through ListItemFocus; the text was stored before, so that inner call ends at this test
    // instead of going round for ever.
    if (s->Text() == FText->Text())
        return;
    s->SetText(FText->Text());
    RefreshListBox();
    Select(s->Index());
}

void TCoolSectionsPropEditDialog::ListItemFocus(TObject* /*Sender*/, int Index) {
    // Must come before the fields are overwritten. If a number does not convert, the exception
    // leaves FCurrentSection and the fields as they were, ready to be corrected.
    StoreItem();
    TCoolSection2* s = FSections->GetSection(Index);
    FCurrentSection = s;
    ShowFields(*s);
    FImage->SetText(std::to_string(s->Image()));
    FHotImage->SetText(std::to_string(s->HotImage()));
    FDisabledImage->SetText(std::to_string(s->DisabledImage()));
    FDisabled->SetChecked(s->Disabled());
}

void TCoolSectionsPropEditDialog::NewClicked(TObject* /*Sender*/) {
    // A bad number in the fields stops the action here, before a section is added.
    StoreItem();
    FSections->Add();
    RefreshListBox();
    Select(FSections->Count() - 1);
    FText->SetFocus();
}

void TCoolSectionsPropEditDialog::DeleteClicked(TObject* /*Sender*/) {
    if (FCurrentSection == nullptr)
        return;
    // Read before the deletion, to select the neighbour later.
    const int index = FCurrentSection->Index();
    delete FCurrentSection;
    // Must be null before Select, whose ListItemFocus calls StoreItem and would write into the
    // deleted section.
    FCurrentSection = nullptr;
    RefreshListBox();
    // The entry that moved up takes the selection, or the new last one: deleting index 2 of 3
    // selects 1. After the last section is gone nothing is selected and StoreItem does nothing.
    if (FSections->Count() > 0)
        Select(std::min(index, FSections->Count() - 1));
}

void TCoolSectionsPropEditDialog::Move(int By) {
    StoreItem();
    if (FCurrentSection == nullptr)
        return;
    const int to = FCurrentSection->Index() + By;
    // Up on the first section or down on the last gives -1 or Count and changes nothing but the
    // stored fields.
    if (to < 0 || to >= FSections->Count())
        return;
    FCurrentSection->SetIndex(to);
    RefreshListBox();
    Select(to);
}

void TCoolSectionsPropEditDialog::MoveUpClicked(TObject* /*Sender*/) {
    Move(-1);
}

void TCoolSectionsPropEditDialog::MoveDownClicked(TObject* /*Sender*/) {
    Move(1);
}

void TCoolSectionsPropEditDialog::UpdateClicked(TObject* /*Sender*/) {
    StoreItem();
    // StoreItem reaches Update through RefreshListBox just when the text changed; this call covers
    // the other fields.
    FSections->Update(nullptr);
}
