// The form designer's editor of a cool bar's sections: a dialog that adds, deletes, moves and
// edits the bar's own sections and puts a copy back unless it is left with OK.
#pragma once

#include "controls/SectionsPropEditDialog.h"
#include "controls/coolbar2.h"
#include "platform/core/ClassPropertyEditor.h"

#include <string>

class TCoolSectionsPropertyEditor : public TClassPropertyEditor {
public:
    TClassPropertyEditorReturn Execute(TPersistent*& ClassToEdit) override;
};

// The dialog, built in code.
class TCoolSectionsPropEditDialog : public TSectionsPropEditDialog {
public:
    QX_CLASS_INFO
    explicit TCoolSectionsPropEditDialog(TComponent* AOwner) : TSectionsPropEditDialog(AOwner) {}

    void SetSections(TCoolSections2* Sections) { FSections = Sections; }
    // Copies the fields into the shown section; a number field that does not convert raises
    // EConvertError naming the field, and then nothing is stored.
    void StoreItem() override;

    TEdit* ImageField() const { return FImage; }
    TEdit* HotImageField() const { return FHotImage; }
    TEdit* DisabledImageField() const { return FDisabledImage; }
    TCheckBox* DisabledBox() const { return FDisabled; }

    void NewClicked(TObject* Sender);
    void DeleteClicked(TObject* Sender);
    void MoveUpClicked(TObject* Sender);
    void MoveDownClicked(TObject* Sender);
    void UpdateClicked(TObject* Sender);

protected:
    void SetupComponent() override;

private:
    void DialogSetupShow(TObject* Sender);
    void RefreshListBox();
    void Select(int Index);
    void ListItemFocus(TObject* Sender, int Index);
    void Move(int By);

    TCoolSections2* FSections = nullptr;
    TEdit* FImage = nullptr;
    TEdit* FHotImage = nullptr;
    TEdit* FDisabledImage = nullptr;
    TCheckBox* FDisabled = nullptr;
    TCoolSection2* FCurrentSection = nullptr;
    bool FFilled = false;
};

// A caption with "&" mnemonics in the platform's "~" form ("&&" stays one "&").
std::string PlatformMnemonics(const std::string& Caption);
