// Bevels painted on the control's backing image.
#include "platform/gui/TBevel.h"

#include "platform/gui/TCanvas.h"

#include <array>

namespace {

// Paints a bevel with two colours, grey and white, in an order set by the style, while the shape
// picks the border or the lines they form. A change of either property only stores the value and
// invalidates; the drawing is left to Redraw, which runs the base class's painting first. Rows
// count from the bottom, so the row at Height() - 1 is the top one. The two tables pair the
// enumeration values with the names under which the properties know them.
constexpr std::array<TEnumIdent<TBevelShape>, 7> ShapeIdents{{{bsBox, "bsBox"},
                                                              {bsFrame, "bsFrame"},
                                                              {bsTopLine, "bsTopLine"},
                                                              {bsBottomLine, "bsBottomLine"},
                                                              {bsLeftLine, "bsLeftLine"},
                                                              {bsRightLine, "bsRightLine"},
                                                              {bsSpacer, "bsSpacer"}}};
constexpr std::array<TEnumIdent<TBevelStyle>, 2> StyleIdents{
    {{bsLowered, "bsLowered"}, {bsRaised, "bsRaised"}}};

void Line(TCanvas& Canvas, TColor Color, int X1, int Y1, int X2, int Y2) {
    Canvas.Pen().SetColor(Color);
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
}

} // namespace

const TClass& TBevel::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TBevel>("TBevel", &TControl::ClassInfo())
            .EnumProperty("Shape", &TBevel::Shape, &TBevel::SetShape, ShapeIdents)
            .EnumProperty("Style", &TBevel::Style, &TBevel::SetStyle, StyleIdents)
            .Build();
    return Info;
}

void TBevel::SetupComponent() {
    TControl::SetupComponent();
    // Taken out after the base class's setup, so that nothing set there can bring the flag back.
    SetComponentState(ComponentState() - csAcceptsControls);
    SetParentColor(true);
    SetBounds(Left(), Bottom(), 50, 50);
}

void TBevel::SetShape(TBevelShape Value) {
    FShape = Value;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle Value) {
    FStyle = Value;
    Invalidate();
}

void TBevel::Redraw(const TRect& Area) {
    TControl::Redraw(Area);
    TCanvas& C = Canvas();
    // The cases below are written once, in terms of First and Second; a raised bevel is the
    // lowered one with the two swapped.
    const TColor First = FStyle == bsLowered ? clGray : clWhite;
    const TColor Second = FStyle == bsLowered ? clWhite : clGray;
    // The last column and the top row still inside the control, since borders and lines include
    // their ends: 49 and 49 for a 50 x 50 bevel.
    const int R = Width() - 1;
    const int T = Height() - 1;
    switch (FShape) {
    case bsBox:
        C.ShadowedBorder(Rect(0, 0, R, T), First, Second);
        break;
    // Two outlines of one colour each, a pixel apart: in a 50 x 50 bevel First spans 0 to 48 and
    // Second 1 to 49. Second comes later and wins where they cross.
    case bsFrame:
        C.ShadowedBorder(Rect(0, 0, R - 1, T - 1), First, First);
        C.ShadowedBorder(Rect(1, 1, R, T), Second, Second);
        break;
    case bsTopLine:
        Line(C, First, 0, T, R, T);
        Line(C, Second, 0, T - 1, R, T - 1);
        break;
    case bsBottomLine:
        Line(C, First, 0, 1, R, 1);
        Line(C, Second, 0, 0, R, 0);
        break;
    case bsLeftLine:
        Line(C, First, 0, 0, 0, T);
        Line(C, Second, 1, 0, 1, T);
        break;
    case bsRightLine:
        Line(C, First, R - 1, 0, R - 1, T);
        Line(C, Second, R, 0, R, T);
        break;
    case bsSpacer:
        break;
    }
}
