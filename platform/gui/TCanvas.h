// Drawing in Presentation Manager coordinates (origin bottom left, y up) on a Qt paint target.
#pragma once

#include "platform/core/TObject.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/TColor.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class QFont;
class QPaintDevice;
class QImage;
class QPainter;
class TBitmap;
class TFont;

// pmNot inverts every pixel it touches, whatever the colour, so a second drawing restores.
enum TPenMode { pmCopy, pmNot };
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle { bsSolid, bsClear };
// Whether text output fills its cell with the brush colour first.
enum TBrushMode { bmOpaque, bmTransparent };
// Raster operations of bitmap copies: the source alone, source AND target, source OR target.
enum TRasterOp { ropSrcCopy, ropSrcAnd, ropSrcPaint };

// The canvas's pen: lines, outlines, polygons, pixels and the colour of text.
class TPen {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    int Width() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value) { FStyle = Value; }
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode Value) { FMode = Value; }

private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
    TPenMode FMode = pmCopy;
};

// The canvas's brush: area fills and the background of opaque text.
class TBrush {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value) { FStyle = Value; }
    TBrushMode Mode() const { return FMode; }
    void SetMode(TBrushMode Value) { FMode = Value; }

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
    TBrushMode FMode = bmOpaque;
};

// A drawing surface: a bitmap (the backing image of a self-painted control), a printer page
// or a widget being painted. Coordinates are pixels from the target's lower left corner.
// Pen colours, pixels and text are drawn in the nearest solid colour; area fills in the colour
// itself (the stand-in for the dither of a limited screen).
class TCanvas : public TObject {
public:
    // Paints on Device with a painter of its own, opened at the first drawing.
    explicit TCanvas(QPaintDevice* Device);
    // Paints through a painter that the caller owns and keeps open meanwhile.
    explicit TCanvas(QPainter* Painter);
    ~TCanvas() override;

    // Closes its own painter, so that the device can change; the next drawing opens it again.
    void EndPaint();
    // Moves the canvas to another device (a resized backing image); the clip is removed.
    void SetDevice(QPaintDevice* Device);

    int Width() const;
    int Height() const;

    TPen& Pen() { return FPen; }
    TBrush& Brush() { return FBrush; }
    // The font of text output; nil stands for the application's font.
    TFont* Font() const { return FFont; }
    void SetFont(TFont* Value) { FFont = Value; }

    TPoint PenPos() const { return FPenPos; }
    void SetPenPos(TPoint Value) { FPenPos = Value; }
    void MoveTo(int X, int Y);
    // A line from the pen position to (X, Y), both ends drawn; the pen moves there.
    void LineTo(int X, int Y);
    // The outline of Rect in the pen; the inside is left as it is.
    void Rectangle(const TRect& Rect);
    // Rect filled with the brush; nothing with bsClear.
    void FillRect(const TRect& Rect);
    // The outline of an ellipse centred at (X, Y).
    void Ellipse(int X, int Y, int RadiusX, int RadiusY);
    // The polygon filled in the pen colour, its edges included.
    void Polygon(const std::vector<TPoint>& Points);
    // Top and left in Light, bottom and right in Dark, one pixel wide.
    void ShadowedBorder(const TRect& Rect, TColor Light, TColor Dark);

    // The colour of a pixel; only a bitmap target can be read (others and points outside
    // give black).
    TColor Pixels(int X, int Y) const;
    void SetPixels(int X, int Y, TColor Color);

    // Text whose cell has its lower left corner at (X, Y): the cell covers X .. X + width - 1
    // and Y .. Y + TextHeight - 1, the baseline lies Descent above Y. Drawn in the pen colour
    // over the brush colour when the brush mode is opaque; the pen moves to the end of the text.
    void TextOut(int X, int Y, const std::string& Text);
    // Text with its baseline on row Y (GpiCharStringPosAt), each character at its advance in
    // the width table or CharWidth, a tab as wide as a blank.
    void CharStringPosAt(int X, int Y, const std::string& Text);
    int TextWidth(const std::string& Text) const;
    // The height of the font's text cell, whatever the text.
    int TextHeight(const std::string& Text) const;
    TSize TextExtent(const std::string& Text) const;
    // Text as it fits in Width pixels: whole, or cut with an ellipsis at its end.
    std::string ElidedText(const std::string& Text, int Width) const;
    // The advance widths of code points 0 to 255 in this canvas's font on its device.
    std::array<int, 256> QueryWidthTable() const;
    // The advance of one character (its UTF-8 bytes; an invalid byte is U+FFFD) on the device.
    int CharWidth(const std::string& Char) const;

    // The whole bitmap with its lower left corner at (X, Y), its transparency respected.
    void Draw(int X, int Y, const TBitmap& Bitmap);
    // Width x Height pixels of Source from (SrcX, SrcY) to (X, Y), lower left corners, combined
    // with the target by Op; not stretched.
    void BitBlt(int X, int Y, int Width, int Height, const TBitmap& Source, int SrcX, int SrcY,
                TRasterOp Op);

    // The bounding rectangle of the clip region; the whole target when there is none.
    TRect ClipRect() const;
    // Drawing is limited to Rect from now on.
    void SetClipRect(const TRect& Rect);
    // Rect is taken out of the clip region (out of the whole target when there is none).
    void ExcludeClipRect(const TRect& Rect);
    // No clipping any more.
    void DeleteClipRegion();

private:
    struct Impl;
    // The painter set up for one drawing; nil while the target has no pixels.
    QPainter* Painter() const;
    const QFont& UnkernedFont() const;
    // The target when it is an image whose pixels the canvas may write directly, else nil.
    QImage* OwnImage() const;
    void DrawLine(TPoint From, TPoint To);

    std::unique_ptr<Impl> FImpl;
    TPen FPen;
    TBrush FBrush;
    TFont* FFont = nullptr;
    TPoint FPenPos;
};
