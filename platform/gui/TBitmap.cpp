// A bitmap in memory over a QImage.
#include "platform/gui/TBitmap.h"

#include <QImage>
#include <algorithm>

// Holds one QImage and one canvas for the bitmap's whole life; a new size or new pixels are
// assigned into that same QImage. Each replacement keeps one order: end the canvas's painter,
// assign the image, hand the device back to the canvas. A QPainter must not be active on an image
// being replaced, and SetDevice also drops the clip that belonged to the old contents.
TBitmap::TBitmap() : TBitmap(0, 0) {}

TBitmap::TBitmap(int Width, int Height)
    : FImage(std::make_unique<QImage>()), FCanvas(std::make_unique<TCanvas>(FImage.get())) {
    SetSize(Width, Height);
}

TBitmap::~TBitmap() {
    // The canvas goes first, because its painter may still be active on the image.
    FCanvas.reset();
}

int TBitmap::Width() const {
    return FImage->width();
}

int TBitmap::Height() const {
    return FImage->height();
}

void TBitmap::SetSize(int Width, int Height) {
    FCanvas->EndPaint();
    *FImage = QImage(std::max(Width, 0), std::max(Height, 0), QImage::Format_RGB32);
    FImage->fill(Qt::black);
    FCanvas->SetDevice(FImage.get());
}

bool TBitmap::LoadFromData(const void* Data, std::size_t Length) {
    QImage loaded;
    if (!loaded.loadFromData(static_cast<const uchar*>(Data), int(Length)))
        return false;
    FCanvas->EndPaint();
    *FImage = loaded.convertToFormat(loaded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    FCanvas->SetDevice(FImage.get());
    return true;
}

void TBitmap::Assign(const TBitmap& Source) {
    if (&Source != this)
        AssignImage(Source.Image());
}

void TBitmap::AssignImage(const QImage& Image) {
    // A deep copy, so that later drawing here cannot reach the source's pixels, nor does the
    // bitmap depend on a buffer the source may only borrow.
    QImage copy = Image.copy();
    FCanvas->EndPaint();
    *FImage = copy;
    FCanvas->SetDevice(FImage.get());
}

const QImage& TBitmap::Image() const {
    FCanvas->EndPaint();
    return *FImage;
}
