// Tests of the value bar: the gradient, the band, values from the mouse and the colour.
#include "controls/ColorMapping.h"
#include "tests/controls/ColorControlsTestSupport.h"

#include <string>
#include <vector>

namespace {

// The dialog's bar: 71 x 141, margin 10; its gradient covers rows 10 to 130, 121 rows.
constexpr int Column = 35;

// Sets up a value bar, paints it into a backing image and reads single pixels, or sends it mouse
// events and reads the value back. Rows count upwards from the bottom, so a value lands on row 10
// + value * 120: 0 on row 10, 0.5 on row 70, 1 on row 130. The tests for painting and those for
// the mouse rely on this same mapping. TearDown puts the screen colour count back before the base
// class cleans up.
class ValueBarTest : public ColorControlsTest {
protected:
    // A red bar at value 0.5: the band covers rows 65 to 75.
    TValueBar* RedBar() {
        TValueBar* bar = MakeBar();
        bar->SetHS(0, 1.0);
        bar->SetValue(0.5);
        return bar;
    }

    void TearDown() override {
        SetScreenColorCountForTesting(0);
        ColorControlsTest::TearDown();
    }
};

TEST_F(ValueBarTest, ShowsBlackToTheFullColourWithTheBandAtTheValue) {
    TValueBar* bar = RedBar();
    const TPixelImage image = BackingImageOf(bar);
    // Rows turn into colours through (row - 10) / 120. Row 40 gives 30 / 120 = 0.25, and 0.25 *
    // 255 = 63.75 rounds to 0x40 in the red byte, which is the highest of the three. Row 76, just
    // above the band, gives 66 / 120.
    const std::vector<TExpectedPixel> pixels = {
        {"bottom gradient row: value 0", Column, 10, clBlack},
        {"a quarter up: value 0.25", Column, 40, 0x400000},
        {"top gradient row: value 1", Column, 130, clRed},
        {"first and last gradient column", 10, 130, clRed},
        {"", 60, 130, clRed},
        {"band in the chosen colour", Column, 70, 0x800000},
        {"band across the left margin", 2, 70, 0x800000},
        {"band's raised top edge", Column, 75, SysColorToRGB(clBtnHighlight)},
        {"band's left edge", 0, 70, SysColorToRGB(clBtnHighlight)},
        {"band's lower edge", Column, 65, SysColorToRGB(clBtnShadow)},
        {"band's right edge", 70, 70, SysColorToRGB(clBtnShadow)},
        {"row above the band", Column, 76, HSVToRGB(0, 1.0, 66.0 / 120)},
        {"left margin", 5, 100, FillColor},
        {"right margin", 61, 100, FillColor},
        {"top margin", Column, 131, FillColor},
        {"bottom margin", Column, 9, FillColor},
    };
    ExpectPixels(image, pixels);
}

TEST_F(ValueBarTest, MovedBandLeavesTheBarAsAFreshPaintWouldShowIt) {
    TValueBar* bar = RedBar();
    // Paints the band at 0.5 first, so that the first value in the loop moves a band that is
    // already in the image.
    BackingImageOf(bar);
    // 0.52 moves the band by about two rows, so its old and new places overlap. 0.0 and 1.0 push
    // it over the ends of the gradient into the margins, which have to be restored when it leaves.
    for (double value : {0.52, 0.0, 1.0, 0.25}) {
        SCOPED_TRACE(value);
        bar->SetValue(value);
        // This image must be taken before Invalidate, or both images would come from a full paint
        // and the comparison would prove nothing.
        const TPixelImage moved = BackingImageOf(bar);
        bar->Invalidate();
        const TPixelImage fresh = BackingImageOf(bar);
        for (int y = 0; y < 141; ++y) {
            // ASSERT ends the test at the first differing pixel; EXPECT could report up to 71 *
            // 141 = 10011 of them.
            for (int x = 0; x < 71; ++x)
                ASSERT_EQ(PixelAt(moved, x, y), PixelAt(fresh, x, y)) << x << ", " << y;
        }
    }
}

struct Press {
    int Y;
    double Value;
};

TEST_F(ValueBarTest, PressGivesTheValueOfTheRowClampedToTheGradient) {
    TValueBar* bar = MakeBar();
    const std::vector<Press> presses = {
        {10, 0.0}, {9, 0.0}, {0, 0.0}, {40, 0.25}, {70, 0.5}, {130, 1.0}, {131, 1.0}, {140, 1.0},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.Y);
        // Column 3 lies in the left margin: only the row decides the value, so a press beside the
        // gradient counts as well.
        PressMouse(bar, 3, press.Y);
        ReleaseMouse(bar, 3, press.Y);
        EXPECT_DOUBLE_EQ(bar->Value(), press.Value);
    }
}

TEST_F(ValueBarTest, DragPastEitherEndClampsAndEveryStepFiresOnChange) {
    TValueBar* bar = MakeBar();
    std::vector<double> values;
    bar->OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, bar);
        values.push_back(bar->Value());
    };
    // The press gives 0.5 at row 70, the moves to rows -40 and 400 clamp to 0.0 and 1.0, and row
    // 40 gives 0.25. The columns 500 and -500 lie outside the bar, yet the drag goes on.
    PressMouse(bar, Column, 70);
    MoveMouse(bar, 500, -40);
    MoveMouse(bar, -500, 400);
    MoveMouse(bar, Column, 40);
    ReleaseMouse(bar, Column, 40);
    EXPECT_FALSE(bar->MouseCapture());
    // Exactly four entries: the release at row 40 repeats the last position and fires no further
    // change.
    EXPECT_EQ(values, (std::vector<double>{0.5, 0.0, 1.0, 0.25}));
}

TEST_F(ValueBarTest, EverySetValueAndSetHSFiresOnChangeAlsoWithTheSameValue) {
    TValueBar* bar = MakeBar();
    int changes = 0;
    bar->OnChange = [&](TObject*) { ++changes; };
    bar->SetValue(0.5);
    bar->SetValue(0.5);
    bar->SetHS(100, 0.5);
    bar->SetHS(100, 0.5);
    // An unchanged value is not filtered out, so a handler that sets the same bar again would be
    // called again without end.
    EXPECT_EQ(changes, 4);
}

TEST_F(ValueBarTest, OneRowGradientGivesZeroAtItsRowOneAboveAndZeroBelow) {
    // A height of 21 less two margins of 10 leaves row 10 alone. First and last row coincide, so
    // there is no distance to divide by and the value depends only on whether the press is above
    // that row.
    TValueBar* bar = MakeBar(71, 21);
    for (const Press& press : {Press{10, 0.0}, Press{11, 1.0}, Press{20, 1.0}, Press{9, 0.0}}) {
        SCOPED_TRACE(press.Y);
        PressMouse(bar, Column, press.Y);
        ReleaseMouse(bar, Column, press.Y);
        EXPECT_DOUBLE_EQ(bar->Value(), press.Value);
    }
    bar->SetHS(0, 1.0);
    bar->SetValue(0.0);
    // At height 3 the band covers rows 9 to 11 with its edges on the outer two, which leaves row
    // 10 as the one row showing the chosen colour.
    bar->SetCursorHeight(3);
    EXPECT_EQ(PixelAt(bar, Column, 10), 0x000000u) << "band at value 0 in black";
}

TEST_F(ValueBarTest, CursorHeightsFourAndFiveBothGiveABandOfFiveRows) {
    for (int height : {4, 5}) {
        SCOPED_TRACE(height);
        TValueBar* bar = RedBar();
        // Both heights halve to 2 in whole numbers, and two rows either side of row 70 make rows
        // 68 to 72.
        bar->SetCursorHeight(height);
        const TPixelImage image = BackingImageOf(bar);
        EXPECT_EQ(PixelAt(image, Column, 72), SysColorToRGB(clBtnHighlight));
        EXPECT_EQ(PixelAt(image, Column, 68), SysColorToRGB(clBtnShadow));
        EXPECT_EQ(PixelAt(image, Column, 73), HSVToRGB(0, 1.0, 63.0 / 120));
        delete bar;
    }
}

TEST_F(ValueBarTest, SizesBelowTheirMinimumAreRaised) {
    TValueBar* bar = MakeBar();
    bar->SetCursorHeight(1);
    EXPECT_EQ(bar->CursorHeight(), 3);
    bar->SetMarginWidth(-4);
    EXPECT_EQ(bar->MarginWidth(), 0);
    bar->SetHS(0, 1.0);
    // Value 0 keeps the band at the bottom, clear of row 140, which is the gradient's top row once
    // the margin is 0.
    bar->SetValue(0.0);
    EXPECT_EQ(PixelAt(bar, 0, 140), clRed) << "the gradient reaches the top left corner";
}

TEST_F(ValueBarTest, ValueOutOfRangeIsKeptAndGivesBlack) {
    TValueBar* bar = RedBar();
    // Value 1.5 would put the band around row 10 + 180 = 190, beyond the bar's 141 rows, so the
    // top gradient row stays uncovered.
    bar->SetValue(1.5);
    EXPECT_DOUBLE_EQ(bar->Value(), 1.5);
    EXPECT_EQ(bar->SelectedColor(), clBlack);
    EXPECT_EQ(PixelAt(bar, Column, 130), clRed) << "the band lies above the bar";
}

TEST_F(ValueBarTest, WithoutDitherTheSelectedColourIsTheNearestSolidOne) {
    TValueBar* bar = MakeBar();
    bar->SetHS(0, 1.0);
    // 0.4 * 255 = 102, which is 0x66. With 16 colours the nearest solid red is 0x80, since 102 is
    // closer to 128 than to 0.
    bar->SetValue(0.4);
    EXPECT_EQ(bar->SelectedColor(), 0x660000u) << "full colour shows every colour solid";
    SetScreenColorCountForTesting(16);
    EXPECT_EQ(bar->SelectedColor(), clMaroon);
    bar->SetDither(true);
    EXPECT_EQ(bar->SelectedColor(), 0x660000u);
}

TEST_F(ValueBarTest, InTheFormDesignerOnlyOutlinesAreDrawn) {
    TValueBar* bar = RedBar();
    bar->SetDesigning(true);
    bar->Invalidate();
    const TPixelImage image = BackingImageOf(bar);
    EXPECT_EQ(PixelAt(image, Column, 100), FillColor) << "no gradient";
    EXPECT_EQ(PixelAt(image, Column, 70), FillColor) << "no band";
    int outline = 0;
    int gradientOutline = 0;
    for (int y = 0; y < 141; ++y) {
        // Column 0 crosses the bar's own outline and column 10 the left edge of the gradient. More
        // than 20 marked pixels rules out mere crossings with horizontal lines, and fewer than 141
        // rules out a solid line.
        outline += PixelAt(image, 0, y) != FillColor ? 1 : 0;
        gradientOutline += PixelAt(image, 10, y) != FillColor ? 1 : 0;
    }
    EXPECT_GT(outline, 20);
    EXPECT_LT(outline, 141) << "dashed";
    EXPECT_GT(gradientOutline, 20);
}

} // namespace
