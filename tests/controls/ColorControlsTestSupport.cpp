// Shared pieces of the colour control tests.
#include "tests/controls/ColorControlsTestSupport.h"

// Shows a 400 x 250 form in FillColor before each test and puts wheels and bars on it at fixed
// places, so that a test can drive them with the mouse and compare pixels.
void ColorControlsTest::SetUp() {
    InitColorWheelUnit();
    App = std::make_unique<TApplication>();
    Form = CreateComponent<TForm>(App.get());
    Form->SetClientWidth(400);
    Form->SetClientHeight(250);
    Form->SetColor(FillColor);
    Form->Show();
}

void ColorControlsTest::TearDown() {
    // The form was made with the application as its owner, and Form is not cleared here.
    App.reset();
}

TColorWheel* ColorControlsTest::MakeWheel(int Size, int Margin) {
    auto* wheel = CreateComponent<TColorWheel>(Form);
    wheel->SetParent(Form);
    wheel->SetBounds(10, 45, Size, Size);
    wheel->SetMarginWidth(Margin);
    return wheel;
}

TValueBar* ColorControlsTest::MakeBar(int Width, int Height, int Margin) {
    auto* bar = CreateComponent<TValueBar>(Form);
    bar->SetParent(Form);
    bar->SetBounds(170, 45, Width, Height);
    bar->SetMarginWidth(Margin);
    return bar;
}

void ExpectPixels(const TPixelImage& Image, const std::vector<TExpectedPixel>& Pixels) {
    for (const TExpectedPixel& p : Pixels) {
        // Names the pixel in a failure; EXPECT_EQ then goes on to the remaining pixels.
        SCOPED_TRACE(p.Where);
        EXPECT_EQ(PixelAt(Image, p.X, p.Y), p.Color);
    }
}
