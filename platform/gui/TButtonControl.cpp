// The common part of the check box and the radio button, over QAbstractButton.
#include "platform/gui/TButtonControl.h"

#include "platform/gui/CaptionText.h"
#include "platform/gui/WidgetColors.h"

#include <QAbstractButton>

// Starts a ticked control as a 100 x 20 tab stop in its parent's colour, and carries later changes
// of caption and colour to the QAbstractButton behind it.
void TButtonControl::SetupComponent() {
    TControl::SetupComponent();
    SetComponentState(ComponentState() - csAcceptsControls);
    SetTabStop(true);
    SetParentColor(true);
    SetBounds(Left(), Bottom(), 100, 20);
}

void TButtonControl::CaptionChanged() {
    // Before the widget is made the cast gives nullptr and nothing is set.
    if (auto* Button = qobject_cast<QAbstractButton*>(Widget()))
        Button->setText(QtCaption(Caption()));
}

void TButtonControl::ColorChanged() {
    TControl::ColorChanged();
    ApplyWidgetColors(Widget(), Color(), PenColor(), false, !ParentColor());
}
