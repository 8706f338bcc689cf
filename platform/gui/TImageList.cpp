// Image lists and their stored form.
#include "platform/gui/TImageList.h"

#include "platform/core/ListError.h"
#include "platform/core/TResourceStream.h"
#include "platform/gui/ResourceBytes.h"
#include "platform/gui/TCanvas.h"

#include <QBuffer>
#include <QImage>

namespace {

// Keeps a list of bitmaps with optional masks, draws them and stores them in one resource. The
// stored form is a count followed by two blocks per entry, image then mask, each a length and that
// many bytes. Writing and reading must keep this same order. Index access goes through Entry,
// which checks the range.
const char* const ResImages = "rnImages";

std::vector<std::uint8_t> PngBytes(const TBitmap* Bitmap) {
    // A missing or empty bitmap becomes a block of length 0, which the reader takes as no mask.
    if (Bitmap == nullptr || Bitmap->Empty())
        return {};
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Bitmap->Image().save(&Buffer, "PNG");
    return {Bytes.begin(), Bytes.end()};
}

bool ReadBlock(TResourceReader& Reader, std::vector<std::uint8_t>& Block) {
    std::int32_t Len = 0;
    // A negative length is refused before it could turn into a huge unsigned size.
    if (!Reader.ReadInt32(Len) || Len < 0)
        return false;
    Block.resize(static_cast<std::size_t>(Len));
    for (std::uint8_t& B : Block) {
        if (!Reader.ReadByte(B))
            return false;
    }
    return true;
}

void WriteBlock(TResourceWriter& Writer, const std::vector<std::uint8_t>& Block) {
    Writer.WriteInt32(static_cast<std::int32_t>(Block.size()));
    for (std::uint8_t B : Block)
        Writer.WriteByte(B);
}

} // namespace

const TClass& TImageList::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TImageList>("TImageList", &TComponent::ClassInfo()).Build();
    return Info;
}

TImageList::~TImageList() = default;

int TImageList::Add(const TBitmap& Bitmap, const TBitmap* Mask) {
    TEntry E;
    E.Image = std::make_unique<TBitmap>();
    E.Image->Assign(Bitmap);
    // An empty mask is treated like none, so Draw later paints the image as opaque.
    if (Mask != nullptr && !Mask->Empty()) {
        E.Mask = std::make_unique<TBitmap>();
        E.Mask->Assign(*Mask);
    }
    FImages.push_back(std::move(E));
    return Count() - 1;
}

void TImageList::Delete(int Index) {
    // Called only for its range check, which must come before the erase.
    Entry(Index);
    FImages.erase(FImages.begin() + Index);
}

void TImageList::Clear() {
    FImages.clear();
}

const TImageList::TEntry& TImageList::Entry(int Index) const {
    if (Index < 0 || Index >= Count())
        RaiseListIndexError(Index);
    return FImages[static_cast<std::size_t>(Index)];
}

void TImageList::GetBitmap(int Index, TBitmap& Bitmap) const {
    Bitmap.Assign(*Entry(Index).Image);
}

void TImageList::GetMask(int Index, TBitmap& Mask) const {
    const TEntry& E = Entry(Index);
    // For an entry without a mask the caller's bitmap is emptied, so no earlier content remains in
    // it.
    if (E.Mask)
        Mask.Assign(*E.Mask);
    else
        Mask.SetSize(0, 0);
}

void TImageList::Draw(TCanvas& Canvas, int X, int Y, int Index) const {
    const TEntry& E = Entry(Index);
    const TBitmap& Image = *E.Image;
    if (!E.Mask) {
        Canvas.Draw(X, Y, Image);
        return;
    }
    // The AND keeps the canvas where the mask is white and blackens it where the mask is black;
    // the OR then adds the image. For a canvas byte 0xC0, mask 0xFF and image 0x00 leave 0xC0,
    // while mask 0x00 and image 0x35 give 0x35. The order matters, and the image must be black
    // where the mask is white.
    Canvas.BitBlt(X, Y, E.Mask->Width(), E.Mask->Height(), *E.Mask, 0, 0, ropSrcAnd);
    Canvas.BitBlt(X, Y, Image.Width(), Image.Height(), Image, 0, 0, ropSrcPaint);
}

void TImageList::ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                                 std::size_t DataLen) {
    if (ResName != ResImages) {
        TComponent::ReadSCUResource(ResName, Data, DataLen);
        return;
    }
    // Loading replaces the list rather than adding to it.
    Clear();
    TResourceReader Reader(Data, DataLen);
    std::int32_t N = 0;
    if (!Reader.ReadInt32(N))
        return;
    for (std::int32_t I = 0; I < N; ++I) {
        std::vector<std::uint8_t> ImageBytes;
        std::vector<std::uint8_t> MaskBytes;
        // Data that ends early stops the loading, but entries already added stay.
        if (!ReadBlock(Reader, ImageBytes) || !ReadBlock(Reader, MaskBytes))
            return;
        TBitmap Image;
        TBitmap Mask;
        if (!Image.LoadFromData(ImageBytes.data(), ImageBytes.size()))
            return;
        // A mask that cannot be loaded is dropped and its image is kept without one.
        const bool HasMask =
            !MaskBytes.empty() && Mask.LoadFromData(MaskBytes.data(), MaskBytes.size());
        Add(Image, HasMask ? &Mask : nullptr);
    }
}

bool TImageList::WriteSCUResource(TResourceStream& Stream) {
    if (!TComponent::WriteSCUResource(Stream))
        return false;
    // An empty list writes no entry and reports success.
    if (FImages.empty())
        return true;
    TResourceWriter Writer;
    Writer.WriteInt32(Count());
    for (const TEntry& E : FImages) {
        WriteBlock(Writer, PngBytes(E.Image.get()));
        // Written even without a mask: one unmasked image is stored as 1, the PNG length, the PNG
        // bytes and 0.
        WriteBlock(Writer, PngBytes(E.Mask.get()));
    }
    return Stream.NewResourceEntry(ResImages, Writer.Data().data(), Writer.Data().size());
}
