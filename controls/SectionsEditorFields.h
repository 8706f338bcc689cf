// What the two sections editors share: placing their controls, and reading and showing the
// style, the alignment and the number fields.
#pragma once

#include "platform/gui/HeaderTypes.h"
#include "platform/gui/TAlignment.h"
#include "platform/gui/TForm.h"

#include <string>
#include <vector>

class TComboBox;
class TEdit;

// A control of Dialog at (Left, Bottom) with its size and text.
template <typename T>
T* InsertControl(TForm* Dialog, int Left, int Bottom, int Width, int Height,
                 const std::string& Text) {
    T* control = CreateComponent<T>(Dialog);
    control->SetParent(Dialog);
    control->SetBounds(Left, Bottom, Width, Height);
    control->SetCaption(Text);
    return control;
}

// The items of the style and the alignment boxes, in the order of their values.
std::vector<std::string> StyleTexts();
std::vector<std::string> AlignmentTexts();
// A box's value from its text ("OwnerDraw", "Center", "Right justify"; anything else the
// first value), and the item that shows a value.
THeaderSectionStyle StyleOf(const TComboBox& Box);
TAlignment AlignmentOf(const TComboBox& Box);
int StyleItem(THeaderSectionStyle Style);
int AlignmentItem(TAlignment Alignment);

// A number field's value: blanks around are ignored and an empty field is 0. False for a text
// that is no 32-bit number.
bool FieldValue(const TEdit& Field, int& Value);
// The same, raising the conversion error, named after the field, for such a text.
int FieldNumber(const TEdit& Field, const std::string& FieldName);
