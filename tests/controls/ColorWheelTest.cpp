// Tests of the colour wheel: the disc's pixels, the cross, picking with the mouse, the link
// to the value bar and the stored form.
#include "controls/ColorMapping.h"
#include "platform/core/FormDataReader.h"
#include "platform/gui/FormLoader.h"
#include "tests/controls/ColorControlsTestSupport.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The dialog's wheel: its drawing area is 121 x 121 pixels from (10, 10), centred at (70, 70)
// with a radius of 60 pixels.
constexpr int Centre = 70;

TColorValue Rgb(int r, int g, int b) {
    return TColorValue(r * 65536 + g * 256 + b);
}

// The complement sets the bits above the colour as well, so the mask cuts them off: red 0xFF0000
// becomes 0x00FFFF.
TColor Inverted(TColor Color) {
    return ~Color & 0xFFFFFF;
}

// Adds a wheel that has no parent to the shared fixture, for tests that need the disc's pixels
// undisturbed. In these tests y grows upward from the bottom edge, so (70, 130) is the top of the
// disc and (70, 10) its bottom.
class ColorWheelTest : public ColorControlsTest {
protected:
    // A wheel without a window: it paints the disc but draws no cross.
    TColorWheel* DiscOnly(int Size = 141, int Margin = 10) {
        auto* wheel = CreateComponent<TColorWheel>(Form);
        wheel->SetBounds(0, 0, Size, Size);
        wheel->SetMarginWidth(Margin);
        // Set by hand, because without a parent there is no colour to take over.
        wheel->SetColor(FillColor);
        return wheel;
    }
};

// Hue grows with the angle from the right end of the diameter, 1536 steps to a full turn: a
// quarter turn up is 384 and three quarters are 1152. The rim lies 60 pixels from the centre, so x
// = 130 is still coloured and x = 131 is fill.
TEST_F(ColorWheelTest, PaintsTheHuesCounterClockwiseAroundAWhiteCentre) {
    TColorWheel* wheel = DiscOnly();
    const TPixelImage image = BackingImageOf(wheel);
    const std::vector<TExpectedPixel> pixels = {
        {"right rim: red", 130, 70, clRed},
        {"top: yellow-green, hue 384", 70, 130, Rgb(127, 255, 0)},
        {"left rim: cyan", 10, 70, clAqua},
        {"bottom: blue-magenta, hue 1152", 70, 10, Rgb(128, 0, 255)},
        {"centre: white", 70, 70, clWhite},
        {"margin", 0, 0, FillColor},
        {"corner of the drawing area, outside the disc", 10, 10, FillColor},
        {"just outside the rim", 131, 70, FillColor},
    };
    ExpectPixels(image, pixels);

    // Upper left, at 2.10 radians and 0.985 saturation: green with a little red and blue.
    const TColor green = PixelAt(image, 40, 121);
    // The angle gives a hue near 514, just past pure green at 512. Green is therefore full, and
    // red and blue only need to stay small, which leaves room for rounding.
    EXPECT_EQ(green >> 8 & 0xFF, 0xFFu);
    EXPECT_LT(green >> 16 & 0xFF, 10u);
    EXPECT_LT(green & 0xFF, 10u);
}

struct WhiteArea {
    int Percent;
    int WhiteUpTo; // pixels from the centre, straight up
};

// For 10 percent the white reaches 10 / 110 * 60 = 5.45, so pixel 5 is white and pixel 6 is not.
// For 50 percent it is 50 / 150 * 60 = 20 exactly, and that pixel still counts as white. At 0
// percent only the centre pixel is white.
TEST_F(ColorWheelTest, WhiteCentreReachesWhiteAreaPercentOfTheRadiusOverOneHundredPlusIt) {
    // Within W / (100 + W) of the 60-pixel radius every point has saturation 0.
    for (const WhiteArea& area : {WhiteArea{0, 0}, WhiteArea{10, 5}, WhiteArea{50, 20}}) {
        SCOPED_TRACE(area.Percent);
        TColorWheel* wheel = DiscOnly();
        wheel->SetWhiteAreaPercent(area.Percent);
        const TPixelImage image = BackingImageOf(wheel);
        EXPECT_EQ(PixelAt(image, Centre, Centre + area.WhiteUpTo), clWhite);
        EXPECT_NE(PixelAt(image, Centre, Centre + area.WhiteUpTo + 1), clWhite);
        delete wheel;
    }
}

// Values out of range are moved to the nearest limit, not refused: 51 becomes 50 and -1 becomes 0.
TEST_F(ColorWheelTest, WhiteAreaPercentIsKeptBetweenZeroAndFifty) {
    TColorWheel* wheel = DiscOnly();
    EXPECT_EQ(wheel->WhiteAreaPercent(), 10);
    wheel->SetWhiteAreaPercent(51);
    EXPECT_EQ(wheel->WhiteAreaPercent(), 50);
    wheel->SetWhiteAreaPercent(-1);
    EXPECT_EQ(wheel->WhiteAreaPercent(), 0);
}

struct SmallWheel {
    const char* Why;
    int Size;
};

// With a margin of 10 on each side, size 19 leaves nothing to draw in, and size 21 leaves 21 - 20
// = 1 pixel, whose integer half is a radius of 0.
TEST_F(ColorWheelTest, WheelWithoutRoomForADiscIsOnlyFilledAndPicksNothing) {
    const std::vector<SmallWheel> wheels = {
        {"smaller than twice its margin", 19},
        {"a drawing area one pixel wide: half of it is no pixel", 21},
    };
    for (const SmallWheel& small : wheels) {
        SCOPED_TRACE(small.Why);
        TColorWheel* wheel = MakeWheel(small.Size);
        wheel->SetColor(FillColor);
        int changes = 0;
        wheel->OnChange = [&](TObject*) { ++changes; };
        PressMouse(wheel, small.Size / 2, small.Size / 2);
        ReleaseMouse(wheel, small.Size / 2, small.Size / 2);
        // Checked before SetSelectedColor, which can fire OnChange as well and would blur what the
        // mouse did.
        EXPECT_EQ(changes, 0);
        // Even a chosen colour must bring up no cross, so the whole image below stays fill.
        wheel->SetSelectedColor(clRed);
        const TPixelImage image = BackingImageOf(wheel);
        for (int y = 0; y < small.Size; ++y) {
            for (int x = 0; x < small.Size; ++x)
                ASSERT_EQ(PixelAt(image, x, y), FillColor) << x << ", " << y;
        }
        delete wheel;
    }
}

// The four points of a cross's arms three pixels from its centre.
std::vector<TPoint> ArmsAround(int X, int Y) {
    // Three pixels lie within the default cursor size of 5 and keep clear of the point where the
    // arms meet.
    return {{X - 3, Y}, {X + 3, Y}, {X, Y - 3}, {X, Y + 3}};
}

// Compares two images with the cross in different places: at each place, the image with the cross
// must hold the inverse of the one without it. This needs no knowledge of the disc's own colours.
// At red the right arm reaches x = 133, past the rim and into the margin.
TEST_F(ColorWheelTest, SelectedColorPutsTheInvertingCrossAtItsHueAndSaturation) {
    TColorWheel* wheel = MakeWheel();
    wheel->SetSelectedColor(clWhite);
    const TPixelImage atWhite = BackingImageOf(wheel);
    wheel->SetSelectedColor(clRed);
    const TPixelImage atRed = BackingImageOf(wheel);

    // White (saturation 0) at the exact centre, red at the right end of the diameter.
    for (TPoint p : ArmsAround(Centre, Centre)) {
        SCOPED_TRACE(std::to_string(p.X) + ", " + std::to_string(p.Y));
        EXPECT_EQ(PixelAt(atWhite, p.X, p.Y), Inverted(PixelAt(atRed, p.X, p.Y)));
    }
    for (TPoint p : ArmsAround(Centre + 60, Centre)) {
        SCOPED_TRACE(std::to_string(p.X) + ", " + std::to_string(p.Y));
        EXPECT_EQ(PixelAt(atRed, p.X, p.Y), Inverted(PixelAt(atWhite, p.X, p.Y)));
    }

    // Drawn a second time, a cross restores every pixel: moving it back gives the image back.
    wheel->SetSelectedColor(clWhite);
    const TPixelImage back = BackingImageOf(wheel);
    // Asks for a fresh paint, so that the image built up by moving the cross is compared with one
    // painted anew.
    wheel->Invalidate();
    const TPixelImage repainted = BackingImageOf(wheel);
    for (int y = 0; y < 141; ++y) {
        for (int x = 0; x < 141; ++x) {
            ASSERT_EQ(PixelAt(back, x, y), PixelAt(atWhite, x, y)) << x << ", " << y;
            ASSERT_EQ(PixelAt(repainted, x, y), PixelAt(atWhite, x, y)) << x << ", " << y;
        }
    }
}

// No colour has been selected, so the cross stands at the centre. Its arms run through the margin
// to one pixel from each edge, 70 - 69 = 1 and 70 + 69 = 139, where the inverted fill shows them.
TEST_F(ColorWheelTest, DialogsCursorSizeSpansTheWholeDiscLikeCrossHairs) {
    TColorWheel* wheel = MakeWheel();
    wheel->SetColor(FillColor);
    wheel->SetCursorSize(100);
    const TPixelImage image = BackingImageOf(wheel);
    for (TPoint p : std::vector<TPoint>{{1, Centre}, {139, Centre}, {Centre, 1}, {Centre, 139}})
        EXPECT_EQ(PixelAt(image, p.X, p.Y), Inverted(FillColor)) << p.X << ", " << p.Y;
}

// The handler records the hue at each change, so the list at the end checks both the number of
// events and their order.
TEST_F(ColorWheelTest, PressAndDragPickHueAndSaturationAndOutsideTheDiscTheRim) {
    TColorWheel* wheel = MakeWheel();
    TValueBar* bar = MakeBar();
    wheel->SetValueBar(bar);
    std::vector<std::int32_t> hues;
    wheel->OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, wheel);
        hues.push_back(wheel->Hue());
    };

    // The upper left corner lies at 3/4 pi, outside the disc: the rim colour there.
    PressMouse(wheel, 1, 139);
    EXPECT_EQ(wheel->Hue(), 576);
    EXPECT_DOUBLE_EQ(wheel->Saturation(), 1.0);
    EXPECT_EQ(bar->Hue(), 576);
    EXPECT_DOUBLE_EQ(bar->Saturation(), 1.0);

    // The capture holds outside the control: far to the right is red.
    MoveMouse(wheel, 400, Centre);
    EXPECT_EQ(wheel->Hue(), 0);
    MoveMouse(wheel, Centre, Centre);
    EXPECT_DOUBLE_EQ(wheel->Saturation(), 0.0);
    ReleaseMouse(wheel, Centre, Centre);
    EXPECT_FALSE(wheel->MouseCapture());
    // One event comes from the press and one from each move; the release adds none. The last hue,
    // 1152, is what the wheel reports at its exact centre.
    EXPECT_EQ(hues, (std::vector<std::int32_t>{576, 0, 1152}));
}

// The wheel hands over a hue and saturation that have passed through a colour. At saturation 0
// that colour is white, whose hue reads back as 0, while the wheel itself keeps 1152.
TEST_F(ColorWheelTest, TheBarGetsHueAndSaturationAsTheySurviveADisplayableColour) {
    TColorWheel* wheel = MakeWheel();
    TValueBar* bar = MakeBar();
    wheel->SetValueBar(bar);
    // The centre itself lies at 3/2 pi; with saturation 0 the bar gets hue 0.
    PressMouse(wheel, Centre, Centre);
    ReleaseMouse(wheel, Centre, Centre);
    EXPECT_EQ(wheel->Hue(), 1152);
    EXPECT_DOUBLE_EQ(wheel->Saturation(), 0.0);
    EXPECT_EQ(bar->Hue(), 0);
    EXPECT_DOUBLE_EQ(bar->Saturation(), 0.0);
}

// HSFromPoint counts from the corner of the drawing area, whose centre is (60, 60), so both points
// lie one pixel below the diameter.
TEST_F(ColorWheelTest, HueOfAFullTurnWrapsToRed) {
    TColorWheel* wheel = DiscOnly();
    std::int32_t h = -1;
    double s = -1;
    // 1/540 radian below a full turn: less than half a hue unit.
    wheel->HSFromPoint(60 + 540, 59, h, s);
    EXPECT_EQ(h, 0);
    EXPECT_GT(s, 1.0);
    // Ten times closer, the same pixel is 4.53 steps short of a full turn, and 1531.47 rounds to
    // 1531 without wrapping.
    wheel->HSFromPoint(60 + 54, 59, h, s);
    EXPECT_EQ(h, 1531);
}

// The bar first takes the new hue and saturation, firing while its value is still 0.25, and then
// the value 128 / 255. A handler on the bar therefore sees a mixed state once, and only the second
// event carries the selected colour.
TEST_F(ColorWheelTest, SelectedColorFiresTheWheelOnceAndTheBarTwiceFirstWithItsOldValue) {
    TColorWheel* wheel = MakeWheel();
    TValueBar* bar = MakeBar();
    wheel->SetValueBar(bar);
    // Set before the handlers are attached, so this change is not recorded.
    bar->SetValue(0.25);
    int wheelChanges = 0;
    std::vector<double> barValues;
    wheel->OnChange = [&](TObject*) { ++wheelChanges; };
    bar->OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, bar);
        barValues.push_back(bar->Value());
    };

    wheel->SetSelectedColor(Rgb(0, 0, 128));
    EXPECT_EQ(wheelChanges, 1);
    EXPECT_EQ(barValues, (std::vector<double>{0.25, 128.0 / 255}));
    EXPECT_EQ(wheel->Hue(), 1024);
    EXPECT_EQ(bar->SelectedColor(), Rgb(0, 0, 128));
}

// Covers both ways to part the two: freeing a bar that is still linked, and unlinking a bar before
// freeing it. After each, selecting a colour must still work and fire the wheel exactly once.
TEST_F(ColorWheelTest, FreeingTheBarClearsTheLink) {
    TColorWheel* wheel = MakeWheel();
    TValueBar* bar = MakeBar();
    wheel->SetValueBar(bar);
    delete bar;
    EXPECT_EQ(wheel->ValueBar(), nullptr);
    int changes = 0;
    wheel->OnChange = [&](TObject*) { ++changes; };
    wheel->SetSelectedColor(clBlue);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(wheel->Hue(), 1024);

    TValueBar* other = MakeBar();
    wheel->SetValueBar(other);
    wheel->SetValueBar(nullptr);
    delete other;
    wheel->SetSelectedColor(clRed);
    EXPECT_EQ(changes, 2);
}

// The number of pixels of the image whose colour is not Fill, within the given distances of
// (X, Y).
int InkBetween(const TPixelImage& Image, int X, int Y, double Near, double Far) {
    int count = 0;
    for (int y = 0; y < Image.Height(); ++y) {
        for (int x = 0; x < Image.Width(); ++x) {
            // Distances are taken between pixel coordinates, and both limits count as inside.
            const double d = std::hypot(x - X, y - Y);
            if (d >= Near && d <= Far && PixelAt(Image, x, y) != FillColor)
                ++count;
        }
    }
    return count;
}

// Nothing may be drawn within 58 pixels of the centre, which rules out the disc and the cross. The
// ellipse of radius 60 is about 377 pixels round, so over 100 inked pixels in its ring show it in
// spite of the gaps. Row 0 is the bottom edge of the outline, which must have both ink and gaps.
TEST_F(ColorWheelTest, InTheFormDesignerADashedOutlineAndEllipseStandForTheDisc) {
    TColorWheel* wheel = MakeWheel();
    wheel->SetColor(FillColor);
    wheel->SetDesigning(true);
    wheel->Invalidate();
    const TPixelImage image = BackingImageOf(wheel);
    EXPECT_EQ(InkBetween(image, Centre, Centre, 0, 58), 0);
    EXPECT_GT(InkBetween(image, Centre, Centre, 59, 63), 100);
    int outline = 0;
    for (int x = 0; x < 141; ++x)
        outline += PixelAt(image, x, 0) != FillColor ? 1 : 0;
    EXPECT_GT(outline, 20);
    EXPECT_LT(outline, 141) << "dashed";
}

// The wheel names a bar that comes after it in the text, so the link can be made only once both
// objects exist. Apart from that, the stored numbers and flag differ from the defaults of new
// controls, so a property that was not read shows up.
TEST_F(ColorWheelTest, StoredFormLinksTheWheelToTheBarByNameAfterLoading) {
    const TFormData data = ReadFormData("SCU01\n"
                                        "object ColorsForm: TForm\n"
                                        "  object ColorWheel: TColorWheel\n"
                                        "    ValueBar = ValueBar\n"
                                        "    MarginWidth = 10\n"
                                        "    CursorSize = 100\n"
                                        "    WhiteAreaPercent = 20\n"
                                        "  end\n"
                                        "  object ValueBar: TValueBar\n"
                                        "    MarginWidth = 10\n"
                                        "    CursorHeight = 4\n"
                                        "    Dither = True\n"
                                        "  end\n"
                                        "end\n",
                                        "ColorsForm.form");
    auto* form = CreateComponent<TForm>(App.get());
    LoadFormObject(*form, data.Forms.at(0));
    auto* wheel = dynamic_cast<TColorWheel*>(form->FindComponent("ColorWheel"));
    auto* bar = dynamic_cast<TValueBar*>(form->FindComponent("ValueBar"));
    // FindComponent's result is cast by type, so a missing name or a wrong class gives null; the
    // test must stop here before using it.
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(wheel->ValueBar(), bar);
    EXPECT_EQ(wheel->MarginWidth(), 10);
    EXPECT_EQ(wheel->CursorSize(), 100);
    EXPECT_EQ(wheel->WhiteAreaPercent(), 20);
    EXPECT_EQ(bar->CursorHeight(), 4);
    EXPECT_TRUE(bar->Dither());
}

// Pins the defaults that a stored form relies on when it leaves a property out. Neither control is
// given a name or colour here: the colour can only come from the form, which has FillColor.
TEST_F(ColorWheelTest, NewControlsNameThemselvesAndTakeTheirParentsColour) {
    auto* wheel = CreateComponent<TColorWheel>(Form);
    auto* bar = CreateComponent<TValueBar>(Form);
    wheel->SetParent(Form);
    bar->SetParent(Form);
    EXPECT_EQ(wheel->Name(), "ColorWheel");
    EXPECT_EQ(bar->Name(), "ValueBar");
    EXPECT_EQ(wheel->Color(), FillColor);
    EXPECT_EQ(bar->Color(), FillColor);
    EXPECT_EQ(wheel->Width(), 100);
    EXPECT_EQ(bar->Height(), 100);
    EXPECT_EQ(wheel->MarginWidth(), 5);
    EXPECT_EQ(wheel->CursorSize(), 5);
    EXPECT_EQ(bar->MarginWidth(), 5);
    EXPECT_EQ(bar->CursorHeight(), 10);
    EXPECT_FALSE(bar->Dither());
    EXPECT_FALSE(wheel->ComponentState().Contains(csAcceptsControls));
    EXPECT_FALSE(bar->ComponentState().Contains(csAcceptsControls));
}

} // namespace
