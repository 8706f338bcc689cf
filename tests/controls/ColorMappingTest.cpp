// Tests of the colour model: hue, saturation and value from direct colours and back.
#include "controls/ColorMapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

// Checks the conversions between packed colours and hue, saturation and value, first each way
// against tables, then there and back. Hue runs from 0 to 1535, 256 steps for each of six sectors
// that start at red, yellow, green, cyan, blue and magenta; saturation and value run from 0 to 1.
// Rgb packs a colour with red in the high byte, ToHsv gathers the three output arguments into one
// struct, and the round trips feed the result of one conversion into the other.
TColorValue Rgb(std::int32_t r, std::int32_t g, std::int32_t b) {
    return r * 65536 + g * 256 + b;
}

struct Hsv {
    std::int32_t Hue;
    double Saturation;
    double Value;
};

Hsv ToHsv(TColorValue c) {
    // Starts from values outside every valid range, so an output that the conversion leaves unset
    // fails the comparison.
    Hsv hsv{-1, -1.0, -1.0};
    RGBToHSV(c, hsv.Hue, hsv.Saturation, hsv.Value);
    return hsv;
}

struct RgbToHsvCase {
    const char* Name;
    TColorValue Color;
    std::int32_t Hue;
    double Saturation;
    double Value;
};

// Value is the largest component over 255 and saturation is the spread over the largest: (10, 200,
// 200) gives (200 - 10) / 200 = 0.95. Orange lies 128 * 256 / 255 = 128.5 steps past red, which
// rounds to 129. Greys have no spread, and their hue is 0 by convention.
TEST(RGBToHSV, GivesTheHueOfTheLargestComponentAndItsSpread) {
    const std::vector<RgbToHsvCase> cases = {
        {"white", Rgb(255, 255, 255), 0, 0.0, 1.0},
        {"black", Rgb(0, 0, 0), 0, 0.0, 0.0},
        {"grey", Rgb(128, 128, 128), 0, 0.0, 128.0 / 255},
        {"red", Rgb(255, 0, 0), 0, 1.0, 1.0},
        {"yellow", Rgb(255, 255, 0), 256, 1.0, 1.0},
        {"green", Rgb(0, 255, 0), 512, 1.0, 1.0},
        {"cyan", Rgb(0, 255, 255), 768, 1.0, 1.0},
        {"blue", Rgb(0, 0, 255), 1024, 1.0, 1.0},
        {"magenta", Rgb(255, 0, 255), 1280, 1.0, 1.0},
        {"orange", Rgb(255, 128, 0), 129, 1.0, 1.0},
        {"pink", Rgb(255, 128, 128), 0, 127.0 / 255, 1.0},
        {"dark red", Rgb(128, 0, 0), 0, 1.0, 128.0 / 255},
        {"red just past magenta", Rgb(255, 0, 1), 1535, 1.0, 1.0},
        {"red and a little green", Rgb(255, 1, 0), 1, 1.0, 1.0},
        {"red and green equal", Rgb(200, 200, 100), 256, 0.5, 200.0 / 255},
        {"green and blue equal", Rgb(10, 200, 200), 768, 0.95, 200.0 / 255},
    };
    for (const RgbToHsvCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Hsv hsv = ToHsv(c.Color);
        EXPECT_EQ(hsv.Hue, c.Hue);
        EXPECT_DOUBLE_EQ(hsv.Saturation, c.Saturation);
        EXPECT_DOUBLE_EQ(hsv.Value, c.Value);
    }
}

TEST(RGBToHSV, ReadsOnlyTheLowThreeBytesWithSignedDivision) {
    // The top byte 0x12 must have no effect: the rest is plain red.
    const Hsv direct = ToHsv(0x12FF0000);
    EXPECT_EQ(direct.Hue, 0);
    EXPECT_DOUBLE_EQ(direct.Saturation, 1.0);

    // 0x80000008 is negative: the divisions truncate towards zero, giving (1, 1, 8).
    const Hsv system = ToHsv(static_cast<TColorValue>(0x80000008u));
    // Blue is the largest and red equals green, so the hue is exactly blue's 1024 and the
    // saturation (8 - 1) / 8.
    EXPECT_EQ(system.Hue, 1024);
    EXPECT_DOUBLE_EQ(system.Saturation, 7.0 / 8);
    EXPECT_DOUBLE_EQ(system.Value, 8.0 / 255);
}

struct HsvToRgbCase {
    std::int32_t Hue;
    double Saturation;
    double Value;
    TColorValue Color;
};

// The moving component rises in even sectors and falls in odd ones, so half a sector gives 128 at
// hue 128 but 255 - 128 = 127 at hue 384. It reaches its end on a sector's last hue, which is why
// 255 and 256 are both yellow. At hue 1024 with saturation and value 0.5, the components 63.75 and
// 127.5 round to 64 and 128.
TEST(HSVToRGB, BuildsTheColourOfEachSector) {
    const std::vector<HsvToRgbCase> cases = {
        {0, 0.0, 1.0, Rgb(255, 255, 255)},  {0, 1.0, 1.0, Rgb(255, 0, 0)},
        {128, 1.0, 1.0, Rgb(255, 128, 0)},  {255, 1.0, 1.0, Rgb(255, 255, 0)},
        {256, 1.0, 1.0, Rgb(255, 255, 0)},  {511, 1.0, 1.0, Rgb(0, 255, 0)},
        {512, 1.0, 1.0, Rgb(0, 255, 0)},    {767, 1.0, 1.0, Rgb(0, 255, 255)},
        {768, 1.0, 1.0, Rgb(0, 255, 255)},  {1023, 1.0, 1.0, Rgb(0, 0, 255)},
        {1024, 1.0, 1.0, Rgb(0, 0, 255)},   {1279, 1.0, 1.0, Rgb(255, 0, 255)},
        {1280, 1.0, 1.0, Rgb(255, 0, 255)}, {1535, 1.0, 1.0, Rgb(255, 0, 0)},
        {384, 1.0, 1.0, Rgb(127, 255, 0)},  {1408, 1.0, 1.0, Rgb(255, 0, 127)},
        {0, 0.5, 1.0, Rgb(255, 128, 128)},  {2, 0.5, 1.0, Rgb(255, 129, 128)},
        {0, 0.0, 0.5, Rgb(128, 128, 128)},  {700, 1.0, 0.0, Rgb(0, 0, 0)},
        {1024, 0.5, 0.5, Rgb(64, 64, 128)},
    };
    for (const HsvToRgbCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Hue << " " << c.Saturation << " " << c.Value);
        EXPECT_EQ(HSVToRGB(c.Hue, c.Saturation, c.Value), c.Color);
    }
}

// The last case has saturation 0, where the hue would not change the colour, and still must be
// refused for its hue.
TEST(HSVToRGB, GivesBlackForInputOutOfRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<HsvToRgbCase> cases = {
        {1536, 1.0, 1.0, 0},
        {-1, 1.0, 1.0, 0},
        {0, 1.0001, 1.0, 0},
        {0, -0.1, 1.0, 0},
        {0, 1.0, -0.1, 0},
        {0, 1.0, 1.5, 0},
        {0, nan, 1.0, 0},
        {0, 0.0, nan, 0},
        {std::numeric_limits<std::int32_t>::min(), 0.0, 1.0, 0},
    };
    for (const HsvToRgbCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Hue << " " << c.Saturation << " " << c.Value);
        EXPECT_EQ(HSVToRGB(c.Hue, c.Saturation, c.Value), 0);
    }
}

// Six pure colours and 256 greys must come back without even a rounding error of one.
TEST(ColorModel, RoundTripsPureColoursAndGreysExactly) {
    std::vector<TColorValue> colours = {Rgb(255, 0, 0),   Rgb(255, 255, 0), Rgb(0, 255, 0),
                                        Rgb(0, 255, 255), Rgb(0, 0, 255),   Rgb(255, 0, 255)};
    for (std::int32_t level = 0; level <= 255; ++level)
        colours.push_back(Rgb(level, level, level));
    for (TColorValue c : colours) {
        SCOPED_TRACE(testing::Message() << std::hex << c);
        const Hsv hsv = ToHsv(c);
        EXPECT_EQ(HSVToRGB(hsv.Hue, hsv.Saturation, hsv.Value), c);
    }
}

// Shift 16 picks red, 8 green and 0 blue, matching the order in which Rgb packs them.
int Component(TColorValue c, int shift) {
    return (c >> shift) & 255;
}

// The coarse steps 3, 5 and 7 keep the run short, yet still cover 86 * 52 * 37 = 165464 colours. A
// hue out of range ends the test at once, while component errors are only collected as their
// maximum.
TEST(ColorModel, RoundTripStaysWithinOneAndHueInRange) {
    int worst = 0;
    for (int r = 0; r <= 255; r += 3) {
        for (int g = 0; g <= 255; g += 5) {
            for (int b = 0; b <= 255; b += 7) {
                const TColorValue c = Rgb(r, g, b);
                const Hsv hsv = ToHsv(c);
                ASSERT_GE(hsv.Hue, 0);
                ASSERT_LE(hsv.Hue, 1535);
                const TColorValue back = HSVToRGB(hsv.Hue, hsv.Saturation, hsv.Value);
                for (int shift : {16, 8, 0})
                    worst = std::max(worst, std::abs(Component(back, shift) - Component(c, shift)));
            }
        }
    }
    EXPECT_LE(worst, 1);
}

// Each function is tried with the arguments in both orders and with an equal pair.
TEST(ColorModel, MinAndMaxPickTheSmallerAndLarger) {
    EXPECT_EQ(Min(3, 7), 3);
    EXPECT_EQ(Min(7, 3), 3);
    EXPECT_EQ(Min(-2, -2), -2);
    EXPECT_EQ(Max(3, 7), 7);
    EXPECT_EQ(Max(7, 3), 7);
    EXPECT_EQ(Max(-2, -2), -2);
}

} // namespace
