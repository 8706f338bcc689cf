// The class library's bevel: a sunken or raised box, frame or line.
#pragma once

#include "platform/gui/TControl.h"

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

// A decoration drawn in grey and white over the parent's colour.
class TBevel : public TControl {
public:
    QX_CLASS_INFO
    explicit TBevel(TComponent* AOwner) : TControl(AOwner) {}

    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape Value);
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle Value);

protected:
    void SetupComponent() override;
    void Redraw(const TRect& Rect) override;

private:
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};
