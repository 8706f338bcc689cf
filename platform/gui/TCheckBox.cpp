// Check boxes over QCheckBox.
#include "platform/gui/TCheckBox.h"

#include "platform/gui/RunState.h"

#include <QCheckBox>

// Holds the checked state in FChecked, which sets up a new QCheckBox and follows the user's
// clicks.
const TClass& TCheckBox::ClassInfo() {
    static const TClass Info = TClassBuilder<TCheckBox>("TCheckBox", &TControl::ClassInfo())
                                   .Property("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked)
                                   .Build();
    return Info;
}

QWidget* TCheckBox::CreateWidget(QWidget* ParentWidget) {
    auto* Box = new QCheckBox(ParentWidget);
    Box->setChecked(FChecked);
    // QCheckBox emits clicked for the user's clicks but not for setChecked, so setting Checked in
    // code runs no Click.
    QObject::connect(Box, &QCheckBox::clicked, Box, [this](bool Value) {
        FChecked = Value;
        CallGuarded([this] { Click(); });
    });
    return Box;
}

void TCheckBox::SetChecked(bool Value) {
    // Without a widget only the field changes; CreateWidget applies it later.
    FChecked = Value;
    if (auto* Box = qobject_cast<QCheckBox*>(Widget()))
        Box->setChecked(Value);
}
