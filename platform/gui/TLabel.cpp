// Labels: text, alignment, word wrap, automatic size and the mnemonic's focus control.
#include "platform/gui/TLabel.h"

#include "platform/gui/CaptionText.h"
#include "platform/gui/WidgetColors.h"

#include <QLabel>
#include <QTimer>

// Shows a caption through a QLabel and keeps the widget in step with the properties. The setters
// store their value first and then apply it, which has no effect until the QLabel exists;
// SetupShow applies everything that was set before. ApplyText is the central step: it sets buddy,
// text, wrap and alignment, and ends in FitSize, because the size hint depends on them.
const TClass& TLabel::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TLabel>("TLabel", &TControl::ClassInfo())
            .Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
            .Property("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap)
            .EnumProperty("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, AlignmentIdents)
            .Reference("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl)
            .Build();
    return Info;
}

void TLabel::SetupComponent() {
    TControl::SetupComponent();
    SetComponentState(ComponentState() - csAcceptsControls);
    SetParentColor(true);
    SetBounds(Left(), Bottom(), 100, 20);
}

QWidget* TLabel::CreateWidget(QWidget* ParentWidget) {
    return new QLabel(ParentWidget);
}

void TLabel::SetupShow() {
    ApplyText();
}

void TLabel::ApplyText() {
    auto* Label = qobject_cast<QLabel*>(Widget());
    if (Label == nullptr)
        return;
    QWidget* Buddy = FFocusControl != nullptr ? FFocusControl->Widget() : nullptr;
    // The focus control may get its widget later than the label. The call is then repeated from
    // the event loop; with Label as its context, it is dropped if the QLabel is destroyed first.
    if (FFocusControl != nullptr && Buddy == nullptr)
        QTimer::singleShot(0, Label, [this] { ApplyText(); });
    // A control made of several widgets (a combo box) takes the focus in the one it names.
    if (Buddy != nullptr && Buddy->focusProxy() != nullptr)
        Buddy = Buddy->focusProxy();
    Label->setBuddy(Buddy);
    SetLiteralText(Label, Buddy != nullptr ? QtCaption(Caption()) : QtPlainCaption(Caption()));
    Label->setWordWrap(FWordWrap);
    Qt::Alignment Horizontal = Qt::AlignLeft;
    if (FAlignment == taRightJustify)
        Horizontal = Qt::AlignRight;
    else if (FAlignment == taCenter)
        Horizontal = Qt::AlignHCenter;
    // Wrapped text starts at the top of the control, while unwrapped text is centred vertically.
    Label->setAlignment(Horizontal | (FWordWrap ? Qt::AlignTop : Qt::AlignVCenter));
    FitSize();
}

void TLabel::FitSize() {
    auto* Label = qobject_cast<QLabel*>(Widget());
    if (!FAutoSize || Label == nullptr)
        return;
    const QSize Size = Label->sizeHint();
    SetBounds(Left(), Bottom(), Size.width(), Size.height());
}

void TLabel::SetAutoSize(bool Value) {
    FAutoSize = Value;
    FitSize();
}

void TLabel::SetWordWrap(bool Value) {
    FWordWrap = Value;
    ApplyText();
}

void TLabel::SetAlignment(TAlignment Value) {
    FAlignment = Value;
    ApplyText();
}

void TLabel::SetFocusControl(TControl* Value) {
    // The old control's notification is withdrawn before the new one is requested, so the label is
    // registered only with the control it points to.
    if (FFocusControl != nullptr)
        FFocusControl->RemoveFreeNotification(this);
    FFocusControl = Value;
    if (FFocusControl != nullptr)
        FFocusControl->FreeNotification(this);
    ApplyText();
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
    TControl::Notification(AComponent, Operation);
    // The pointer is cleared before ApplyText runs, which would otherwise ask the departing
    // control for its widget.
    if (Operation == opRemove && AComponent == FFocusControl) {
        FFocusControl = nullptr;
        ApplyText();
    }
}

void TLabel::CaptionChanged() {
    ApplyText();
}

void TLabel::ColorChanged() {
    TControl::ColorChanged();
    ApplyWidgetColors(Widget(), Color(), PenColor(), false, !ParentColor());
}

void TLabel::FontChanged() {
    TControl::FontChanged();
    // A new font changes the size hint but not the text, so fitting is enough.
    FitSize();
}
