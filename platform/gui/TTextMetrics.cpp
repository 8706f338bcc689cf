// Cached character advances of the edit control's font.
#include "platform/gui/TTextMetrics.h"

#include "platform/mle/CaseFold.h"

#include <QString>
#include <cmath>

namespace {

// Measures UTF-8 text in whole 1/64 pixel units, so that adding up advances gathers no
// floating-point error. The constructor fills a table for ASCII, and other code points are
// measured on first use and remembered in FOthers. Measure walks a run and hands what its fast
// path can't take to Advance. Kerning is off because an advance cached per character must not
// depend on its neighbours.
QFont WithoutKerning(QFont Font) {
    Font.setKerning(false);
    return Font;
}

int ToUnits(qreal Pixels) {
    return int(std::lround(Pixels * TTextMetrics::Unit));
}

} // namespace

char32_t DecodeAt(std::string_view Text, std::size_t P, std::size_t& Length) {
    const TDecoded decoded =
        DecodeUtf8(reinterpret_cast<const unsigned char*>(Text.data()) + P, Text.size() - P);
    Length = decoded.Length;
    // An invalid byte decodes to RawByteBase or above, which is no character a font could show.
    return decoded.CodePoint >= RawByteBase ? 0xFFFD : decoded.CodePoint;
}

// At least one unit wide, so that the division by FTabWidth in Advance can't be by zero.
TTextMetrics::TTextMetrics(const QFont& Font)
    : FFont(WithoutKerning(Font)), FMetrics(FFont),
      FLineHeight(std::max(1, QFontMetrics(FFont).height())), FAscent(QFontMetrics(FFont).ascent()),
      FTabWidth(std::max(Unit, 8 * ToUnits(FMetrics.averageCharWidth()))) {
    for (int c = 0; c < 128; ++c) {
        // Control characters take the width of the replacement character.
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
        // The distance to the next stop: with stops every 3840 units, X = 4000 gives (1 + 1) *
        // 3840 - 4000 = 3680. Exactly on a stop, it is a full tab width.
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
        // Printable ASCII skips the call; tabs, controls and multi-byte characters go through
        // Advance, which needs the current X for tabs.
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
