// Group boxes over QGroupBox.
#include "platform/gui/TGroupBox.h"

#include "platform/gui/CaptionText.h"
#include "platform/gui/WidgetColors.h"

#include <QGroupBox>

// Wraps a QGroupBox as a control, passing caption and colour changes on to the widget.
const TClass& TGroupBox::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TGroupBox>("TGroupBox", &TControl::ClassInfo()).Build();
    return Info;
}

void TGroupBox::SetupComponent() {
    TControl::SetupComponent();
    SetParentColor(true);
    SetBounds(Left(), Bottom(), 185, 105);
}

QWidget* TGroupBox::CreateWidget(QWidget* ParentWidget) {
    return new QGroupBox(ParentWidget);
}

void TGroupBox::CaptionChanged() {
    // The cast gives null while no box exists, and the title is then left alone.
    if (auto* Box = qobject_cast<QGroupBox*>(Widget()))
        Box->setTitle(QtCaption(Caption()));
}

void TGroupBox::ColorChanged() {
    TControl::ColorChanged();
    // The last argument is true only when the box has a colour of its own.
    ApplyWidgetColors(Widget(), Color(), PenColor(), false, !ParentColor());
}
