// System colours from the palette and the nearest solid colour of a limited screen.
#include "platform/gui/TColor.h"
#include "platform/gui/TBitmap.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Checks how system colours resolve through the Qt palette, how colours snap to the nearest solid
// one on a limited screen, and that pen lines snap while fills do not. PaletteColor supplies the
// expected values from the active colour group, without the alpha byte. The colour count is a
// global setting, so NearestColorTest puts it back to 0, full colour, after each test.
TColor PaletteColor(QPalette::ColorRole role) {
    return QGuiApplication::palette().color(QPalette::Active, role).rgb() & 0xFFFFFF;
}

TEST(SysColorToRGB, ResolvesSystemColoursFromThePalette) {
    EXPECT_EQ(SysColorToRGB(clDlgWindow), PaletteColor(QPalette::Window));
    EXPECT_EQ(SysColorToRGB(clEntryField), PaletteColor(QPalette::Base));
    EXPECT_EQ(SysColorToRGB(clWindowText), PaletteColor(QPalette::WindowText));
    EXPECT_EQ(SysColorToRGB(clHighLight), PaletteColor(QPalette::Highlight));
    EXPECT_EQ(SysColorToRGB(clBtnHighlight), PaletteColor(QPalette::Light));
    EXPECT_EQ(SysColorToRGB(clBtnShadow), PaletteColor(QPalette::Dark));
}

TEST(SysColorToRGB, KeepsDirectColoursAndGivesBlackForUnknownOnes) {
    EXPECT_EQ(SysColorToRGB(0x123456), 0x123456u);
    EXPECT_EQ(SysColorToRGB(clWhite), clWhite);
    // The system bit is set but the index is unknown, so the result is black and not the low bytes
    // taken as a colour.
    EXPECT_EQ(SysColorToRGB(clSystemColor + 0xFF), clBlack);
    EXPECT_EQ(clWindowText, 0x80000008u);
    EXPECT_EQ(clHighLight, 0x8000000Du);
    EXPECT_EQ(clDlgWindow, 0x8000001Au);
    EXPECT_EQ(clEntryField, 0x8000001Bu);
}

class NearestColorTest : public testing::Test {
protected:
    void TearDown() override { SetScreenColorCountForTesting(0); }
};

TEST_F(NearestColorTest, FullColourShowsEveryColourSolid) {
    SetScreenColorCountForTesting(0);
    for (TColor c : {0x000000u, 0x123456u, 0x7F7F80u, 0xFFFFFFu})
        EXPECT_EQ(NearestSolidColor(c), c);
    // A system colour is resolved to RGB even when there is no limit to snap to.
    EXPECT_EQ(NearestSolidColor(clDlgWindow), SysColorToRGB(clDlgWindow));
}

TEST_F(NearestColorTest, SixteenColoursSnapToTheStandardSet) {
    SetScreenColorCountForTesting(16);
    EXPECT_EQ(ScreenColorCount(), 16);
    struct Case {
        TColor In, Out;
    };
    for (Case c : {Case{0x7F0000, clMaroon}, Case{0xF01010, clRed}, Case{0x303030, clBlack},
                   Case{0xB0B0B0, clSilver}, Case{0x0000F8, clBlue}, Case{0xFFFFFF, clWhite},
                   Case{0x10E0E8, clAqua}})
        EXPECT_EQ(NearestSolidColor(c.In), c.Out) << std::hex << c.In;
}

TEST_F(NearestColorTest, TwoHundredFiftySixColoursKeepTheCube) {
    SetScreenColorCountForTesting(256);
    EXPECT_EQ(NearestSolidColor(0x336699), 0x336699u);
    // Each byte moves to its nearest step: 0x34 to 0x33, 0x66 stays, 0x98 to 0x99.
    EXPECT_EQ(NearestSolidColor(0x346698), 0x336699u);
    // The grey 0x808080 is nearer than 0x666666 or 0x999999, so it must be on offer beside the
    // steps used above.
    EXPECT_EQ(NearestSolidColor(0x7F7F7F), 0x808080u);
    EXPECT_EQ(NearestSolidColor(0x010203), clBlack);
}

TEST_F(NearestColorTest, PenLinesUseTheSolidColourAndFillsTheColourItself) {
    SetScreenColorCountForTesting(16);
    TBitmap bitmap(4, 2);
    bitmap.Canvas().Pen().SetColor(0xF01010);
    bitmap.Canvas().MoveTo(0, 0);
    bitmap.Canvas().LineTo(3, 0);
    bitmap.Canvas().Brush().SetColor(0xF01010);
    bitmap.Canvas().FillRect(Rect(0, 1, 3, 1));
    EXPECT_EQ(bitmap.Canvas().Pixels(1, 0), clRed);
    EXPECT_EQ(bitmap.Canvas().Pixels(1, 1), 0xF01010u);
}

} // namespace
