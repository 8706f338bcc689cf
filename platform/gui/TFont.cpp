// The shared font object over a Qt font.
#include "platform/gui/TFont.h"

#include "platform/gui/QtConvert.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QtMath>

namespace {

// Builds a QFont from family, style and size, and answers all metrics from it. The constructor
// calls SetAttributes, so a Qt font exists before anything can measure it, and each later call
// replaces that font.
bool IsPlainStyle(const std::string& style) {
    QString s = ToQString(style);
    for (const char* plain : {"", "Regular", "Normal", "Book", "Roman"}) {
        if (s.compare(QLatin1String(plain), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

TFont::TFont(const std::string& Family, const std::string& Style, int PointSize, TFontType Type,
             bool FixedPitch, const std::string& FaceName)
    : FFamily(Family), FStyle(Style), FName(FaceName), FPointSize(PointSize), FType(Type),
      FFixedPitch(FixedPitch) {
    // Family "Helv" with style "Bold" is named "Helv Bold"; with "Regular" it is just "Helv".
    if (FName.empty())
        FName = IsPlainStyle(FStyle) ? FFamily : FFamily + " " + FStyle;
    SetAttributes(0);
}

TFont::~TFont() = default;

void TFont::SetAttributes(TFontAttributes Value) {
    FAttributes = Value;
    // Starting again from the database drops attributes set earlier. Bold and italic are only ever
    // switched on, so a style that is bold by itself stays bold without faBold. faOutline leaves
    // the Qt font unchanged.
    QFont font = QFontDatabase::font(ToQString(FFamily), ToQString(FStyle), FPointSize);
    font.setPointSize(FPointSize > 0 ? FPointSize : font.pointSize());
    if (Value & faBold)
        font.setBold(true);
    if (Value & faItalic)
        font.setItalic(true);
    font.setUnderline((Value & faUnderScore) != 0);
    font.setStrikeOut((Value & faStrikeOut) != 0);
    FQtFont = std::make_unique<QFont>(font);
}

int TFont::Height() const {
    return QFontMetrics(*FQtFont).height();
}

int TFont::Ascent() const {
    return QFontMetrics(*FQtFont).ascent();
}

int TFont::Descent() const {
    return QFontMetrics(*FQtFont).descent();
}

std::array<int, 256> TFont::WidthTable() const {
    QFontMetricsF metrics(*FQtFont);
    std::array<int, 256> widths{};
    // The index is the UTF-16 code, so entry 65 is the width of "A".
    for (int code = 0; code < 256; ++code)
        widths[code] = qRound(metrics.horizontalAdvance(QChar(code)));
    return widths;
}

const QFont& TFont::QtFont() const {
    return *FQtFont;
}

void ReferenceFont(TFont* Font) {
    if (Font != nullptr)
        ++Font->FUseCount;
}

void DereferenceFont(TFont* Font) {
    if (Font != nullptr && Font->FUseCount > 0)
        --Font->FUseCount;
}
