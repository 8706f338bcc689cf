// The colour wheel, which picks hue and saturation, and the value bar, which picks brightness.
#pragma once

#include "platform/gui/TColor.h"
#include "platform/gui/TControl.h"

#include <cstdint>

class TValueBar;

// Hue units per radian.
inline constexpr double RadToHue = 244.46199258915124;

// The angle of the vector (x, y) in radians, 0 <= angle < 2 pi.
double AngleFrom(double x, double y);

// All hues around a disc, white at the centre and saturation 1 at the rim. The user picks hue
// and saturation with the mouse; a linked value bar adds the value and gives the colour.
class TColorWheel : public TControl {
public:
    QX_CLASS_INFO
    explicit TColorWheel(TComponent* AOwner) : TControl(AOwner) {}
    ~TColorWheel() override;

    TValueBar* ValueBar() const { return FValueBar; }
    void SetValueBar(TValueBar* ValueBar);
    int MarginWidth() const { return FMarginWidth; }
    void SetMarginWidth(int NewWidth);
    int CursorSize() const { return FCursorSize; }
    void SetCursorSize(int NewSize);
    int WhiteAreaPercent() const { return FWhiteAreaPercent; }
    // Stores Value clamped to 0 to 50.
    void SetWhiteAreaPercent(int Value);

    std::int32_t Hue() const { return FHue; }
    double Saturation() const { return FSaturation; }
    // Shows the direct colour NewColor: the cross at its hue and saturation, the bar at its value.
    void SetSelectedColor(TColorValue NewColor);
    // The hue and saturation of the point (X, Y) of the drawing area; S > 1 outside the disc.
    void HSFromPoint(int X, int Y, std::int32_t& H, double& S) const;

    void Notification(TComponent* AComponent, TOperation Operation) override;

    TNotifyEvent OnChange;

protected:
    void SetupComponent() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void Resize() override;
    void Redraw(const TRect& Rect) override;

private:
    int DrawWidth() const { return Width() - 2 * FMarginWidth; }
    int DrawHeight() const { return Height() - 2 * FMarginWidth; }
    bool SmallerThanMargins() const;
    // Half the drawing area is no pixel: hue and saturation have no centre to count from.
    bool TooSmallToPick() const;
    void PickAt(int X, int Y);
    void DrawCursor();
    void Change();

    TValueBar* FValueBar = nullptr;
    std::int32_t FHue = 0;
    double FSaturation = 0.0;
    bool FCursorDrawn = false;
    int FOldCursorX = 0;
    int FOldCursorY = 0;
    int FOldCursorSize = 0;
    int FMarginWidth = 0;
    int FCursorSize = 0;
    int FWhiteAreaPercent = 0;
};

// A vertical bar of the brightness range of one hue and saturation, black at the bottom and
// the full colour at the top, with a band at the chosen value in the chosen colour.
class TValueBar : public TControl {
public:
    QX_CLASS_INFO
    explicit TValueBar(TComponent* AOwner) : TControl(AOwner) {}
    ~TValueBar() override;

    double Value() const { return FValue; }
    // Stores Value without any range check.
    void SetValue(double Value);
    // The colour of hue, saturation and value; without Dither the nearest solid colour.
    TColorValue SelectedColor() const;
    bool Dither() const { return FDither; }
    void SetDither(bool Dither);
    int MarginWidth() const { return FMarginWidth; }
    // A negative width is stored as 0.
    void SetMarginWidth(int NewWidth);
    int CursorHeight() const { return FCursorHeight; }
    // Below 3 becomes 3.
    void SetCursorHeight(int CursorHeight);

    std::int32_t Hue() const { return FHue; }
    double Saturation() const { return FSaturation; }
    // Called by the linked wheel: takes hue and saturation and repaints.
    void SetHS(std::int32_t Hue, double Sat);

    TNotifyEvent OnChange;

protected:
    void SetupComponent() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void Resize() override;
    void Redraw(const TRect& Rect) override;

private:
    friend class TColorWheel;

    int DrawHeight() const { return Height() - 2 * FMarginWidth; }
    bool SmallerThanMargins() const;
    double ValueFromY(int Y) const;
    void DrawLine(int Y);
    void Fill(const TRect& Area, TColor Color);
    void DrawCursor();
    void Change();

    TColorWheel* FColorWheel = nullptr;
    std::int32_t FHue = 0;
    double FSaturation = 0.0;
    double FValue = 0.0;
    bool FCursorDrawn = false;
    int FOldCursorY = 0;
    int FMarginWidth = 0;
    int FCursorHeight = 0;
    bool FDither = false;
};

// Unit start: registers TColorWheel and TValueBar.
void InitColorWheelUnit();
