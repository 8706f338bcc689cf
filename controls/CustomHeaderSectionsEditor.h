// The form designer's editor of a header control's sections: a dialog that edits the
// component's own collection live and puts a copy back unless it is left with OK.
#pragma once

#include "controls/CustomHeaderControl.h"
#include "platform/core/ClassPropertyEditor.h"
#include "support/DialogForm.h"

#include <string>

class TCheckBox;
class TComboBox;
class TEdit;
class TListBox;

class TCustomHeaderSectionsPropertyEditor : public TClassPropertyEditor {
public:
    TClassPropertyEditorReturn Execute(TPersistent*& ClassToEdit) override;
};

// The dialog, built in code with fixed texts.
class TCustomHeaderSectionsPropEditDialog : public TDialogForm {
public:
    QX_CLASS_INFO
    explicit TCustomHeaderSectionsPropEditDialog(TComponent* AOwner) : TDialogForm(AOwner) {}

    // The collection edited; filled into the list with the first section shown.
    void SetSections(TCustomHeaderSections* Sections);
    // Copies the fields into the current section.
    void StoreItem();

    TListBox* ListBox() const { return FListBox; }
    TEdit* TextField() const { return FText; }
    TEdit* WidthField() const { return FWidth; }
    TEdit* MinWidthField() const { return FMinWidth; }
    TEdit* MaxWidthField() const { return FMaxWidth; }
    TComboBox* StyleBox() const { return FStyle; }
    TComboBox* AlignmentBox() const { return FAlignment; }
    TCheckBox* AllowClickBox() const { return FAllowClick; }
    TCheckBox* AllowSizeBox() const { return FAllowSize; }

    void NewClicked(TObject* Sender);
    void DeleteClicked(TObject* Sender);
    void UpdateClicked(TObject* Sender);

protected:
    void SetupComponent() override;

private:
    void ListItemFocus(TObject* Sender, int Index);
    void TextChange(TObject* Sender);
    void WidthChange(TObject* Sender);
    void MinWidthChange(TObject* Sender);
    void MaxWidthChange(TObject* Sender);
    void StyleSelect(TObject* Sender, int Index);
    void AlignmentSelect(TObject* Sender, int Index);
    void ShowSection();
    void RelabelItems();

    TCustomHeaderSections* FSections = nullptr;
    TListBox* FListBox = nullptr;
    TEdit* FText = nullptr;
    TEdit* FWidth = nullptr;
    TEdit* FMinWidth = nullptr;
    TEdit* FMaxWidth = nullptr;
    TComboBox* FStyle = nullptr;
    TComboBox* FAlignment = nullptr;
    TCustomHeaderSection* FCurrentSection = nullptr;
    int FCurrentIndex = -1;
    TCheckBox* FAllowClick = nullptr;
    TCheckBox* FAllowSize = nullptr;
};

// The list label of the section at Index: "0 - Name", or "0 - (Untitled)" for no text.
std::string SectionLabel(int Index, const std::string& Text);
