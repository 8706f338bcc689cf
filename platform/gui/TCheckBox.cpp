// Check boxes over QCheckBox.
#include "platform/gui/TCheckBox.h"

#include "platform/gui/CaptionText.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/WidgetColors.h"

#include <QCheckBox>

const TClass& TCheckBox::ClassInfo() {
    static const TClass Info = TClassBuilder<TCheckBox>("TCheckBox", &TControl::ClassInfo())
                                   .Property("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked)
                                   .Build();
    return Info;
}

void TCheckBox::SetupComponent() {
    TControl::SetupComponent();
    SetComponentState(ComponentState() - csAcceptsControls);
    SetTabStop(true);
    SetParentColor(true);
    SetBounds(Left(), Bottom(), 100, 20);
}

QWidget* TCheckBox::CreateWidget(QWidget* ParentWidget) {
    auto* Box = new QCheckBox(ParentWidget);
    Box->setChecked(FChecked);
    QObject::connect(Box, &QCheckBox::clicked, Box, [this](bool Value) {
        FChecked = Value;
        CallGuarded([this] { Click(); });
    });
    return Box;
}

void TCheckBox::SetChecked(bool Value) {
    FChecked = Value;
    if (auto* Box = qobject_cast<QCheckBox*>(Widget()))
        Box->setChecked(Value);
}

void TCheckBox::CaptionChanged() {
    if (auto* Box = qobject_cast<QCheckBox*>(Widget()))
        Box->setText(QtCaption(Caption()));
}

void TCheckBox::ColorChanged() {
    TControl::ColorChanged();
    ApplyWidgetColors(Widget(), Color(), PenColor(), false, !ParentColor());
}
