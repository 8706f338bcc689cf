// Text in a font's outline attribute, which Qt's fonts do not carry.
#pragma once

class QPainter;
class QPointF;
class QString;
class TFont;

// True when Font (nil: the desktop's) draws outlined.
bool HasOutline(const TFont* Font);

// Draws Text at Baseline in the painter's font and pen: hollow glyphs when Outline, else as
// the painter draws text (underline and strike-out come with the font either way).
void DrawFontText(QPainter& Painter, const QPointF& Baseline, const QString& Text, bool Outline);
