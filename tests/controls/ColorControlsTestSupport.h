// Shared pieces of the colour control tests: a shown form holding the wheel and the bar.
#pragma once

#include "controls/ColorWheel.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The fill colour of the controls under test: neither white, black nor a hue of the wheel.
inline constexpr TColor FillColor = 0x708090;

// A shown form that holds the wheel and the bar as the colours dialog places them.
class ColorControlsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The dialog's wheel: 141 x 141 with margin 10 and cursor size 5.
    TColorWheel* MakeWheel(int Size = 141, int Margin = 10);
    // The dialog's bar: 71 x 141 with margin 10.
    TValueBar* MakeBar(int Width = 71, int Height = 141, int Margin = 10);

    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
};

// A pixel a test expects, with where it is for the failure message.
struct TExpectedPixel {
    const char* Where;
    int X;
    int Y;
    TColor Color;
};

// Checks each expected pixel of the image, in PM coordinates.
void ExpectPixels(const TPixelImage& Image, const std::vector<TExpectedPixel>& Pixels);
