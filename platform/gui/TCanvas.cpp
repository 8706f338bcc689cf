// Drawing in PM coordinates through a QPainter.
#include "platform/gui/TCanvas.h"

#include "platform/gui/OutlineText.h"
#include "platform/gui/QtConvert.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TFont.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <cassert>
#include <optional>

// Draws on a paint device, or through a painter the caller owns, in coordinates that count from
// the bottom. Drawing calls get their painter from Painter(), which makes one on first use, keeps
// it in Own and sets the composition mode and clip afresh, so that one call's inverting mode does
// not reach the next. The clip is kept in Clip, in Qt coordinates, and so outlives the painter
// that EndPaint discards. EndPaint must run before the device is replaced or destroyed. Without a
// device, or with an empty one, there is no painter and the drawing calls do nothing.
struct TCanvas::Impl {
    QPaintDevice* Device = nullptr;
    QPainter* External = nullptr;
    std::unique_ptr<QPainter> Own;
    std::optional<QRegion> Clip;
    // The font of CharStringPosAt, made once for the font it comes from.
    std::optional<QFont> Unkerned;
    QFont UnkernedFrom;
};

namespace {

// For pens and single pixels; brush fills pass their colour to ToQColor without this step.
QColor Solid(TColor color) {
    return ToQColor(NearestSolidColor(color));
}

Qt::PenStyle QtPenStyle(TPenStyle style) {
    switch (style) {
    case psSolid:
        return Qt::SolidLine;
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    }
    // Reached only by a value outside the enumeration.
    return Qt::SolidLine;
}

QPainter::CompositionMode QtRasterOp(TRasterOp op) {
    switch (op) {
    // Replaces the destination, alpha included, where the usual SourceOver would blend.
    case ropSrcCopy:
        return QPainter::CompositionMode_Source;
    case ropSrcAnd:
        return QPainter::RasterOp_SourceAndDestination;
    case ropSrcPaint:
        return QPainter::RasterOp_SourceOrDestination;
    }
    return QPainter::CompositionMode_Source;
}

// Without a font of its own the canvas measures and draws in the application's.
QFont FontOf(const TFont* font) {
    return font != nullptr ? font->QtFont() : QGuiApplication::font();
}

} // namespace

TCanvas::TCanvas(QPaintDevice* Device) : FImpl(std::make_unique<Impl>()) {
    FImpl->Device = Device;
}

// The painter stays the caller's: EndPaint and the destructor release only Own. Its device is kept
// for the size and the font metrics.
TCanvas::TCanvas(QPainter* Painter) : FImpl(std::make_unique<Impl>()) {
    FImpl->External = Painter;
    FImpl->Device = Painter->device();
}

// Defined here because destroying FImpl needs the complete Impl.
TCanvas::~TCanvas() = default;

void TCanvas::EndPaint() {
    FImpl->Own.reset();
}

void TCanvas::SetDevice(QPaintDevice* Device) {
    // A caller's painter is bound to its own device and cannot be pointed elsewhere.
    assert(FImpl->External == nullptr);
    EndPaint();
    FImpl->Device = Device;
    // The region was flipped with the old device's height and would lie wrongly on another.
    FImpl->Clip.reset();
}

int TCanvas::Width() const {
    return FImpl->Device != nullptr ? FImpl->Device->width() : 0;
}

int TCanvas::Height() const {
    return FImpl->Device != nullptr ? FImpl->Device->height() : 0;
}

QPainter* TCanvas::Painter() const {
    if (Width() <= 0 || Height() <= 0)
        return nullptr;
    QPainter* painter = FImpl->External;
    if (painter == nullptr) {
        if (!FImpl->Own)
            FImpl->Own = std::make_unique<QPainter>(FImpl->Device);
        painter = FImpl->Own.get();
    }
    // Applied to a caller's painter too, so the mode and clip it arrived with do not hold for this
    // canvas's drawing.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (FImpl->Clip)
        painter->setClipRegion(*FImpl->Clip);
    else
        painter->setClipping(false);
    return painter;
}

QImage* TCanvas::OwnImage() const {
    QPaintDevice* device = FImpl->Device;
    if (FImpl->External != nullptr || device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    // These formats hold one QRgb per pixel, which lets SetPixels write straight into a row. With
    // a pixel ratio other than 1 the painter's coordinates would not be the image's pixels.
    const bool plain = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                       format == QImage::Format_ARGB32_Premultiplied;
    return plain && image->devicePixelRatio() == 1.0 ? image : nullptr;
}

void TCanvas::MoveTo(int X, int Y) {
    FPenPos = TPoint{X, Y};
}

void TCanvas::LineTo(int X, int Y) {
    DrawLine(FPenPos, TPoint{X, Y});
    // The position moves even when a clear pen drew nothing.
    FPenPos = TPoint{X, Y};
}

void TCanvas::DrawLine(TPoint From, TPoint To) {
    if (FPen.Style() == psClear)
        return;
    QPainter* painter = Painter();
    if (painter == nullptr)
        return;
    // Width 0 is Qt's cosmetic pen, always one pixel wide.
    QPen pen(Solid(FPen.Color()), FPen.Width() > 1 ? FPen.Width() : 0, QtPenStyle(FPen.Style()),
             Qt::SquareCap);
    painter->setPen(pen);
    // Inverts what is there, whatever the pen's colour; drawing the same line again restores it.
    if (FPen.Mode() == pmNot)
        painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    int h = Height();
    if (From == To)
        painter->drawPoint(PMToQtPoint(From, h));
    else
        painter->drawLine(PMToQtPoint(From, h), PMToQtPoint(To, h));
}

void TCanvas::Rectangle(const TRect& Rect) {
    if (FPen.Style() == psClear || Rect.IsEmpty())
        return;
    QPainter* painter = Painter();
    if (painter == nullptr)
        return;
    painter->setPen(QPen(Solid(FPen.Color()), 0, QtPenStyle(FPen.Style())));
    painter->setBrush(Qt::NoBrush);
    if (FPen.Mode() == pmNot)
        painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    QRect r = PMToQtRect(Rect, Height());
    // Qt's outline reaches one pixel beyond the width and height it is given. A Rect from 0 to 49
    // is 50 pixels wide, so 49 is passed and columns 0 to 49 are covered.
    painter->drawRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1));
}

void TCanvas::FillRect(const TRect& Rect) {
    if (FBrush.Style() == bsClear || Rect.IsEmpty())
        return;
    QPainter* painter = Painter();
    if (painter == nullptr)
        return;
    painter->fillRect(PMToQtRect(Rect, Height()), ToQColor(FBrush.Color()));
}

void TCanvas::Ellipse(int X, int Y, int RadiusX, int RadiusY) {
    if (FPen.Style() == psClear)
        return;
    QPainter* painter = Painter();
    if (painter == nullptr)
        return;
    painter->setPen(
        QPen(Solid(FPen.Color()), FPen.Width() > 1 ? FPen.Width() : 0, QtPenStyle(FPen.Style())));
    painter->setBrush(Qt::NoBrush);
    if (FPen.Mode() == pmNot)
        painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    painter->drawEllipse(PMToQtPoint(TPoint{X, Y}, Height()), RadiusX, RadiusY);
}

void TCanvas::Polygon(const std::vector<TPoint>& Points) {
    if (Points.empty())
        return;
    QPolygon polygon;
    for (TPoint p : Points)
        polygon << PMToQtPoint(p, Height());
    QPainter* painter = Painter();
    if (painter == nullptr)
        return;
    // Outline and interior both take the pen's colour; FBrush plays no part.
    QColor color = Solid(FPen.Color());
    painter->setPen(QPen(color, 0));
    painter->setBrush(color);
    if (FPen.Mode() == pmNot)
        painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    painter->drawPolygon(polygon);
    // Painter() does not reset the brush, so the fill is taken back here.
    painter->setBrush(Qt::NoBrush);
}

void TCanvas::ShadowedBorder(const TRect& Rect, TColor Light, TColor Dark) {
    if (Rect.IsEmpty())
        return;
    // DrawLine reads FPen, so the border borrows it and puts the caller's pen back at the end.
    TPen saved = FPen;
    FPen.SetWidth(1);
    FPen.SetStyle(psSolid);
    FPen.SetMode(pmCopy);
    FPen.SetColor(Light);
    // Light takes the left and top edges with their corners, and Dark keeps off them. For a Rect
    // from 0,0 to 49,49 Light runs (0,0), (0,49), (49,49); Dark runs from (1,0) to (49,0) and from
    // (49,0) to (49,48).
    DrawLine(TPoint{Rect.Left, Rect.Bottom}, TPoint{Rect.Left, Rect.Top});
    DrawLine(TPoint{Rect.Left, Rect.Top}, TPoint{Rect.Right, Rect.Top});
    FPen.SetColor(Dark);
    // In a Rect one pixel wide, Left + 1 would already lie outside it; the check on the height
    // does the same for Top - 1.
    if (Rect.Right > Rect.Left)
        DrawLine(TPoint{Rect.Left + 1, Rect.Bottom}, TPoint{Rect.Right, Rect.Bottom});
    if (Rect.Top > Rect.Bottom)
        DrawLine(TPoint{Rect.Right, Rect.Bottom}, TPoint{Rect.Right, Rect.Top - 1});
    FPen = saved;
}

TColor TCanvas::Pixels(int X, int Y) const {
    QPaintDevice* device = FImpl->Device;
    // Only an image can be read back; any other device, like a point outside the image, reads as
    // black.
    if (device == nullptr || device->devType() != QInternal::Image)
        return clBlack;
    const QImage* image = static_cast<const QImage*>(device);
    QPoint p = PMToQtPoint(TPoint{X, Y}, image->height());
    if (!image->rect().contains(p))
        return clBlack;
    // Drops the alpha byte and keeps the three colour bytes.
    return image->pixel(p) & 0xFFFFFF;
}

void TCanvas::SetPixels(int X, int Y, TColor Color) {
    // A wheel sets every pixel of its disc: on a plain image of its own the canvas writes
    // the pixel itself rather than set up the painter for each one.
    if (QImage* image = OwnImage()) {
        // Clip is in Qt coordinates, so the flipped point is the one to test against it.
        const QPoint p = PMToQtPoint(TPoint{X, Y}, image->height());
        if (!image->rect().contains(p) || (FImpl->Clip && !FImpl->Clip->contains(p)))
            return;
        // No painter may be active while the row is written directly; the next drawing call makes
        // a new one.
        EndPaint();
        // The alpha byte is set to opaque, so the value is also right in the premultiplied format.
        reinterpret_cast<QRgb*>(image->scanLine(p.y()))[p.x()] =
            0xFF000000u | NearestSolidColor(Color);
        return;
    }
    QPainter* painter = Painter();
    if (painter == nullptr)
        return;
    painter->fillRect(QRect(PMToQtPoint(TPoint{X, Y}, Height()), QSize(1, 1)), Solid(Color));
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
    QFont font = FontOf(FFont);
    QFontMetrics metrics(font, FImpl->Device);
    int width = TextWidth(Text);
    QPainter* painter = Painter();
    if (painter == nullptr)
        return;
    // Y is the bottom of the text's cell. With a height of 100, Y of 10 and a font 16 high, the
    // top is row 74; an ascent of 12 puts the baseline at 86.
    int top = Height() - Y - metrics.height();
    if (FBrush.Mode() == bmOpaque && FBrush.Style() != bsClear && width > 0)
        painter->fillRect(QRect(X, top, width, metrics.height()), ToQColor(FBrush.Color()));
    QPointF baseline(X, top + metrics.ascent());
    QString text = ToQString(Text);
    painter->setFont(font);
    painter->setPen(Solid(FPen.Color()));
    DrawFontText(*painter, baseline, text, HasOutline(FFont));
    // Leaves the pen where the text ends, so that a following piece can start there.
    FPenPos = TPoint{X + width, Y};
}

void TCanvas::CharStringPosAt(int X, int Y, const std::string& Text) {
    QPainter* painter = Painter();
    if (painter == nullptr)
        return;
    painter->setFont(UnkernedFont());
    painter->setPen(Solid(FPen.Color()));
    // Drawn as measured: each character at its own advance, a tab at that of a blank (the
    // layout would move it to a tab stop).
    QString text = ToQString(Text);
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // Y is the baseline itself here, where TextOut takes the bottom of the cell.
    DrawFontText(*painter, QPointF(X, Height() - Y), text, HasOutline(FFont));
}

const QFont& TCanvas::UnkernedFont() const {
    QFont source = FontOf(FFont);
    // Rebuilt only when the canvas's font differs from the one the copy came from. The returned
    // reference points into this cache, so a call after a font change overwrites what it refers
    // to.
    if (!FImpl->Unkerned || FImpl->UnkernedFrom != source) {
        FImpl->UnkernedFrom = source;
        FImpl->Unkerned = source;
        FImpl->Unkerned->setKerning(false);
    }
    return *FImpl->Unkerned;
}

int TCanvas::TextWidth(const std::string& Text) const {
    QFontMetricsF metrics(FontOf(FFont), FImpl->Device);
    // Rounded once for the whole text, so it can differ from a sum of single widths: three
    // characters of 6.4 give 19 here, but 18 when each is rounded to 6.
    return qRound(metrics.horizontalAdvance(ToQString(Text)));
}

int TCanvas::TextHeight(const std::string&) const {
    return QFontMetrics(FontOf(FFont), FImpl->Device).height();
}

TSize TCanvas::TextExtent(const std::string& Text) const {
    return TSize{TextWidth(Text), TextHeight(Text)};
}

std::string TCanvas::ElidedText(const std::string& Text, int Width) const {
    QFontMetricsF metrics(FontOf(FFont), FImpl->Device);
    const QString text = ToQString(Text);
    if (metrics.horizontalAdvance(text) <= Width)
        return Text;
    // A negative width is raised to 0 before eliding.
    return FromQString(metrics.elidedText(text, Qt::ElideRight, std::max(Width, 0)));
}

std::array<int, 256> TCanvas::QueryWidthTable() const {
    QFontMetricsF metrics(UnkernedFont(), FImpl->Device);
    std::array<int, 256> widths{};
    // Codes stand for the characters U+0000 to U+00FF. A tab is measured as a blank, which is how
    // CharStringPosAt draws it.
    for (int code = 0; code < 256; ++code)
        widths[code] = qRound(metrics.horizontalAdvance(QChar(code == '\t' ? ' ' : code)));
    return widths;
}

int TCanvas::CharWidth(const std::string& Char) const {
    return qRound(QFontMetricsF(UnkernedFont(), FImpl->Device).horizontalAdvance(ToQString(Char)));
}

void TCanvas::Draw(int X, int Y, const TBitmap& Bitmap) {
    if (Bitmap.Empty())
        return;
    // Fetching the image also ends the source canvas's painting, so it comes before this canvas's
    // painter is set up.
    const QImage& image = Bitmap.Image();
    QPainter* painter = Painter();
    if (painter == nullptr)
        return;
    // Y is the picture's bottom edge, while Qt wants its top left corner.
    painter->drawImage(QPoint(X, Height() - Y - image.height()), image);
}

void TCanvas::BitBlt(int X, int Y, int Width, int Height, const TBitmap& Source, int SrcX, int SrcY,
                     TRasterOp Op) {
    if (Width <= 0 || Height <= 0 || Source.Empty())
        return;
    const QImage& image = Source.Image();
    // Flips the source rectangle by the image's own height: in an image 32 high, SrcY 0 with
    // Height 8 gives rows 24 to 31, the lowest eight.
    QRect from(SrcX, image.height() - SrcY - Height, Width, Height);
    // The parameter Height hides the method, hence this->.
    QRect to(X, this->Height() - Y - Height, Width, Height);
    QPainter* painter = Painter();
    if (painter == nullptr)
        return;
    // Lasts for this transfer only, as the next Painter() call returns to SourceOver.
    painter->setCompositionMode(QtRasterOp(Op));
    painter->drawImage(to, image, from);
}

TRect TCanvas::ClipRect() const {
    if (!FImpl->Clip)
        return TRect{0, 0, Width() - 1, Height() - 1};
    // An empty clip is not the same as none: no clip gives the whole device, an empty one an empty
    // rectangle.
    if (FImpl->Clip->isEmpty())
        return TRect{};
    return QtToPMRect(FImpl->Clip->boundingRect(), Height());
}

void TCanvas::SetClipRect(const TRect& Rect) {
    // An empty Rect stores an empty region, which shuts out every pixel; DeleteClipRegion is what
    // lifts the clip.
    FImpl->Clip = Rect.IsEmpty() ? QRegion() : QRegion(PMToQtRect(Rect, Height()));
}

void TCanvas::ExcludeClipRect(const TRect& Rect) {
    // With no clip set, the exclusion starts from the whole device. The result need not be a
    // rectangle, and ClipRect then reports only its bounds.
    QRegion base = FImpl->Clip ? *FImpl->Clip : QRegion(0, 0, Width(), Height());
    FImpl->Clip = Rect.IsEmpty() ? base : base.subtracted(QRegion(PMToQtRect(Rect, Height())));
}

void TCanvas::DeleteClipRegion() {
    FImpl->Clip.reset();
}
