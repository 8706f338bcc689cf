// The class library's check box.
#pragma once

#include "platform/gui/TControl.h"

// A box with a caption that the user ticks; a click by the user runs OnClick.
class TCheckBox : public TControl {
public:
    QX_CLASS_INFO
    explicit TCheckBox(TComponent* AOwner) : TControl(AOwner) {}

    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

protected:
    void SetupComponent() override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void CaptionChanged() override;
    void ColorChanged() override;

private:
    bool FChecked = false;
};
