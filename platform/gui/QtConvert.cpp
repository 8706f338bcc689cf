// Conversions between the class library's values and Qt's.
#include "platform/gui/QtConvert.h"

QString ToQString(const std::string& Text) {
    return QString::fromUtf8(Text.data(), qsizetype(Text.size()));
}

std::string FromQString(const QString& Text) {
    return Text.toStdString();
}

QPoint PMToQtPoint(TPoint Point, int TargetHeight) {
    return QPoint(Point.X, TargetHeight - 1 - Point.Y);
}

TPoint QtToPMPoint(QPoint Point, int TargetHeight) {
    return TPoint{Point.x(), TargetHeight - 1 - Point.y()};
}

QRect PMToQtRect(const TRect& Rect, int TargetHeight) {
    return QRect(Rect.Left, TargetHeight - 1 - Rect.Top, Rect.Width(), Rect.Height());
}

TRect QtToPMRect(const QRect& Rect, int TargetHeight) {
    return TRect{Rect.left(), TargetHeight - 1 - Rect.bottom(), Rect.right(),
                 TargetHeight - 1 - Rect.top()};
}

QRect PMToQtGeometry(int Left, int Bottom, int Width, int Height, int ParentHeight) {
    return QRect(Left, ParentHeight - Bottom - Height, Width, Height);
}

QColor ToQColor(TColor Color) {
    return QColor::fromRgb(SysColorToRGB(Color) & 0xFFFFFF);
}

TColor FromQColor(const QColor& Color) {
    return Color.rgb() & 0xFFFFFF;
}
