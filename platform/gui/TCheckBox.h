// The class library's check box.
#pragma once

#include "platform/gui/TButtonControl.h"

// A box with a caption that the user ticks; a click by the user runs OnClick.
class TCheckBox : public TButtonControl {
public:
    QX_CLASS_INFO
    explicit TCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {}

    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

protected:
    QWidget* CreateWidget(QWidget* ParentWidget) override;

private:
    bool FChecked = false;
};
