// The class library's radio button.
#pragma once

#include "platform/gui/TButtonControl.h"

// A choice among the radio buttons of the same parent: ticking one, by the user or by
// the program, unticks the others. A click by the user runs OnClick.
class TRadioButton : public TButtonControl {
public:
    QX_CLASS_INFO
    explicit TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {}

    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

protected:
    QWidget* CreateWidget(QWidget* ParentWidget) override;

private:
    void UncheckSiblings();

    bool FChecked = false;
};
