// The sections editors' shared dialog: the style and alignment boxes, showing a section's
// values, the number fields and the modal run.
#include "controls/SectionsPropEditDialog.h"

#include "platform/core/Conversions.h"
#include "platform/gui/InsertControls.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TComboBox.h"
#include "platform/gui/TEdit.h"
#include "support/QVKDialogs.h"

// Fills the shared controls of a sections dialog from a section, reads the choices back and runs
// the dialog until its input converts. ShowFields selects box items by position, while ChosenStyle
// and ChosenAlignment go by text, so the item lists set here must agree with both. The field
// pointers have to be set before any of these is called.
TComboBox* TSectionsPropEditDialog::InsertStyleBox(int Left, int Bottom, int Width) {
    TComboBox* box = InsertComboBox(this, Left, Bottom, Width, 20, csDropDownList, "");
    box->SetItemTexts({"Text", "OwnerDraw"});
    return box;
}

TComboBox* TSectionsPropEditDialog::InsertAlignmentBox(int Left, int Bottom, int Width) {
    TComboBox* box = InsertComboBox(this, Left, Bottom, Width, 20, csDropDownList, "");
    box->SetItemTexts({"Left justify", "Right justify", "Center"});
    return box;
}

void TSectionsPropEditDialog::ShowFields(const TBaseHeaderSection& Section) {
    FText->SetText(Section.Text());
    FWidth->SetText(std::to_string(Section.Width()));
    FMinWidth->SetText(std::to_string(Section.MinWidth()));
    FMaxWidth->SetText(std::to_string(Section.MaxWidth()));
    // The positions follow the item lists: "Right justify" is item 1 and "Center" item 2.
    FStyle->SetItemIndex(Section.Style() == hsText ? 0 : 1);
    const TAlignment alignment = Section.Alignment();
    FAlignment->SetItemIndex(alignment == taRightJustify ? 1 : alignment == taCenter ? 2 : 0);
    FAllowClick->SetChecked(Section.AllowClick());
    FAllowSize->SetChecked(Section.AllowSize());
}

THeaderSectionStyle TSectionsPropEditDialog::ChosenStyle() const {
    return FStyle->Text() == "OwnerDraw" ? hsOwnerDraw : hsText;
}

TAlignment TSectionsPropEditDialog::ChosenAlignment() const {
    if (FAlignment->Text() == "Center")
        return taCenter;
    return FAlignment->Text() == "Right justify" ? taRightJustify : taLeftJustify;
}

bool RunSectionsDialog(TSectionsPropEditDialog& Dialog, const std::string& Title) {
    while (Dialog.ShowModal() == cmOK) {
        try {
            // The last shown section is stored only here, after OK. A conversion error brings the
            // dialog back with the user's entries; any other exception leaves the function.
            Dialog.StoreItem();
            return true;
        } catch (const EConvertError& E) {
            DoErrorDlg(Title, E.what());
        }
    }
    return false;
}

bool FieldValue(const TEdit& Field, int& Value) {
    try {
        // The name is empty because the message it would go into is dropped.
        Value = FieldNumber(Field, "");
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

int FieldNumber(const TEdit& Field, const std::string& FieldName) {
    const std::string text = Field.Text();
    // Catches both an empty field and one of blanks alone, which give 0 without reaching StrToInt.
    if (text.find_first_not_of(' ') == std::string::npos)
        return 0;
    try {
        return StrToInt(text);
    } catch (const EConvertError& E) {
        // Puts the field's name in front, so that the error box can tell which number is wrong.
        throw EConvertError(FieldName + ": " + E.what());
    }
}
