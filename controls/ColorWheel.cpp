// The colour wheel and the value bar.
#include "controls/ColorWheel.h"

#include "controls/ColorMapping.h"
#include "platform/core/ClassRegistry.h"
#include "platform/gui/TCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Lets the user pick a colour in two linked controls: the disc turns a mouse position into hue and
// saturation, the bar turns a height into the value. A change in the disc runs through its Change,
// which moves the cross, hands hue and saturation to the linked bar and then fires OnChange; the
// bar joins them with its own value in SelectedColor. Nothing flows back from the bar to the disc.
// Both remember where they last drew their marker, and Redraw drops that memory because painting
// wipes the marker. Y grows upward in both.
constexpr std::int32_t HueTurn = 1536;

// Rounds to the nearest integer, halves to the even neighbour.
int RoundHalfEven(double x) {
    return static_cast<int>(std::nearbyint(x));
}

void SetDashedPen(TCanvas& Canvas, TColor Color) {
    Canvas.Pen().SetColor(Color);
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetStyle(psDash);
    Canvas.Pen().SetMode(pmCopy);
}

// Leaves the pen mode as it is, unlike SetDashedPen, so a caller that depends on the mode sets it
// afterwards.
void SetSolidPen(TCanvas& Canvas, TColor Color, int Width) {
    Canvas.Pen().SetColor(Color);
    Canvas.Pen().SetWidth(Width);
    Canvas.Pen().SetStyle(psSolid);
}

void DrawCross(TCanvas& Canvas, int X, int Y, int Size) {
    Canvas.MoveTo(X - Size, Y);
    Canvas.LineTo(X + Size, Y);
    Canvas.MoveTo(X, Y - Size);
    Canvas.LineTo(X, Y + Size);
}

bool Designing(const TComponent& Component) {
    return Component.ComponentState().Contains(csDesigning);
}

} // namespace

// Takes the first-quadrant angle of the absolute values and mirrors it into the right quadrant:
// (-1, 1) gives a = pi/4 and so pi - pi/4 = 3 pi/4.
double AngleFrom(double x, double y) {
    constexpr double pi = std::numbers::pi;
    // Keeps the division below from meeting a zero x. The zero vector ends here too, with 3 pi/2;
    // in HSFromPoint that is the centre, where saturation is 0 and the hue does not show.
    if (x == 0)
        return y > 0 ? pi / 2 : 3 * pi / 2;
    const double a = std::atan(std::fabs(y) / std::fabs(x));
    if (x < 0 && y >= 0)
        return pi - a;
    if (x < 0 && y < 0)
        return pi + a;
    if (x >= 0 && y < 0)
        return 2 * pi - a;
    return a;
}

// Built on the first call and then kept; the same expression fetches TControl's info, so the base
// exists first whatever the start-up order.
const TClass& TColorWheel::ClassInfo() {
    static const TClass info =
        TClassBuilder<TColorWheel>("TColorWheel", &TControl::ClassInfo())
            .Reference("ValueBar", &TColorWheel::ValueBar, &TColorWheel::SetValueBar)
            .Property("MarginWidth", &TColorWheel::MarginWidth, &TColorWheel::SetMarginWidth)
            .Property("CursorSize", &TColorWheel::CursorSize, &TColorWheel::SetCursorSize)
            .Property("WhiteAreaPercent", &TColorWheel::WhiteAreaPercent,
                      &TColorWheel::SetWhiteAreaPercent)
            .Event("OnChange", &TColorWheel::OnChange)
            .Build();
    return info;
}

TColorWheel::~TColorWheel() = default;

void TColorWheel::SetupComponent() {
    TControl::SetupComponent();
    FMarginWidth = 5;
    FCursorSize = 5;
    SetWidth(100);
    SetHeight(100);
    SetName("ColorWheel");
    SetParentColor(true);
    SetComponentState(ComponentState() - csAcceptsControls);
    FWhiteAreaPercent = 10;
}

// Unlinks the old bar before linking the new one; null just unlinks. Linking sends no colour: the
// bar keeps its hue and saturation until the next Change.
void TColorWheel::SetValueBar(TValueBar* ValueBar) {
    if (FValueBar != nullptr) {
        FValueBar->FColorWheel = nullptr;
        FValueBar->Notification(this, opRemove);
    }
    FValueBar = ValueBar;
    if (FValueBar == nullptr)
        return;
    FValueBar->FColorWheel = this;
    // Asks the bar to report its destruction to this wheel; Notification then clears FValueBar,
    // and Change does not call a bar that is gone.
    FValueBar->FreeNotification(this);
}

void TColorWheel::Notification(TComponent* AComponent, TOperation Operation) {
    TControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FValueBar)
        FValueBar = nullptr;
}

void TColorWheel::SetMarginWidth(int NewWidth) {
    FMarginWidth = NewWidth;
    if (HandleAllocated())
        Invalidate();
}

// No repaint is needed: DrawCursor removes the old cross by its remembered size and draws the new
// one.
void TColorWheel::SetCursorSize(int NewSize) {
    FCursorSize = NewSize;
    if (HandleAllocated())
        DrawCursor();
}

void TColorWheel::SetWhiteAreaPercent(int Value) {
    FWhiteAreaPercent = std::clamp(Value, 0, 50);
    Invalidate();
}

bool TColorWheel::SmallerThanMargins() const {
    return Width() < 2 * FMarginWidth || Height() < 2 * FMarginWidth;
}

// With a drawing area under 2 pixels either way, HSFromPoint would divide by a half size of 0.
bool TColorWheel::TooSmallToPick() const {
    return SmallerThanMargins() || DrawWidth() < 2 || DrawHeight() < 2;
}

// X and Y count from the inner corner of the margin, not from the control's edge. In a 90 by 90
// area the centre is (45, 45); the point (45, 90) has xp 0 and yp 1, so the angle is pi/2, H is
// 384 and S is 1.
void TColorWheel::HSFromPoint(int X, int Y, std::int32_t& H, double& S) const {
    const int hw = DrawWidth() / 2;
    const int hh = DrawHeight() / 2;
    const double xp = static_cast<double>(X - hw) / hw;
    const double yp = static_cast<double>(Y - hh) / hh;
    H = RoundHalfEven(AngleFrom(xp, yp) * RadToHue);
    // Within half a unit below a full turn the angle rounds to the turn itself: that is red.
    if (H == HueTurn)
        H = 0;
    // The white share stretches the radius so that the rim stays at 1 while a disc in the middle
    // falls to 0 or below and is cut to 0: at 10 percent, r = 0.5 gives 0.5 * 1.1 - 0.1 = 0.45,
    // and all r up to about 0.09 give 0.
    const double white = FWhiteAreaPercent / 100.0;
    const double r = std::sqrt(xp * xp + yp * yp);
    S = std::max(r * (1 + white) - white, 0.0);
}

void TColorWheel::Redraw(const TRect& Rect) {
    TCanvas& canvas = Canvas();
    canvas.SetClipRect(Rect);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(Rect);
    if (SmallerThanMargins())
        return;
    if (Designing(*this)) {
        SetDashedPen(canvas, PenColor());
        canvas.Rectangle(::Rect(0, 0, Width() - 1, Height() - 1));
        canvas.Ellipse(Width() / 2, Height() / 2, DrawWidth() / 2 + 1, DrawHeight() / 2 + 1);
        return;
    }
    if (TooSmallToPick())
        return;
    // Points that the clip rectangle leaves out would not show: they are not computed.
    const int m = FMarginWidth;
    // Rect is in control coordinates and the loops in drawing-area ones, hence the - m here and
    // the + m at SetPixels. Bottom is the lower bound because y grows upward.
    const int fromX = std::max(0, Rect.Left - m);
    const int toX = std::min(DrawWidth() - 1, Rect.Right - m);
    const int fromY = std::max(0, Rect.Bottom - m);
    const int toY = std::min(DrawHeight() - 1, Rect.Top - m);
    for (int x = fromX; x <= toX; ++x) {
        for (int y = fromY; y <= toY; ++y) {
            std::int32_t h = 0;
            double s = 0.0;
            HSFromPoint(x, y, h, s);
            // Points beyond the rim keep the background filled in above.
            if (s <= 1)
                canvas.SetPixels(x + m, y + m, HSVToRGB(h, s, 1.0));
        }
    }
    // The cross was painted over; were the flag still set, DrawCursor would invert the old place
    // and leave a stray cross there. The clip is still on, so a partial repaint does not invert
    // the untouched rest of the cross.
    FCursorDrawn = false;
    DrawCursor();
    canvas.DeleteClipRegion();
}

void TColorWheel::DrawCursor() {
    if (!HandleAllocated() || TooSmallToPick())
        return;
    TCanvas& canvas = Canvas();
    SetSolidPen(canvas, PenColor(), 2);
    const double white = FWhiteAreaPercent / 100.0;
    const double angle = FHue / RadToHue;
    // Saturation 0 sits at the centre, anything above it outside the white share: at 10 percent,
    // 0.5 gives r = 0.55. With hue 384 and saturation 1 in a 100 by 100 control with margin 5, the
    // cross lands at (50, 95).
    const double r = FSaturation <= 0 ? 0.0 : FSaturation * (1 - white) + white;
    const int x = RoundHalfEven(std::cos(angle) * r * (DrawWidth() / 2) + Width() / 2);
    const int y = RoundHalfEven(std::sin(angle) * r * (DrawHeight() / 2) + Height() / 2);
    const TPenMode mode = canvas.Pen().Mode();
    // Inverting the same pixels twice restores them, so the old cross is erased by drawing it
    // again with its old position and size. That is why all three are stored below, and why the
    // pen width must match between calls.
    canvas.Pen().SetMode(pmNot);
    if (FCursorDrawn)
        DrawCross(canvas, FOldCursorX, FOldCursorY, FOldCursorSize);
    DrawCross(canvas, x, y, FCursorSize);
    FOldCursorX = x;
    FOldCursorY = y;
    FOldCursorSize = FCursorSize;
    FCursorDrawn = true;
    canvas.Pen().SetMode(mode);
}

void TColorWheel::Change() {
    DrawCursor();
    if (FValueBar != nullptr) {
        std::int32_t hue = 0;
        double saturation = 0.0;
        double value = 0.0;
        // The trip through a direct colour gives the bar the hue and saturation that colour really
        // has: at saturation 0 it is white, so the bar gets hue 0 whatever FHue holds.
        RGBToHSV(HSVToRGB(FHue, FSaturation, 1.0), hue, saturation, value);
        // The bar fires its own OnChange inside SetHS, hence before the wheel's.
        FValueBar->SetHS(hue, saturation);
    }
    FireEvent(OnChange, this);
}

// The value goes to the bar last, so a handler of the wheel's OnChange still finds the bar's
// former value; the bar's OnChange then fires a second time.
void TColorWheel::SetSelectedColor(TColorValue NewColor) {
    double value = 0.0;
    RGBToHSV(NewColor, FHue, FSaturation, value);
    Change();
    if (FValueBar != nullptr)
        FValueBar->SetValue(value);
}

void TColorWheel::PickAt(int X, int Y) {
    HSFromPoint(X - FMarginWidth, Y - FMarginWidth, FHue, FSaturation);
    // A point outside the disc, as in a drag past the rim, picks the rim colour at the same angle.
    FSaturation = std::min(FSaturation, 1.0);
    Change();
}

void TColorWheel::MouseDown(TMouseButton /*Button*/, TShiftState /*Shift*/, int X, int Y) {
    if (TooSmallToPick())
        return;
    PickAt(X, Y);
    SetMouseCapture(true);
}

void TColorWheel::MouseMove(TShiftState /*Shift*/, int X, int Y) {
    // The size is tested again because the control may have shrunk during the drag.
    if (MouseCapture() && !TooSmallToPick())
        PickAt(X, Y);
}

void TColorWheel::MouseUp(TMouseButton /*Button*/, TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
    if (MouseCapture())
        SetMouseCapture(false);
}

void TColorWheel::Resize() {
    Invalidate();
}

const TClass& TValueBar::ClassInfo() {
    static const TClass info =
        TClassBuilder<TValueBar>("TValueBar", &TControl::ClassInfo())
            .Property("Dither", &TValueBar::Dither, &TValueBar::SetDither)
            .Property("MarginWidth", &TValueBar::MarginWidth, &TValueBar::SetMarginWidth)
            .Property("CursorHeight", &TValueBar::CursorHeight, &TValueBar::SetCursorHeight)
            .Event("OnChange", &TValueBar::OnChange)
            .Build();
    return info;
}

TValueBar::~TValueBar() = default;

void TValueBar::SetupComponent() {
    TControl::SetupComponent();
    FMarginWidth = 5;
    SetWidth(100);
    SetHeight(100);
    SetName("ValueBar");
    SetParentColor(true);
    SetComponentState(ComponentState() - csAcceptsControls);
    FDither = false;
    FCursorHeight = 10;
}

// Every row of the gradient depends on hue and saturation, so the whole bar is invalidated; Change
// moves the band at once and reports the new colour.
void TValueBar::SetHS(std::int32_t Hue, double Sat) {
    FHue = Hue;
    FSaturation = Sat;
    Invalidate();
    Change();
}

void TValueBar::SetValue(double Value) {
    FValue = Value;
    Change();
}

TColorValue TValueBar::SelectedColor() const {
    const TColorValue color = HSVToRGB(FHue, FSaturation, FValue);
    return FDither ? color : NearestSolidColor(color);
}

void TValueBar::SetDither(bool Dither) {
    FDither = Dither;
    Invalidate();
}

void TValueBar::SetMarginWidth(int NewWidth) {
    FMarginWidth = std::max(NewWidth, 0);
    Invalidate();
}

void TValueBar::SetCursorHeight(int CursorHeight) {
    FCursorHeight = std::max(CursorHeight, 3);
    Invalidate();
}

bool TValueBar::SmallerThanMargins() const {
    return Width() < 2 * FMarginWidth || Height() < 2 * FMarginWidth;
}

// Row to value, used for both painting and picking, so a click gets the value its row shows. With
// 90 rows and margin 5, Y = 5 gives 0, Y = 94 gives 89/89 = 1, and rows beyond are clamped.
double TValueBar::ValueFromY(int Y) const {
    const int span = DrawHeight() - 1;
    // A one-row gradient: its row is the bottom, everything above it the top.
    if (span == 0)
        return Y > FMarginWidth ? 1.0 : 0.0;
    const double v = static_cast<double>(Y - FMarginWidth) / span;
    return std::clamp(v, 0.0, 1.0);
}

void TValueBar::DrawLine(int Y) {
    const TColorValue color = HSVToRGB(FHue, FSaturation, ValueFromY(Y));
    const int m = FMarginWidth;
    TCanvas& canvas = Canvas();
    if (FDither) {
        canvas.Brush().SetColor(color);
        canvas.FillRect(::Rect(m, Y, Width() - m - 1, Y));
        return;
    }
    SetSolidPen(canvas, color, 1);
    canvas.Pen().SetMode(pmCopy);
    canvas.MoveTo(m, Y);
    canvas.LineTo(Width() - m - 1, Y);
}

void TValueBar::Fill(const TRect& Area, TColor Color) {
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(Color);
    canvas.FillRect(Area);
}

void TValueBar::Redraw(const TRect& Rect) {
    TCanvas& canvas = Canvas();
    canvas.SetClipRect(Rect);
    const int m = FMarginWidth;
    const int w = Width();
    const int h = Height();
    if (Designing(*this)) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(Rect);
        SetDashedPen(canvas, PenColor());
        canvas.Rectangle(::Rect(0, 0, w - 1, h - 1));
        if (!SmallerThanMargins())
            canvas.Rectangle(::Rect(m, m, w - m, h - m - 1));
        return;
    }
    // The four strips frame the gradient without overlapping it: at 100 by 100 with margin 5 they
    // leave columns and rows 5 to 94 to DrawLine.
    Fill(::Rect(0, 0, m - 1, h - 1), Color());
    Fill(::Rect(w - m, 0, w - 1, h - 1), Color());
    Fill(::Rect(m, h - m, w - m - 1, h - 1), Color());
    Fill(::Rect(m, 0, w - m - 1, m - 1), Color());
    if (SmallerThanMargins())
        return;
    for (int y = 0; y < DrawHeight(); ++y)
        DrawLine(y + m);
    FCursorDrawn = false;
    DrawCursor();
    canvas.DeleteClipRegion();
}

void TValueBar::DrawCursor() {
    if (!HandleAllocated() || SmallerThanMargins())
        return;
    const int m = FMarginWidth;
    const int w = Width();
    const int half = FCursorHeight / 2;
    // The band is opaque, so what it covered is painted anew: background in the side margins and
    // in rows above or below the gradient, gradient rows in between.
    if (FCursorDrawn) {
        const int bottom = FOldCursorY - half;
        const int top = FOldCursorY + half;
        Fill(::Rect(0, bottom, m - 1, top), Color());
        Fill(::Rect(w - m, bottom, w - 1, top), Color());
        for (int row = bottom; row <= top; ++row) {
            if (row < m || row >= Height() - m)
                Fill(::Rect(m, row, w - m - 1, row), Color());
            else
                DrawLine(row);
        }
    }
    // With 90 rows, margin 5 and value 0.5 this is 49.5, rounded to the even 50; a height of 10
    // has half = 5, so the band takes the 11 rows 45 to 55.
    const int y = RoundHalfEven((DrawHeight() - 1) * FValue + m);
    const TRect band = ::Rect(0, y - half, w - 1, y + half);
    Fill(band, SelectedColor());
    Canvas().ShadowedBorder(band, clBtnHighlight, clBtnShadow);
    FOldCursorY = y;
    FCursorDrawn = true;
}

void TValueBar::Change() {
    DrawCursor();
    FireEvent(OnChange, this);
}

void TValueBar::MouseDown(TMouseButton /*Button*/, TShiftState /*Shift*/, int /*X*/, int Y) {
    FValue = ValueFromY(Y);
    Change();
    SetMouseCapture(true);
}

void TValueBar::MouseMove(TShiftState /*Shift*/, int /*X*/, int Y) {
    if (!MouseCapture())
        return;
    FValue = ValueFromY(Y);
    Change();
}

void TValueBar::MouseUp(TMouseButton /*Button*/, TShiftState /*Shift*/, int /*X*/, int /*Y*/) {
    if (MouseCapture())
        SetMouseCapture(false);
}

void TValueBar::Resize() {
    if (HandleAllocated())
        Invalidate();
}

void InitColorWheelUnit() {
    RegisterClasses({&TColorWheel::ClassInfo(), &TValueBar::ClassInfo()});
}
