// Pixel tests of the canvas on a bitmap, in PM coordinates.
#include "platform/gui/TCanvas.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TScreen.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Draws on a 40 by 30 bitmap through its canvas and reads the pixels back, mostly with Pixels and
// at times from the QImage underneath. The fixture paints the bitmap white before each of its
// tests, so InkBox and CountOf show what a test has drawn. Canvas rows count from the bottom and
// QImage rows from the top, so canvas row y is image row H - 1 - y. Derived fixtures run the same
// white start and then add a font or a small source bitmap. The last tests use bitmaps of their
// own and a QPainter that the caller keeps.
constexpr int W = 40;
constexpr int H = 30;

class CanvasTest : public testing::Test {
protected:
    void SetUp() override {
        // The brush stays white after this, so a test that fills must set its own colour first or
        // its ink cannot be seen.
        Bitmap.Canvas().Brush().SetColor(clWhite);
        Bitmap.Canvas().FillRect(Rect(0, 0, W - 1, H - 1));
    }

    TCanvas& C() { return Bitmap.Canvas(); }

    // The pixels that are not white, as a PM rectangle; empty when all are white.
    TRect InkBox() {
        // Starts inside out, so the first inked pixel sets all four sides through min and max; an
        // all-white bitmap keeps 40, 30, -1, -1.
        TRect box{W, H, -1, -1};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (C().Pixels(x, y) != clWhite) {
                    box.Left = std::min(box.Left, x);
                    box.Bottom = std::min(box.Bottom, y);
                    box.Right = std::max(box.Right, x);
                    box.Top = std::max(box.Top, y);
                }
        return box;
    }

    int CountOf(TColor color) {
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                n += C().Pixels(x, y) == color;
        return n;
    }

    TBitmap Bitmap{W, H};
};

TEST_F(CanvasTest, PixelsCountFromTheBottomLeftCorner) {
    C().SetPixels(0, 0, clRed);
    C().SetPixels(W - 1, H - 1, clBlue);
    const QImage& image = Bitmap.Image();
    EXPECT_EQ(image.pixel(0, H - 1) & 0xFFFFFF, clRed);
    EXPECT_EQ(image.pixel(W - 1, 0) & 0xFFFFFF, clBlue);
    EXPECT_EQ(C().Pixels(0, 0), clRed);
    EXPECT_EQ(C().Pixels(W - 1, H - 1), clBlue);
    // Column 40 is one past the last; reading outside the bitmap gives black, not the white
    // background.
    EXPECT_EQ(C().Pixels(W, 0), clBlack);
}

TEST_F(CanvasTest, FillRectCoversItsInclusiveRectangle) {
    C().Brush().SetColor(clGreen);
    C().FillRect(Rect(2, 3, 5, 7));
    EXPECT_EQ(InkBox(), Rect(2, 3, 5, 7));
    EXPECT_EQ(CountOf(clGreen), 4 * 5);
    // A clear brush paints nothing, and setting a colour after the style must not make it solid
    // again.
    C().Brush().SetStyle(bsClear);
    C().Brush().SetColor(clRed);
    C().FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(CountOf(clRed), 0);
}

TEST_F(CanvasTest, LinesDrawBothEndsAndMoveThePen) {
    C().MoveTo(2, 5);
    C().LineTo(10, 5);
    EXPECT_EQ(InkBox(), Rect(2, 5, 10, 5));
    EXPECT_EQ(C().PenPos(), (TPoint{10, 5}));
    C().LineTo(10, 12);
    EXPECT_EQ(InkBox(), Rect(2, 5, 10, 12));
}

TEST_F(CanvasTest, RectangleDrawsTheOutlineOnly) {
    C().Pen().SetColor(clBlue);
    C().Rectangle(Rect(1, 2, 8, 6));
    EXPECT_EQ(InkBox(), Rect(1, 2, 8, 6));
    EXPECT_EQ(C().Pixels(1, 2), clBlue);
    EXPECT_EQ(C().Pixels(8, 6), clBlue);
    EXPECT_EQ(C().Pixels(4, 4), clWhite);
    // Columns 1 to 8 give 8 pixels in each of the two rows; the sides add only rows 3 to 5, as the
    // corners are already counted: 16 + 6 = 22.
    EXPECT_EQ(CountOf(clBlue), 2 * 8 + 2 * 3);
}

TEST_F(CanvasTest, InvertingPenDrawnTwiceRestoresThePixels) {
    // Gives every pixel its own colour, so a shifted or missed one would show; x * 6 ends at 234
    // and y * 8 at 232, so neither spills out of its byte.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            C().SetPixels(x, y, TColor(x * 6) << 16 | TColor(y * 8) << 8 | 0x40);
    QImage before = Bitmap.Image().copy();
    // Where the strokes cross, one pass inverts twice, yet a second pass still restores
    // everything, because each stroke undoes its earlier self. The mode goes back to pmCopy so
    // that later drawing is not inverted.
    auto cross = [this] {
        C().Pen().SetWidth(2);
        C().Pen().SetMode(pmNot);
        C().MoveTo(10, 15);
        C().LineTo(30, 15);
        C().MoveTo(20, 5);
        C().LineTo(20, 25);
        C().Pen().SetMode(pmCopy);
    };
    cross();
    TColor inverted = C().Pixels(12, 15);
    // At (12, 15), away from the crossing, the colour 0x487840 becomes 0xB787BF; the mask cuts the
    // complement back to 24 bits.
    EXPECT_EQ(inverted, ~(TColor(12 * 6) << 16 | TColor(15 * 8) << 8 | 0x40) & 0xFFFFFF);
    EXPECT_NE(Bitmap.Image().convertToFormat(QImage::Format_RGB32),
              before.convertToFormat(QImage::Format_RGB32));
    cross();
    EXPECT_EQ(Bitmap.Image().convertToFormat(QImage::Format_RGB32),
              before.convertToFormat(QImage::Format_RGB32));
}

TEST_F(CanvasTest, PixelsAndLinesTakeTheNearestSolidColourAndFillsTheColourItself) {
    SetScreenColorCountForTesting(16);
    C().SetPixels(1, 1, 0x660000);
    C().Pen().SetColor(0x660000);
    C().MoveTo(0, 5);
    C().LineTo(9, 5);
    C().Brush().SetColor(0x660000);
    C().FillRect(Rect(0, 10, 9, 12));
    // The limit is not part of the canvas and would carry over into later tests; 0 lifts it, and
    // the pixels already drawn keep their colours.
    SetScreenColorCountForTesting(0);
    EXPECT_EQ(C().Pixels(1, 1), clMaroon);
    EXPECT_EQ(C().Pixels(4, 5), clMaroon);
    EXPECT_EQ(C().Pixels(4, 11), 0x660000u);
}

TEST_F(CanvasTest, ClipRectanglesLimitDrawing) {
    C().SetClipRect(Rect(0, 0, 9, 9));
    EXPECT_EQ(C().ClipRect(), Rect(0, 0, 9, 9));
    C().ExcludeClipRect(Rect(2, 2, 4, 4));
    C().Brush().SetColor(clRed);
    C().FillRect(Rect(0, 0, W - 1, H - 1));
    // The hole lies inside, so the box still spans the whole clip rectangle; only the count shows
    // it: 10 * 10 - 3 * 3 = 91.
    EXPECT_EQ(InkBox(), Rect(0, 0, 9, 9));
    EXPECT_EQ(CountOf(clRed), 100 - 9);
    EXPECT_EQ(C().Pixels(3, 3), clWhite);
    C().SetPixels(20, 20, clBlue);
    EXPECT_EQ(C().Pixels(20, 20), clWhite);
    C().SetPixels(3, 3, clBlue);
    EXPECT_EQ(C().Pixels(3, 3), clWhite);
    C().SetPixels(1, 1, clBlue);
    EXPECT_EQ(C().Pixels(1, 1), clBlue);

    C().DeleteClipRegion();
    EXPECT_EQ(C().ClipRect(), Rect(0, 0, W - 1, H - 1));
    C().FillRect(Rect(0, 0, W - 1, H - 1));
    EXPECT_EQ(CountOf(clRed), W * H);
}

TEST_F(CanvasTest, ExcludingFromNoClipStartsFromTheWholeTarget) {
    // With no clip set, the exclusion is cut from the full bitmap and rows 10 to 29 remain;
    // cutting it from an empty region would leave nowhere to draw.
    C().ExcludeClipRect(Rect(0, 0, W - 1, 9));
    C().Brush().SetColor(clRed);
    C().FillRect(Rect(0, 0, W - 1, H - 1));
    EXPECT_EQ(InkBox(), Rect(0, 10, W - 1, H - 1));
}

TEST_F(CanvasTest, PolygonIsFilledInThePenColourWithItsEdges) {
    C().Pen().SetColor(clRed);
    // The first point is not repeated, so the polygon closes itself. The sloping edge follows x +
    // y = 10, which puts (2, 2) inside and (8, 8) outside. The brush is still white, so red inside
    // must come from the pen.
    C().Polygon({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_EQ(InkBox(), Rect(0, 0, 10, 10));
    EXPECT_EQ(C().Pixels(2, 2), clRed);
    EXPECT_EQ(C().Pixels(10, 0), clRed);
    EXPECT_EQ(C().Pixels(0, 10), clRed);
    EXPECT_EQ(C().Pixels(8, 8), clWhite);
}

TEST_F(CanvasTest, BevelBandsOfTwoPolygonsMeetWithoutGaps) {
    // The left-and-top and bottom-and-right bands of a two-pixel bevel on (0,0)-(9,9).
    int o = 1;
    TRect r = Rect(0, 0, 9, 9);
    // One step below white, so the light band can be told from the untouched background.
    C().Pen().SetColor(clWhite - 1);
    C().Polygon({{r.Left, r.Bottom},
                 {r.Left + o, r.Bottom + o},
                 {r.Left + o, r.Top - o},
                 {r.Right - o, r.Top - o},
                 {r.Right, r.Top},
                 {r.Left, r.Top}});
    C().Pen().SetColor(clGray);
    C().Polygon({{r.Left, r.Bottom},
                 {r.Left + o, r.Bottom + o},
                 {r.Right - o, r.Bottom + o},
                 {r.Right - o, r.Top - o},
                 {r.Right, r.Top},
                 {r.Right, r.Bottom}});
    // Runs from 2 to 7 to keep off the corners, where both bands have the same diagonal edge and
    // the later one can draw over the earlier.
    for (int i = 2; i <= 7; ++i) {
        EXPECT_EQ(C().Pixels(0, i), clWhite - 1) << i;
        EXPECT_EQ(C().Pixels(1, i), clWhite - 1) << i;
        EXPECT_EQ(C().Pixels(i, 9), clWhite - 1) << i;
        EXPECT_EQ(C().Pixels(9, i), clGray) << i;
        EXPECT_EQ(C().Pixels(i, 0), clGray) << i;
        EXPECT_EQ(C().Pixels(i, 1), clGray) << i;
    }
    EXPECT_EQ(C().Pixels(4, 4), clWhite);
}

TEST_F(CanvasTest, ShadowedBorderLightsTopAndLeft) {
    C().ShadowedBorder(Rect(2, 2, 8, 6), clRed, clBlue);
    EXPECT_EQ(C().Pixels(2, 4), clRed);
    EXPECT_EQ(C().Pixels(5, 6), clRed);
    EXPECT_EQ(C().Pixels(2, 2), clRed);
    EXPECT_EQ(C().Pixels(8, 6), clRed);
    EXPECT_EQ(C().Pixels(5, 2), clBlue);
    EXPECT_EQ(C().Pixels(8, 4), clBlue);
    EXPECT_EQ(C().Pixels(8, 2), clBlue);
    EXPECT_EQ(C().Pixels(5, 4), clWhite);
}

class CanvasTextTest : public CanvasTest {
protected:
    void SetUp() override {
        // Must run first: it paints the white background that InkBox measures against.
        CanvasTest::SetUp();
        Font = Screens.GetFontFromPointSize("DejaVu Sans", 12);
        ASSERT_NE(Font, nullptr);
        C().SetFont(Font);
    }
    TScreen Screens;
    TFont* Font = nullptr;
};

TEST_F(CanvasTextTest, OpaqueTextFillsItsCellAboveThePoint) {
    C().Brush().SetColor(clYellow);
    C().TextOut(5, 4, "Hg");
    TSize extent = C().TextExtent("Hg");
    EXPECT_EQ(extent.cy, Font->Height());
    EXPECT_EQ(InkBox(), Rect(5, 4, 5 + extent.cx - 1, 4 + extent.cy - 1));
    EXPECT_EQ(C().PenPos(), (TPoint{5 + extent.cx, 4}));
}

TEST_F(CanvasTextTest, TransparentTextSitsOnItsBaseline) {
    C().Brush().SetMode(bmTransparent);
    C().TextOut(5, 4, "H");
    TRect ink = InkBox();
    // The point given to TextOut is the bottom of the cell, so the baseline lies Descent rows
    // above it.
    int baseline = 4 + Font->Descent();
    EXPECT_GE(ink.Bottom, baseline - 1);
    EXPECT_LE(ink.Bottom, baseline);
    EXPECT_LE(ink.Top, 4 + Font->Height() - 1);
    EXPECT_GE(ink.Left, 5);

    // Paints the bitmap white again, so the H does not count as ink of the g.
    SetUp();
    C().Brush().SetMode(bmTransparent);
    C().TextOut(5, 4, "g");
    EXPECT_GE(InkBox().Bottom, 4);
    EXPECT_LT(InkBox().Bottom, baseline - 1);
}

TEST_F(CanvasTextTest, CharStringPosAtPutsTheBaselineOnTheRow) {
    // Here the row is the baseline itself, not the bottom of the cell as with TextOut, so no
    // descent is added.
    C().CharStringPosAt(5, 10, "H");
    int bottom = InkBox().Bottom;
    EXPECT_GE(bottom, 9);
    EXPECT_LE(bottom, 10);
}

TEST_F(CanvasTextTest, WidthTableMatchesTextWidths) {
    std::array<int, 256> widths = C().QueryWidthTable();
    EXPECT_EQ(widths['W'], C().TextWidth("W"));
    EXPECT_GT(widths['W'], widths['i']);
    EXPECT_EQ(C().TextWidth(""), 0);
}

class CanvasBitBltTest : public CanvasTest {
protected:
    // A 2 x 2 source: bottom row red, white; top row black, 0x0F0F0F.
    void SetUp() override {
        CanvasTest::SetUp();
        Source.Canvas().SetPixels(0, 0, clRed);
        Source.Canvas().SetPixels(1, 0, clWhite);
        Source.Canvas().SetPixels(0, 1, clBlack);
        Source.Canvas().SetPixels(1, 1, 0x0F0F0F);
        // Has bits both set and clear, so the operations can be told apart: over it, 0x0F0F0F
        // gives 0x0F0F0F when copied, 0x000000 with AND and 0x0FFFFF with OR.
        C().Brush().SetColor(0x00F0F0);
        C().FillRect(Rect(10, 10, 11, 11));
    }
    TBitmap Source{2, 2};
};

TEST_F(CanvasBitBltTest, CopyKeepsTheOrientation) {
    C().BitBlt(10, 10, 2, 2, Source, 0, 0, ropSrcCopy);
    EXPECT_EQ(C().Pixels(10, 10), clRed);
    EXPECT_EQ(C().Pixels(11, 10), clWhite);
    EXPECT_EQ(C().Pixels(10, 11), clBlack);
    EXPECT_EQ(C().Pixels(11, 11), 0x0F0F0Fu);
    C().BitBlt(20, 20, 1, 1, Source, 1, 1, ropSrcCopy);
    EXPECT_EQ(C().Pixels(20, 20), 0x0F0F0Fu);
    EXPECT_EQ(InkBox(), Rect(10, 10, 20, 20));
}

TEST_F(CanvasBitBltTest, AndAndOrCombineWithTheTarget) {
    C().BitBlt(10, 10, 2, 2, Source, 0, 0, ropSrcAnd);
    EXPECT_EQ(C().Pixels(10, 10), clRed & 0x00F0F0);
    EXPECT_EQ(C().Pixels(11, 10), 0x00F0F0u);
    EXPECT_EQ(C().Pixels(10, 11), clBlack);
    EXPECT_EQ(C().Pixels(11, 11), 0x0F0F0Fu & 0x00F0F0);
    C().Brush().SetColor(0x00F0F0);
    C().FillRect(Rect(10, 10, 11, 11));
    C().BitBlt(10, 10, 2, 2, Source, 0, 0, ropSrcPaint);
    EXPECT_EQ(C().Pixels(10, 10), clRed | 0x00F0F0);
    EXPECT_EQ(C().Pixels(11, 11), 0x0F0F0Fu | 0x00F0F0);
}

TEST_F(CanvasBitBltTest, MaskThenImageLeavesTheBackgroundWhereTheMaskIsWhite) {
    TBitmap mask(2, 1);
    mask.Canvas().SetPixels(0, 0, clBlack);
    mask.Canvas().SetPixels(1, 0, clWhite);
    TBitmap image(2, 1);
    image.Canvas().SetPixels(0, 0, clBlue);
    image.Canvas().SetPixels(1, 0, clBlack);
    // AND clears the target where the mask is black and keeps it where it is white; OR then adds
    // the image, whose black pixel adds nothing. In the other order the black mask pixel would
    // wipe out the blue.
    C().BitBlt(10, 10, 2, 1, mask, 0, 0, ropSrcAnd);
    C().BitBlt(10, 10, 2, 1, image, 0, 0, ropSrcPaint);
    EXPECT_EQ(C().Pixels(10, 10), clBlue);
    EXPECT_EQ(C().Pixels(11, 10), 0x00F0F0u);
}

TEST_F(CanvasBitBltTest, DrawPlacesTheWholeBitmapByItsLowerLeftCorner) {
    C().Draw(30, 0, Source);
    EXPECT_EQ(C().Pixels(30, 0), clRed);
    EXPECT_EQ(C().Pixels(31, 1), 0x0F0F0Fu);
}

TEST(Bitmap, SizeAssignAndLoad) {
    TBitmap bitmap(3, 2);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Height(), 2);
    bitmap.Canvas().SetPixels(2, 1, clRed);
    TBitmap copy;
    EXPECT_TRUE(copy.Empty());
    copy.Assign(bitmap);
    EXPECT_EQ(copy.Canvas().Pixels(2, 1), clRed);
    bitmap.Canvas().SetPixels(2, 1, clBlue);
    EXPECT_EQ(copy.Canvas().Pixels(2, 1), clRed);

    const char garbage[] = "not an image";
    EXPECT_FALSE(copy.LoadFromData(garbage, sizeof garbage));
    EXPECT_EQ(copy.Width(), 3);

    TBitmap empty;
    // An empty bitmap still hands out a canvas: drawing on it or from it has no effect, and
    // reading gives black.
    empty.Canvas().FillRect(Rect(0, 0, 3, 3));
    empty.Canvas().TextOut(0, 0, "x");
    empty.Canvas().BitBlt(0, 0, 2, 2, bitmap, 0, 0, ropSrcCopy);
    bitmap.Canvas().Draw(0, 0, empty);
    EXPECT_EQ(empty.Canvas().Pixels(0, 0), clBlack);

    bitmap.SetSize(5, 4);
    EXPECT_EQ(bitmap.Canvas().Width(), 5);
    EXPECT_EQ(bitmap.Canvas().Pixels(4, 3), clBlack);
    bitmap.Canvas().SetPixels(4, 3, clRed);
    EXPECT_EQ(bitmap.Canvas().Pixels(4, 3), clRed);
}

} // namespace

namespace {

TEST(CanvasOnAPainter, DrawsThroughTheCallersPainterInPMCoordinates) {
    QImage image(10, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The scope ends the painting before the pixels are read. The canvas is declared after the
        // painter, so it is destroyed first, while its painter still exists.
        QPainter painter(&image);
        TCanvas canvas(&painter);
        EXPECT_EQ(canvas.Height(), 8);
        canvas.Brush().SetColor(clRed);
        canvas.FillRect(Rect(0, 0, 1, 0));
        // PM rows 5 to 7 are image rows 2 to 0, so the full-size fill lands only in the upper
        // right; image row 3 is just below it and stays white.
        canvas.SetClipRect(Rect(5, 5, 9, 7));
        canvas.FillRect(Rect(0, 0, 9, 7));
        EXPECT_TRUE(painter.isActive());
    }
    EXPECT_EQ(image.pixel(0, 7) & 0xFFFFFF, clRed);
    EXPECT_EQ(image.pixel(1, 7) & 0xFFFFFF, clRed);
    EXPECT_EQ(image.pixel(2, 7) & 0xFFFFFF, clWhite);
    EXPECT_EQ(image.pixel(5, 0) & 0xFFFFFF, clRed);
    EXPECT_EQ(image.pixel(4, 0) & 0xFFFFFF, clWhite);
    EXPECT_EQ(image.pixel(5, 3) & 0xFFFFFF, clWhite);
}

} // namespace
