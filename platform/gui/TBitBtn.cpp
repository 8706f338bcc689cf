// Buttons of a kind: OK, Cancel, Help, Yes, No, Close.
#include "platform/gui/TBitBtn.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <array>

namespace {

// Gives a button its caption, modal result, command and icon from a table with a row for each
// predefined kind. SetKind looks the kind up and passes the row through the inherited setters, so
// a caption set afterwards stays until the kind is set again. The icon is worked out from FKind
// both on a change of kind and when the widget is made, as either can come first. bkCustom has no
// row: it leaves caption and results alone and clears the icon.
struct TKindInfo {
    TBitBtnKind Kind;
    const char* Caption;
    std::int32_t Result;
    std::int32_t Command;
    QStyle::StandardPixmap Icon;
};

// A row fills either Result or Command and leaves the other 0. Close shares Cancel's result, so a
// form cannot tell the two apart by it.
const std::array<TKindInfo, 6> Kinds{{
    {bkOK, "~OK", cmOK, 0, QStyle::SP_DialogOkButton},
    {bkCancel, "Cancel", cmCancel, 0, QStyle::SP_DialogCancelButton},
    {bkHelp, "~Help", 0, cmHelp, QStyle::SP_DialogHelpButton},
    {bkYes, "~Yes", cmYes, 0, QStyle::SP_DialogYesButton},
    {bkNo, "~No", cmNo, 0, QStyle::SP_DialogNoButton},
    {bkClose, "~Close", cmCancel, 0, QStyle::SP_DialogCloseButton},
}};

const TKindInfo* FindKind(TBitBtnKind Kind) {
    for (const TKindInfo& Info : Kinds) {
        if (Info.Kind == Kind)
            return &Info;
    }
    return nullptr;
}

constexpr std::array<TEnumIdent<TBitBtnKind>, 7> KindIdents{{{bkCustom, "bkCustom"},
                                                             {bkOK, "bkOK"},
                                                             {bkCancel, "bkCancel"},
                                                             {bkHelp, "bkHelp"},
                                                             {bkYes, "bkYes"},
                                                             {bkNo, "bkNo"},
                                                             {bkClose, "bkClose"}}};

} // namespace

const TClass& TBitBtn::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TBitBtn>("TBitBtn", &TButton::ClassInfo())
            .EnumProperty("Kind", &TBitBtn::Kind, &TBitBtn::SetKind, KindIdents)
            .Build();
    return Info;
}

void TBitBtn::SetKind(TBitBtnKind Value) {
    FKind = Value;
    if (const TKindInfo* Info = FindKind(Value)) {
        SetCaption(Info->Caption);
        SetModalResult(Info->Result);
        SetCommand(Info->Command);
        if (Value == bkCancel || Value == bkClose)
            SetCancel(true);
    }
    ApplyIcon(Widget());
}

QWidget* TBitBtn::CreateWidget(QWidget* ParentWidget) {
    QWidget* Button = TButton::CreateWidget(ParentWidget);
    // Catches up with a kind set before there was a widget. The new button is passed in directly,
    // as it has not been returned to the caller yet.
    ApplyIcon(Button);
    return Button;
}

void TBitBtn::ApplyIcon(QWidget* Widget) {
    // The cast also gives nullptr for a null widget, so setting the kind early is harmless.
    auto* Button = qobject_cast<QPushButton*>(Widget);
    if (Button == nullptr)
        return;
    const TKindInfo* Info = FindKind(FKind);
    Button->setIcon(Info != nullptr ? QApplication::style()->standardIcon(Info->Icon) : QIcon());
}
