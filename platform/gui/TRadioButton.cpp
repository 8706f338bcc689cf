// Radio buttons over QRadioButton, exclusive among the children of one parent.
#include "platform/gui/TRadioButton.h"

#include "platform/gui/RunState.h"

#include <QRadioButton>

// Keeps at most one button of a parent ticked through its own sibling search. SetChecked stores
// the state, updates the widget if it exists and, when ticking, has UncheckSiblings clear the
// others; a user's click takes the same path before Click runs.
const TClass& TRadioButton::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TRadioButton>("TRadioButton", &TControl::ClassInfo())
            .Property("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked)
            .Build();
    return Info;
}

QWidget* TRadioButton::CreateWidget(QWidget* ParentWidget) {
    auto* Button = new QRadioButton(ParentWidget);
    Button->setAutoExclusive(false);
    Button->setChecked(FChecked);
    // Without Qt's exclusivity, clicking a ticked button unticks it; SetChecked(true) ticks it
    // again.
    QObject::connect(Button, &QRadioButton::clicked, Button, [this] {
        CallGuarded([this] {
            SetChecked(true);
            Click();
        });
    });
    return Button;
}

void TRadioButton::SetChecked(bool Value) {
    FChecked = Value;
    if (auto* Button = qobject_cast<QRadioButton*>(Widget()))
        Button->setChecked(Value);
    if (Value)
        UncheckSiblings();
}

void TRadioButton::UncheckSiblings() {
    if (Parent() == nullptr)
        return;
    for (std::size_t I = 0; I < Parent()->ControlCount(); ++I) {
        auto* Other = dynamic_cast<TRadioButton*>(Parent()->Controls(I));
        // This call cannot recurse further, since SetChecked looks at siblings only for true.
        if (Other != nullptr && Other != this && Other->FChecked)
            Other->SetChecked(false);
    }
}
