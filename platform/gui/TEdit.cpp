// Entry fields over QLineEdit: text, read-only, numbers only, border, colours, pointer.
#include "platform/gui/TEdit.h"

#include "platform/gui/OutlineText.h"
#include "platform/gui/QtConvert.h"
#include "platform/gui/RunState.h"
#include "platform/gui/TScreen.h"
#include "platform/gui/WidgetColors.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <array>

namespace {

// Puts a QLineEdit behind the control and keeps the text of both equal. What the user types
// arrives through textChanged and goes to SetText; CaptionChanged carries the control's text the
// other way and fires OnChange once for a new text. Property setters store their value and pass it
// on if the widget exists, and CreateWidget applies the stored values to a new one. For an
// outlined font ColorChanged hides Qt's own text and the widget's paintEvent draws the glyphs
// instead.
constexpr std::array<TEnumIdent<TFormBorderStyle>, 2> BorderStyleIdents{
    {{bsNone, "bsNone"}, {bsSingle, "bsSingle"}}};

bool IsNumberChar(QChar C) {
    return C.isDigit() || C == '+' || C == '-' || C == '.';
}

bool RefusedByNumbersOnly(const QKeyEvent& Event) {
    for (QChar C : Event.text()) {
        // Keys without printable text, such as Backspace or the arrows, are let through. One
        // refused character refuses the whole key event.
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
            // Accepting the event keeps the refused key from travelling on to the parent widget.
            Event->accept();
            return;
        }
        QLineEdit::keyPressEvent(Event);
    }
    // An outlined font: the line edit draws all but the text, whose colour is clear while
    // the font is outlined, and the glyphs are stroked where it would have put them.
    void paintEvent(QPaintEvent* Event) override {
        QLineEdit::paintEvent(Event);
        // Without an outline the base class has already drawn the text in its normal colour.
        if (!HasOutline(FEdit.Font()) || text().isEmpty())
            return;
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        QPainter painter(this);
        // Clipping to the contents keeps glyphs of a scrolled text off the border.
        painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this) -
                            textMargins());
        painter.setFont(font());
        painter.setPen(ToQColor(FEdit.PenColor()));
        // The cursor's rectangle starts 5 pixels before the cursor, on the line's top.
        const QRect cursor = cursorRect();
        // The text's start is found back from the cursor, which also takes scrolling into account.
        // With the cursor rectangle at x = 40 and 30 pixels of text before the cursor, drawing
        // starts at 40 + 5 - 30 = 15.
        const qreal before = fontMetrics().horizontalAdvance(text().left(cursorPosition()));
        DrawFontText(painter, QPointF(cursor.x() + 5 - before, cursor.y() + fontMetrics().ascent()),
                     text(), true);
    }
    void mouseReleaseEvent(QMouseEvent* Event) override {
        QLineEdit::mouseReleaseEvent(Event);
        // A press that is dragged off the field and released outside is no click.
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
    // Connected after the first setText, so that filling a new widget does not come back as a
    // change.
    QObject::connect(Line, &QLineEdit::textChanged, Line, [this](const QString& Value) {
        CallGuarded([&] { SetText(FromQString(Value)); });
    });
    return Line;
}

void TEdit::CaptionChanged() {
    if (auto* Line = qobject_cast<QLineEdit*>(Widget())) {
        const QString Value = ToQString(Text());
        // When the change came from typing, the texts are equal already; setting the text again
        // would move the cursor to the end.
        if (Line->text() != Value)
            Line->setText(Value);
    }
    // The setText above can lead back here through textChanged. The inner call has then reported
    // the text, and the outer one stops.
    if (Text() == FReported)
        return;
    // Noted before the event, so a handler that causes another call with the same text does not
    // fire it again.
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
    // Bottom stays where it is, so the field grows or shrinks at its top edge.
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
    if (Widget() == nullptr || !HasOutline(Font()))
        return;
    QPalette palette = Widget()->palette();
    // ApplyWidgetColors has just set the visible text colour, so the clear one must be put in
    // after it.
    palette.setColor(QPalette::Text, Qt::transparent);
    Widget()->setPalette(palette);
}

void TEdit::FontChanged() {
    TControl::FontChanged();
    // The new font may gain or lose its outline, which decides whether Qt's text is clear.
    ColorChanged();
    FitHeight();
}
