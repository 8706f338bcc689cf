// Cached character advances of the edit control's font.
#include "platform/gui/TTextMetrics.h"

#include <QString>
#include <cmath>

namespace {

QFont WithoutKerning(QFont Font) {
    Font.setKerning(false);
    return Font;
}

int ToUnits(qreal Pixels) {
    return int(std::lround(Pixels * TTextMetrics::Unit));
}

} // namespace

char32_t DecodeAt(std::string_view Text, std::size_t P, std::size_t& Length) {
    auto b = static_cast<unsigned char>(Text[P]);
    Length = 1;
    if (b < 0x80) {
        return b;
    }
    std::size_t need = b >= 0xF0 && b < 0xF5 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
    if (need == 0 || P + need > Text.size()) {
        return 0xFFFD;
    }
    char32_t c = b & (0x7F >> need);
    for (std::size_t i = 1; i < need; ++i) {
        auto t = static_cast<unsigned char>(Text[P + i]);
        if ((t & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        c = (c << 6) | (t & 0x3F);
    }
    bool overlong = (need == 3 && c < 0x800) || (need == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0xFFFD;
    }
    Length = need;
    return c;
}

TTextMetrics::TTextMetrics(const QFont& Font)
    : FFont(WithoutKerning(Font)), FMetrics(FFont),
      FLineHeight(std::max(1, QFontMetrics(FFont).height())), FAscent(QFontMetrics(FFont).ascent()),
      FTabWidth(std::max(Unit, 8 * ToUnits(FMetrics.averageCharWidth()))) {
    for (int c = 0; c < 128; ++c) {
        FAscii[c] = c < 0x20 || c == 0x7F ? ToUnits(FMetrics.horizontalAdvance(QChar(0xFFFD)))
                                          : ToUnits(FMetrics.horizontalAdvance(QChar(c)));
    }
}

int TTextMetrics::CodePointAdvance(char32_t CodePoint) {
    auto found = FOthers.find(CodePoint);
    if (found != FOthers.end()) {
        return found->second;
    }
    int advance = ToUnits(FMetrics.horizontalAdvance(QString::fromUcs4(&CodePoint, 1)));
    FOthers.emplace(CodePoint, advance);
    return advance;
}

int TTextMetrics::Advance(std::string_view Text, std::size_t P, std::size_t& Length, TUnits X) {
    auto b = static_cast<unsigned char>(Text[P]);
    if (b == '\t') {
        Length = 1;
        return int((X / FTabWidth + 1) * FTabWidth - X);
    }
    if (b < 0x80) {
        Length = 1;
        return FAscii[b];
    }
    return CodePointAdvance(DecodeAt(Text, P, Length));
}

TUnits TTextMetrics::Measure(std::string_view Run, TUnits X) {
    for (std::size_t p = 0; p < Run.size();) {
        auto b = static_cast<unsigned char>(Run[p]);
        if (b >= 0x20 && b < 0x7F) {
            X += FAscii[b];
            ++p;
            continue;
        }
        std::size_t length;
        X += Advance(Run, p, length, X);
        p += length;
    }
    return X;
}
