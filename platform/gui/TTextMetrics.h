// Cached character advances of the edit control's font, in 1/64 pixel units.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

// A horizontal position in 1/64 pixel units; a long line passes the range of int.
using TUnits = std::int64_t;

// Measures UTF-8 runs the way the edit control draws them: each code point at its own
// advance (kerning off), a tab to the next stop every 8 average character widths.
class TTextMetrics {
public:
    static constexpr int Unit = 64;

    explicit TTextMetrics(const QFont& Font);

    const QFont& Font() const { return FFont; }
    int LineHeight() const { return FLineHeight; }
    int Ascent() const { return FAscent; }
    int TabWidth() const { return FTabWidth; }
    // The x (in units) at which Run ends when it starts at X.
    TUnits Measure(std::string_view Run, TUnits X);
    // The advance of the code point at Text[P], which takes Length bytes; X is the start.
    int Advance(std::string_view Text, std::size_t P, std::size_t& Length, TUnits X);

private:
    int CodePointAdvance(char32_t CodePoint);

    QFont FFont;
    QFontMetricsF FMetrics;
    int FLineHeight;
    int FAscent;
    int FTabWidth;
    std::array<int, 128> FAscii;
    std::unordered_map<char32_t, int> FOthers;
};

// The code point at Text[P] and its length in bytes; an invalid byte stands alone, as U+FFFD.
char32_t DecodeAt(std::string_view Text, std::size_t P, std::size_t& Length);
