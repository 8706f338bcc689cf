// The form designer's editor of a header control's sections: a dialog that edits the
// component's own collection live and puts a copy back unless it is left with OK.
#pragma once

#include "controls/CustomHeaderControl.h"
#include "controls/SectionsPropEditDialog.h"
#include "platform/core/ClassPropertyEditor.h"

#include <string>

class TCustomHeaderSectionsPropertyEditor : public TClassPropertyEditor {
public:
    TClassPropertyEditorReturn Execute(TPersistent*& ClassToEdit) override;
};

// The dialog, built in code with fixed texts.
class TCustomHeaderSectionsPropEditDialog : public TSectionsPropEditDialog {
public:
    QX_CLASS_INFO
    explicit TCustomHeaderSectionsPropEditDialog(TComponent* AOwner)
        : TSectionsPropEditDialog(AOwner) {}

    // The collection edited; filled into the list with the first section shown.
    void SetSections(TCustomHeaderSections* Sections);
    // Copies the fields into the current section.
    void StoreItem() override;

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
    void RelabelItems();

    TCustomHeaderSections* FSections = nullptr;
    TCustomHeaderSection* FCurrentSection = nullptr;
    int FCurrentIndex = -1;
};

// The list label of the section at Index: "0 - Name", or "0 - (Untitled)" for no text.
std::string SectionLabel(int Index, const std::string& Text);
