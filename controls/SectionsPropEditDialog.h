// What the two sections editors share: the dialog's list and the fields of the values every
// header section has, and the dialog's run from the property editor.
#pragma once

#include "platform/core/ClassPropertyEditor.h"
#include "platform/gui/TBaseHeaderControl.h"
#include "support/DialogForm.h"

#include <memory>
#include <string>

class TCheckBox;
class TComboBox;
class TEdit;
class TListBox;

// A sections editor's dialog, built in code: the list of sections and the fields of the
// shown section. The fields edit the component's own collection.
class TSectionsPropEditDialog : public TDialogForm {
public:
    explicit TSectionsPropEditDialog(TComponent* AOwner) : TDialogForm(AOwner) {}

    // Copies the fields into the shown section.
    virtual void StoreItem() = 0;

    TListBox* ListBox() const { return FListBox; }
    TEdit* TextField() const { return FText; }
    TEdit* WidthField() const { return FWidth; }
    TEdit* MinWidthField() const { return FMinWidth; }
    TEdit* MaxWidthField() const { return FMaxWidth; }
    TComboBox* StyleBox() const { return FStyle; }
    TComboBox* AlignmentBox() const { return FAlignment; }
    TCheckBox* AllowClickBox() const { return FAllowClick; }
    TCheckBox* AllowSizeBox() const { return FAllowSize; }

protected:
    // The drop-down lists of the styles ("Text", "OwnerDraw") and of the alignments ("Left
    // justify", "Right justify", "Center") at Left, Bottom, Width x 20.
    TComboBox* InsertStyleBox(int Left, int Bottom, int Width);
    TComboBox* InsertAlignmentBox(int Left, int Bottom, int Width);
    // Fills the fields from Section: the numbers in decimal, style and alignment as their texts.
    void ShowFields(const TBaseHeaderSection& Section);
    // The values the boxes' texts name: "OwnerDraw", "Center", "Right justify"; any other text
    // the first value.
    THeaderSectionStyle ChosenStyle() const;
    TAlignment ChosenAlignment() const;

    TListBox* FListBox = nullptr;
    TEdit* FText = nullptr;
    TEdit* FWidth = nullptr;
    TEdit* FMinWidth = nullptr;
    TEdit* FMaxWidth = nullptr;
    TComboBox* FStyle = nullptr;
    TComboBox* FAlignment = nullptr;
    TCheckBox* FAllowClick = nullptr;
    TCheckBox* FAllowSize = nullptr;
};

// Shows Dialog until it ends otherwise than with OK, or with OK and a stored section; a
// number field that does not convert is reported in an error box titled Title and the dialog
// is shown again. True for OK.
bool RunSectionsDialog(TSectionsPropEditDialog& Dialog, const std::string& Title);

// A property editor's Execute: a dialog of class TDialog edits ClassToEdit, a collection of
// class TSections that belongs to a header control (else peNoEditor), and a copy taken first
// is put back unless the dialog ends with OK (peOk, else peCancel).
template <typename TDialog, typename TSections>
TClassPropertyEditorReturn EditSections(TPersistent* ClassToEdit, const std::string& Title) {
    auto* sections = dynamic_cast<TSections*>(ClassToEdit);
    if (sections == nullptr || sections->HeaderControl() == nullptr)
        return peNoEditor;
    TSections backup(nullptr);
    backup.Assign(sections);
    std::unique_ptr<TDialog> dialog(CreateComponent<TDialog>(nullptr));
    dialog->SetSections(sections);
    if (RunSectionsDialog(*dialog, Title))
        return peOk;
    sections->Assign(&backup);
    return peCancel;
}

// A number field's value: blanks around are ignored and an empty field is 0. False for a text
// that is no 32-bit number.
bool FieldValue(const TEdit& Field, int& Value);
// The same, raising the conversion error, named after the field, for such a text.
int FieldNumber(const TEdit& Field, const std::string& FieldName);
