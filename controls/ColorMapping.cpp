// Conversion between direct colours and hue, saturation and value.
#include "controls/ColorMapping.h"

#include <cmath>

namespace {

constexpr std::int32_t HueTurn = 1536;
constexpr std::int32_t SectorSize = 256;

// x truncated towards zero. A truncating conversion of an extended value switches the x87
// rounding mode twice, which made up most of a wheel's paint; llrint rounds in the current
// mode instead, and its result, within one of x, is moved back towards zero when it passed x.
long long Trunc(long double x) {
    long long r = std::llrint(x);
    if (x >= 0 && r > x)
        --r;
    else if (x < 0 && r < x)
        ++r;
    return r;
}

// Rounds half away from zero, in extended precision.
std::int32_t Round(long double x) {
    const long double fraction = x - Trunc(x);
    return static_cast<std::int32_t>(Trunc(x + fraction));
}

bool InUnitRange(double x) {
    return x >= 0.0 && x <= 1.0;
}

struct TComponents {
    std::int32_t R, G, B;
};

// The fully saturated, full-brightness colour of hue H (0 to 1535).
TComponents PureHue(std::int32_t H) {
    switch (H / SectorSize) {
    case 0:
        return {255, H, 0};
    case 1:
        return {511 - H, 255, 0};
    case 2:
        return {0, 255, H - 512};
    case 3:
        return {0, 1023 - H, 255};
    case 4:
        return {H - 1024, 0, 255};
    default:
        return {255, 0, 1535 - H};
    }
}

std::int32_t ApplySaturationAndValue(std::int32_t c, double S, double V) {
    return Round((255 - (255 - c) * static_cast<long double>(S)) * V);
}

std::int32_t HueOf(std::int32_t r, std::int32_t g, std::int32_t b, std::int32_t hi,
                   std::int32_t d) {
    const long double span = d;
    std::int32_t hue;
    if (r == hi)
        hue = Round((g - b) * 256 / span);
    else if (g == hi)
        hue = Round((b - r) * 256 / span + 512);
    else
        hue = Round((r - g) * 256 / span + 1024);
    return hue < 0 ? hue + HueTurn : hue;
}

} // namespace

std::int32_t Min(std::int32_t a, std::int32_t b) {
    return b < a ? b : a;
}

std::int32_t Max(std::int32_t a, std::int32_t b) {
    return a > b ? a : b;
}

void RGBToHSV(TColorValue C, std::int32_t& Hue, double& Saturation, double& Value) {
    // The split is signed: a system colour's high bit makes the quotients negative.
    const auto c = static_cast<std::int32_t>(C);
    const std::int32_t r = (c / 65536) & 255;
    const std::int32_t g = (c / 256) & 255;
    const std::int32_t b = c & 255;
    const std::int32_t hi = Max(Max(r, g), b);
    const std::int32_t lo = Min(Min(r, g), b);
    const std::int32_t d = hi - lo;
    Value = static_cast<double>(hi / 255.0L);
    Hue = d > 0 ? HueOf(r, g, b, hi, d) : 0;
    Saturation = hi > 0 ? static_cast<double>(static_cast<long double>(d) / hi) : 0.0;
}

TColorValue HSVToRGB(std::int32_t H, double S, double V) {
    if (H < 0 || H >= HueTurn || !InUnitRange(S) || !InUnitRange(V))
        return 0;
    const TComponents pure = PureHue(H);
    const std::int32_t r = ApplySaturationAndValue(pure.R, S, V);
    const std::int32_t g = ApplySaturationAndValue(pure.G, S, V);
    const std::int32_t b = ApplySaturationAndValue(pure.B, S, V);
    return static_cast<TColorValue>(r * 65536 + g * 256 + b);
}
