// The fields the two sections editors share.
#include "controls/SectionsEditorFields.h"

#include "platform/core/Conversions.h"
#include "platform/gui/TComboBox.h"
#include "platform/gui/TEdit.h"

// Translates between a header section's values and the boxes and fields of an editor. Values are
// shown by item position but read back by item text, so the order and the wording of the two lists
// must stay in step with the four functions that follow them. Number fields are converted by
// FieldNumber, which FieldValue wraps for callers that want no exception.
std::vector<std::string> StyleTexts() {
    return {"Text", "OwnerDraw"};
}

std::vector<std::string> AlignmentTexts() {
    return {"Left justify", "Right justify", "Center"};
}

THeaderSectionStyle StyleOf(const TComboBox& Box) {
    return Box.Text() == "OwnerDraw" ? hsOwnerDraw : hsText;
}

TAlignment AlignmentOf(const TComboBox& Box) {
    if (Box.Text() == "Center")
        return taCenter;
    return Box.Text() == "Right justify" ? taRightJustify : taLeftJustify;
}

int StyleItem(THeaderSectionStyle Style) {
    return Style == hsText ? 0 : 1;
}

int AlignmentItem(TAlignment Alignment) {
    if (Alignment == taRightJustify)
        return 1;
    return Alignment == taCenter ? 2 : 0;
}

bool FieldValue(const TEdit& Field, int& Value) {
    try {
        // Value is assigned only after a successful conversion, so on false the caller's number is
        // unchanged.
        Value = FieldNumber(Field, "");
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

int FieldNumber(const TEdit& Field, const std::string& FieldName) {
    const std::string text = Field.Text();
    if (text.find_first_not_of(' ') == std::string::npos)
        return 0;
    try {
        return StrToInt(text);
    } catch (const EConvertError& E) {
        throw EConvertError(FieldName + ": " + E.what());
    }
}
