// The class library's radio button.
#pragma once

#include "platform/gui/TControl.h"

// A choice among the radio buttons of the same parent: ticking one, by the user or by
// the program, unticks the others. A click by the user runs OnClick.
class TRadioButton : public TControl {
public:
    QX_CLASS_INFO
    explicit TRadioButton(TComponent* AOwner) : TControl(AOwner) {}

    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

protected:
    void SetupComponent() override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void CaptionChanged() override;
    void ColorChanged() override;

private:
    void UncheckSiblings();

    bool FChecked = false;
};
