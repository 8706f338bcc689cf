// Push buttons: caption, default and cancel keys, modal result and command.
#include "platform/gui/TButton.h"

#include "platform/gui/CaptionText.h"
#include "platform/gui/RunState.h"
#include "platform/gui/TForm.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// A push button that Enter presses while it has the focus, as the system's buttons do; with
// the focus elsewhere Enter goes to the form's default button.
class TPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The Enter key of the keypad carries KeypadModifier, so that one is masked out; Enter with
    // Shift, Ctrl or Alt goes to the base class like other keys.
    void keyPressEvent(QKeyEvent* Event) override {
        const int key = Event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Accepted before the click, whose handlers may destroy the button; nothing here
            // touches it or the event afterwards.
            Event->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(Event);
    }
};

} // namespace

const TClass& TButton::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TButton>("TButton", &TControl::ClassInfo())
            .Property("Default", &TButton::Default, &TButton::SetDefault)
            .Property("Cancel", &TButton::Cancel, &TButton::SetCancel)
            .Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult)
            .Property("Command", &TButton::Command, &TButton::SetCommand)
            .Build();
    return Info;
}

void TButton::SetupComponent() {
    TControl::SetupComponent();
    SetComponentState(ComponentState() - csAcceptsControls);
    SetTabStop(true);
    SetBounds(Left(), Bottom(), 80, 30);
}

QWidget* TButton::CreateWidget(QWidget* ParentWidget) {
    auto* Button = new TPushButton(ParentWidget);
    // Inside a dialog Qt would otherwise let a focused button become the default by itself,
    // against the form's choice.
    Button->setAutoDefault(false);
    // Default may have been set before the widget existed.
    Button->setDefault(FDefault);
    // The widget is the connection's context, so the connection ends with it.
    QObject::connect(Button, &QPushButton::clicked, Button,
                     [this] { CallGuarded([this] { Click(); }); });
    return Button;
}

void TButton::SetupShow() {
    // Default and Cancel may have been set while there was no parent form to tell.
    ApplyToForm();
}

void TButton::CaptionChanged() {
    if (auto* Button = qobject_cast<QPushButton*>(Widget()))
        Button->setText(QtCaption(Caption()));
}

void TButton::SetDefault(bool Value) {
    FDefault = Value;
    ApplyToForm();
}

void TButton::SetCancel(bool Value) {
    FCancel = Value;
    ApplyToForm();
}

// The form keeps one default and one cancel button; the last button set wins.
void TButton::ApplyToForm() {
    TForm* Form = ParentForm();
    if (Form != nullptr) {
        // A button with the flag off withdraws only if the form currently names it: clearing A's
        // Default leaves B in place when B has taken over.
        if (FDefault)
            Form->SetDefaultButton(this);
        else if (Form->DefaultButton() == this)
            Form->SetDefaultButton(nullptr);
        if (FCancel)
            Form->SetCancelButton(this);
        else if (Form->CancelButton() == this)
            Form->SetCancelButton(nullptr);
    }
    auto* Button = qobject_cast<QPushButton*>(Widget());
    // Read back from the form rather than from FDefault, which may still be true here after
    // another button became the default.
    if (Button != nullptr)
        Button->setDefault(Form != nullptr ? Form->DefaultButton() == this : FDefault);
}

void TButton::Click() {
    // OnClick may destroy this button, so the flag is fetched before it runs and checked before
    // any member is read.
    const auto Alive = AliveFlag();
    TControl::Click();
    if (!*Alive)
        return;
    // The modal result wins; Command counts only when that is cmNull, as for a Help button that
    // passes on cmHelp.
    const TCommand Result = FModalResult != cmNull ? FModalResult : FCommand;
    if (Result == cmNull)
        return;
    if (TForm* Form = ParentForm())
        Form->SetModalResult(Result);
}
