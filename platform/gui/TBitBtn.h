// The class library's button with a picture: a kind gives it caption, result and picture.
#pragma once

#include "platform/gui/TButton.h"

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose };

// A push button whose Kind sets its caption, its modal result or command and its picture.
class TBitBtn : public TButton {
public:
    QX_CLASS_INFO
    explicit TBitBtn(TComponent* AOwner) : TButton(AOwner) {}

    TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind Value);

protected:
    QWidget* CreateWidget(QWidget* ParentWidget) override;

private:
    void ApplyIcon(QWidget* Widget);

    TBitBtnKind FKind = bkCustom;
};
