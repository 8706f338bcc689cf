// Conversions between the class library's values and Qt's: texts, coordinates, colours.
#pragma once

#include "platform/gui/Geometry.h"
#include "platform/gui/TColor.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <string>

// Texts are UTF-8 bytes; bytes that are no UTF-8 become replacement characters in Qt.
QString ToQString(const std::string& Text);
std::string FromQString(const QString& Text);

// A pixel position in a target of the given height: PM y counts up from the bottom row.
QPoint PMToQtPoint(TPoint Point, int TargetHeight);
TPoint QtToPMPoint(QPoint Point, int TargetHeight);

// An inclusive PM rectangle and the Qt rectangle of the same pixels.
QRect PMToQtRect(const TRect& Rect, int TargetHeight);
TRect QtToPMRect(const QRect& Rect, int TargetHeight);

// A child's Qt geometry from its Left, Bottom, Width and Height in its parent.
QRect PMToQtGeometry(int Left, int Bottom, int Width, int Height, int ParentHeight);

// A colour; system colours resolve through the desktop palette.
QColor ToQColor(TColor Color);
TColor FromQColor(const QColor& Color);
