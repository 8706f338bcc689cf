// The class library's titled frame around a group of controls.
#pragma once

#include "platform/gui/TControl.h"

// A frame with a caption; controls placed in it are its children.
class TGroupBox : public TControl {
public:
    QX_CLASS_INFO
    explicit TGroupBox(TComponent* AOwner) : TControl(AOwner) {}

protected:
    void SetupComponent() override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void CaptionChanged() override;
    void ColorChanged() override;
};
