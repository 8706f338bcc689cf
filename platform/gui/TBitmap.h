// A bitmap in memory with a canvas to draw on it.
#pragma once

#include "platform/core/TObject.h"
#include "platform/gui/TCanvas.h"

#include <cstddef>
#include <memory>

class QImage;

// An image of Width x Height pixels; rows count from the bottom like every PM coordinate.
class TBitmap : public TObject {
public:
    TBitmap();
    TBitmap(int Width, int Height);
    ~TBitmap() override;

    int Width() const;
    int Height() const;
    bool Empty() const { return Width() == 0 || Height() == 0; }
    // A new size; the contents become black.
    void SetSize(int Width, int Height);
    TCanvas& Canvas() { return *FCanvas; }

    // Loads an image file's bytes (BMP, PNG, ...); false leaves the bitmap as it was.
    bool LoadFromData(const void* Data, std::size_t Length);
    // A copy of Source's pixels.
    void Assign(const TBitmap& Source);
    // A copy of a Qt image's pixels.
    void AssignImage(const QImage& Image);

    // The Qt image, for showing it; ends the canvas's drawing first.
    const QImage& Image() const;

private:
    std::unique_ptr<QImage> FImage;
    std::unique_ptr<TCanvas> FCanvas;
};
