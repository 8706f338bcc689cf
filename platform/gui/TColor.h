// Colour values: direct 0x00RRGGBB colours, system colours and the nearest solid colour.
#pragma once

#include <cstdint>

// 0x00RRGGBB for a direct colour; 0x80000000 + n names system colour n.
using TColor = std::uint32_t;
using TColorValue = TColor;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x800000;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x808000;
constexpr TColor clNavy = 0x000080;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x008080;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0xFF0000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0xFFFF00;
constexpr TColor clBlue = 0x0000FF;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0x00FFFF;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clSystemColor = 0x80000000;
constexpr TColor clScrollbar = clSystemColor + 0x00;
constexpr TColor clBackGround = clSystemColor + 0x01;
constexpr TColor clActiveCaption = clSystemColor + 0x02;
constexpr TColor clInactiveCaption = clSystemColor + 0x03;
constexpr TColor clMenu = clSystemColor + 0x04;
constexpr TColor clWindow = clSystemColor + 0x05;
constexpr TColor clWindowFrame = clSystemColor + 0x06;
constexpr TColor clMenuText = clSystemColor + 0x07;
constexpr TColor clWindowText = clSystemColor + 0x08;
constexpr TColor clCaptionText = clSystemColor + 0x09;
constexpr TColor clActiveBorder = clSystemColor + 0x0A;
constexpr TColor clInactiveBorder = clSystemColor + 0x0B;
constexpr TColor clAppWorkSpace = clSystemColor + 0x0C;
constexpr TColor clHighLight = clSystemColor + 0x0D;
constexpr TColor clHighLightText = clSystemColor + 0x0E;
constexpr TColor clBtnFace = clSystemColor + 0x0F;
constexpr TColor clBtnShadow = clSystemColor + 0x10;
constexpr TColor clGrayText = clSystemColor + 0x11;
constexpr TColor clBtnText = clSystemColor + 0x12;
constexpr TColor clInactiveCaptionText = clSystemColor + 0x13;
constexpr TColor clBtnHighlight = clSystemColor + 0x14;
constexpr TColor clDlgWindow = clSystemColor + 0x1A;
constexpr TColor clEntryField = clSystemColor + 0x1B;

inline bool IsSystemColor(TColor Color) {
    return (Color & clSystemColor) != 0;
}

// The current direct colour of a system colour from the desktop's palette; a direct colour
// comes back unchanged, an unknown system colour as black.
TColor SysColorToRGB(TColor Color);

// The nearest colour the screen shows solid (GpiQueryNearestColor); on a full-colour screen
// the colour itself.
TColor NearestSolidColor(TColor Color);

// Test hook: pretend the screen shows only Count colours (16 or 256); 0 returns to the real
// screen.
void SetScreenColorCountForTesting(int Count);

// The number of solid colours the screen shows, 0 for full colour.
int ScreenColorCount();
