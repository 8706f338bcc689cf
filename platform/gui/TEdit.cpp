// Entry fields over QLineEdit: text, read-only, numbers only, border, colours, pointer.
#include "platform/gui/TEdit.h"

#include "platform/gui/QtConvert.h"
#include "platform/gui/RunState.h"
#include "platform/gui/TScreen.h"
#include "platform/gui/WidgetColors.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <array>

namespace {

constexpr std::array<TEnumIdent<TFormBorderStyle>, 2> BorderStyleIdents{
    {{bsNone, "bsNone"}, {bsSingle, "bsSingle"}}};

bool IsNumberChar(QChar C) {
    return C.isDigit() || C == '+' || C == '-' || C == '.';
}

bool RefusedByNumbersOnly(const QKeyEvent& Event) {
    for (QChar C : Event.text()) {
        if (C.isPrint() && !IsNumberChar(C))
            return true;
    }
    return false;
}

} // namespace

// The line edit that filters typed characters and reports clicks.
class TEditWidget : public QLineEdit {
public:
    TEditWidget(TEdit& Edit, QWidget* Parent) : QLineEdit(Parent), FEdit(Edit) {}

protected:
    void keyPressEvent(QKeyEvent* Event) override {
        if (FEdit.FNumbersOnly && RefusedByNumbersOnly(*Event)) {
            Event->accept();
            return;
        }
        QLineEdit::keyPressEvent(Event);
    }
    void mouseReleaseEvent(QMouseEvent* Event) override {
        QLineEdit::mouseReleaseEvent(Event);
        if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()))
            CallGuarded([this] { FEdit.Click(); });
    }

private:
    TEdit& FEdit;
};

const TClass& TEdit::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TEdit>("TEdit", &TControl::ClassInfo())
            .Property("Text", &TEdit::Text, &TEdit::SetText)
            .Property("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly)
            .Property("NumbersOnly", &TEdit::NumbersOnly, &TEdit::SetNumbersOnly)
            .Property("AutoSize", &TEdit::AutoSize, &TEdit::SetAutoSize)
            .Property("AutoScroll", &TEdit::AutoScroll, &TEdit::SetAutoScroll)
            .EnumProperty("BorderStyle", &TEdit::BorderStyle, &TEdit::SetBorderStyle,
                          BorderStyleIdents)
            .Event("OnChange", &TEdit::OnChange)
            .Build();
    return Info;
}

void TEdit::SetupComponent() {
    TControl::SetupComponent();
    SetComponentState(ComponentState() - csAcceptsControls);
    SetTabStop(true);
    SetColor(clEntryField);
    SetBounds(Left(), Bottom(), 100, 22);
}

QWidget* TEdit::CreateWidget(QWidget* ParentWidget) {
    auto* Line = new TEditWidget(*this, ParentWidget);
    Line->setText(ToQString(Text()));
    Line->setReadOnly(FReadOnly);
    Line->setFrame(FBorderStyle == bsSingle);
    QObject::connect(Line, &QLineEdit::textChanged, Line, [this](const QString& Value) {
        CallGuarded([&] { SetText(FromQString(Value)); });
    });
    return Line;
}

void TEdit::CaptionChanged() {
    if (auto* Line = qobject_cast<QLineEdit*>(Widget())) {
        const QString Value = ToQString(Text());
        if (Line->text() != Value)
            Line->setText(Value);
    }
    if (Text() == FReported)
        return;
    FReported = Text();
    if (OnChange)
        OnChange(this);
}

void TEdit::SetReadOnly(bool Value) {
    FReadOnly = Value;
    if (auto* Line = qobject_cast<QLineEdit*>(Widget()))
        Line->setReadOnly(Value);
}

void TEdit::SetAutoSize(bool Value) {
    FAutoSize = Value;
    FitHeight();
}

void TEdit::FitHeight() {
    auto* Line = qobject_cast<QLineEdit*>(Widget());
    if (!FAutoSize || Line == nullptr)
        return;
    SetBounds(Left(), Bottom(), Width(), Line->sizeHint().height());
}

void TEdit::SetBorderStyle(TFormBorderStyle Value) {
    FBorderStyle = Value;
    if (auto* Line = qobject_cast<QLineEdit*>(Widget()))
        Line->setFrame(Value == bsSingle);
}

void TEdit::SelectAll() {
    if (auto* Line = qobject_cast<QLineEdit*>(Widget()))
        Line->selectAll();
}

void TEdit::ColorChanged() {
    TControl::ColorChanged();
    ApplyWidgetColors(Widget(), Color(), PenColor(), true);
}

void TEdit::FontChanged() {
    TControl::FontChanged();
    FitHeight();
}
