// Controls made in code: owned and parented by the dialog that builds itself.
#include "platform/gui/InsertControls.h"

#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TGroupBox.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TListBox.h"

namespace {

// Builds a control in fixed steps: create it with its parent as owner, place it on that parent,
// then set bounds and hint. The public functions each call this template with their control class
// and then set what is special to it, such as a caption, text, style or kind. They return a plain
// pointer that the caller may use but must not delete, since the parent owns the control.
template <typename T>
T* Insert(TControl* Parent, int Left, int Bottom, int Width, int Height, const std::string& Hint) {
    auto* control = CreateComponent<T>(Parent);
    control->SetParent(Parent);
    // Bottom counts upward from the lower edge of the parent's client area: with Bottom 20 and
    // Height 30 the control's top edge lies at 50.
    control->SetBounds(Left, Bottom, Width, Height);
    control->SetHint(Hint);
    return control;
}

} // namespace

TButton* InsertButton(TControl* Parent, int Left, int Bottom, int Width, int Height,
                      const std::string& Caption, const std::string& Hint) {
    auto* button = Insert<TButton>(Parent, Left, Bottom, Width, Height, Hint);
    button->SetCaption(Caption);
    return button;
}

TLabel* InsertLabel(TControl* Parent, int Left, int Bottom, int Width, int Height,
                    const std::string& Caption) {
    auto* label = Insert<TLabel>(Parent, Left, Bottom, Width, Height, "");
    // A label takes no hint from the caller, so the shared step gets an empty one.
    label->SetCaption(Caption);
    return label;
}

TCheckBox* InsertCheckBox(TControl* Parent, int Left, int Bottom, int Width, int Height,
                          const std::string& Caption, const std::string& Hint) {
    auto* box = Insert<TCheckBox>(Parent, Left, Bottom, Width, Height, Hint);
    box->SetCaption(Caption);
    return box;
}

TListBox* InsertListBox(TControl* Parent, int Left, int Bottom, int Width, int Height,
                        const std::string& Hint) {
    return Insert<TListBox>(Parent, Left, Bottom, Width, Height, Hint);
}

TComboBox* InsertComboBox(TControl* Parent, int Left, int Bottom, int Width, int Height,
                          TComboBoxStyle Style, const std::string& Hint) {
    auto* combo = Insert<TComboBox>(Parent, Left, Bottom, Width, Height, Hint);
    // The style is set on a combo box that already has its parent and bounds.
    combo->SetStyle(Style);
    return combo;
}

TEdit* InsertEdit(TControl* Parent, int Left, int Bottom, int Width, int Height,
                  const std::string& Text, const std::string& Hint) {
    auto* edit = Insert<TEdit>(Parent, Left, Bottom, Width, Height, Hint);
    edit->SetText(Text);
    return edit;
}

TGroupBox* InsertGroupBox(TControl* Parent, int Left, int Bottom, int Width, int Height,
                          const std::string& Caption) {
    auto* box = Insert<TGroupBox>(Parent, Left, Bottom, Width, Height, "");
    box->SetCaption(Caption);
    return box;
}

TBitBtn* InsertBitBtn(TControl* Parent, int Left, int Bottom, int Width, int Height,
                      TBitBtnKind Kind, const std::string& Hint) {
    auto* button = Insert<TBitBtn>(Parent, Left, Bottom, Width, Height, Hint);
    // There is no caption parameter because the kind supplies the caption.
    button->SetKind(Kind);
    return button;
}
