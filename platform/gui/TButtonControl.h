// The common part of the check box and the radio button.
#pragma once

#include "platform/gui/TControl.h"

// A captioned control the user ticks: a tab stop in its parent's colour that holds no
// controls; the derived class makes the widget, a QAbstractButton.
class TButtonControl : public TControl {
public:
    explicit TButtonControl(TComponent* AOwner) : TControl(AOwner) {}

protected:
    void SetupComponent() override;
    void CaptionChanged() override;
    void ColorChanged() override;
};
