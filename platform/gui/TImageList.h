// The class library's image list: numbered bitmaps, each with an optional mask.
#pragma once

#include "platform/core/TClass.h"
#include "platform/core/TComponent.h"
#include "platform/gui/TBitmap.h"

#include <memory>
#include <vector>

class TCanvas;

// Images that cool bars and list boxes draw by index. A mask is white where the image is
// transparent and black where it shows; the image is black where the mask is white.
class TImageList : public TComponent {
public:
    QX_CLASS_INFO
    explicit TImageList(TComponent* AOwner) : TComponent(AOwner) {}
    ~TImageList() override;

    int Count() const { return static_cast<int>(FImages.size()); }
    // Appends copies of Bitmap and Mask (nullptr: no mask); returns the new index.
    int Add(const TBitmap& Bitmap, const TBitmap* Mask);
    void Delete(int Index);
    void Clear();
    // A copy of the image at Index; an index outside the list raises EListError.
    void GetBitmap(int Index, TBitmap& Bitmap) const;
    // A copy of the mask at Index; empty when the image has none.
    void GetMask(int Index, TBitmap& Mask) const;
    // The image at Index with its lower left corner at (X, Y), through its mask.
    void Draw(TCanvas& Canvas, int X, int Y, int Index) const;

    // "rnImages": the count, then per image the length and bytes of a PNG of the image and
    // of its mask (length 0 for none).
    void ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                         std::size_t DataLen) override;
    bool WriteSCUResource(TResourceStream& Stream) override;

private:
    struct TEntry {
        std::unique_ptr<TBitmap> Image;
        std::unique_ptr<TBitmap> Mask;
    };
    const TEntry& Entry(int Index) const;

    std::vector<TEntry> FImages;
};
