// System colours from the desktop palette and the nearest solid colour of a limited screen.
#include "platform/gui/TColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <array>
#include <optional>
#include <vector>

namespace {

// Turns colour values into direct colours that the screen can show. SysColorToRGB finds a system
// colour's palette role in a table and reads the desktop palette at each call, so a changed
// palette takes effect at once. NearestSolidColor resolves its argument that way first, then asks
// ScreenColorCount how many solid colours there are and searches the matching fixed list. That
// count comes from the primary screen unless an override is set.
struct SystemColorRole {
    TColor Color;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// A system colour without an entry here resolves to black, so a new one needs a row and a larger
// array size.
constexpr std::array<SystemColorRole, 23> SystemColorRoles{{
    {clScrollbar, QPalette::Active, QPalette::Button},
    {clBackGround, QPalette::Active, QPalette::Dark},
    {clActiveCaption, QPalette::Active, QPalette::Highlight},
    {clInactiveCaption, QPalette::Active, QPalette::Mid},
    {clMenu, QPalette::Active, QPalette::Window},
    {clWindow, QPalette::Active, QPalette::Base},
    {clWindowFrame, QPalette::Active, QPalette::Dark},
    {clMenuText, QPalette::Active, QPalette::WindowText},
    {clWindowText, QPalette::Active, QPalette::WindowText},
    {clCaptionText, QPalette::Active, QPalette::HighlightedText},
    {clActiveBorder, QPalette::Active, QPalette::Window},
    {clInactiveBorder, QPalette::Active, QPalette::Window},
    {clAppWorkSpace, QPalette::Active, QPalette::Mid},
    {clHighLight, QPalette::Active, QPalette::Highlight},
    {clHighLightText, QPalette::Active, QPalette::HighlightedText},
    {clBtnFace, QPalette::Active, QPalette::Button},
    {clBtnShadow, QPalette::Active, QPalette::Dark},
    {clGrayText, QPalette::Disabled, QPalette::WindowText},
    {clBtnText, QPalette::Active, QPalette::ButtonText},
    {clInactiveCaptionText, QPalette::Active, QPalette::WindowText},
    {clBtnHighlight, QPalette::Active, QPalette::Light},
    {clDlgWindow, QPalette::Active, QPalette::Window},
    {clEntryField, QPalette::Active, QPalette::Base},
}};

std::optional<int> ColorCountOverride;

std::vector<TColor> SixteenColors() {
    return {clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
            clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
}

// The 16 standard colours, a 6 x 6 x 6 colour cube and a ramp of 24 greys.
std::vector<TColor> TwoHundredFiftySixColors() {
    std::vector<TColor> colors = SixteenColors();
    // Six levels in steps of 51 reach exactly 255: r = 1, g = 0, b = 5 gives 0x3300FF.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colors.push_back(TColor(r * 51) << 16 | TColor(g * 51) << 8 | TColor(b * 51));
    // The greys run from 8 to 8 + 23 * 10 = 238; black and white are in the list already.
    for (int i = 0; i < 24; ++i) {
        TColor v = 8 + i * 10;
        colors.push_back(v << 16 | v << 8 | v);
    }
    return colors;
}

const std::vector<TColor>& PaletteOf(int count) {
    static const std::vector<TColor> sixteen = SixteenColors();
    static const std::vector<TColor> full = TwoHundredFiftySixColors();
    return count <= 16 ? sixteen : full;
}

int Distance(TColor a, TColor b) {
    // TColor is unsigned, so each channel becomes an int before the subtraction; otherwise a
    // negative difference would wrap.
    int dr = int(a >> 16 & 0xFF) - int(b >> 16 & 0xFF);
    int dg = int(a >> 8 & 0xFF) - int(b >> 8 & 0xFF);
    int db = int(a & 0xFF) - int(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

} // namespace

TColor SysColorToRGB(TColor Color) {
    if (!IsSystemColor(Color))
        return Color;
    for (const SystemColorRole& entry : SystemColorRoles) {
        // rgb() carries alpha in its top byte; left in, an opaque colour would test as a system
        // colour.
        if (entry.Color == Color)
            return QGuiApplication::palette().color(entry.Group, entry.Role).rgb() & 0xFFFFFF;
    }
    return clBlack;
}

int ScreenColorCount() {
    if (ColorCountOverride)
        return *ColorCountOverride;
    QScreen* screen = QGuiApplication::primaryScreen();
    // Having no screen counts as full colour.
    if (screen == nullptr || screen->depth() > 8)
        return 0;
    return screen->depth() <= 4 ? 16 : 256;
}

void SetScreenColorCountForTesting(int Count) {
    if (Count == 0)
        ColorCountOverride.reset();
    else
        ColorCountOverride = Count;
}

TColor NearestSolidColor(TColor Color) {
    TColor rgb = SysColorToRGB(Color) & 0xFFFFFF;
    int count = ScreenColorCount();
    if (count == 0)
        return rgb;
    TColor best = clBlack;
    int bestDistance = Distance(rgb, best);
    for (TColor candidate : PaletteOf(count)) {
        int d = Distance(rgb, candidate);
        // A tie keeps the earlier colour: with 16 colours 0x400000 is 64 * 64 = 4096 from both
        // black and maroon, and stays black.
        if (d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}
