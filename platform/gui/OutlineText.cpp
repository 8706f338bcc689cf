// Outlined text as the stroked path of its glyphs.
#include "platform/gui/OutlineText.h"

#include "platform/gui/TFont.h"

#include <QPainter>
#include <QPainterPath>

// Tests the outline attribute and draws text either normally or as stroked glyph paths.
bool HasOutline(const TFont* Font) {
    return Font != nullptr && (Font->Attributes() & faOutline) != 0;
}

void DrawFontText(QPainter& Painter, const QPointF& Baseline, const QString& Text, bool Outline) {
    if (!Outline) {
        Painter.drawText(Baseline, Text);
        return;
    }
    QPainterPath path;
    path.addText(Baseline, Painter.font(), Text);
    // Width 0 makes a cosmetic pen, one pixel wide at whatever scale the painter has.
    Painter.strokePath(path, QPen(Painter.pen().brush(), 0));
}
