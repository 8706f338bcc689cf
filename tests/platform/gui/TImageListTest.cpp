// Image lists: copies in and out, masked drawing, index errors and the stored images.
#include "platform/gui/TImageList.h"

#include "platform/core/Exception.h"
#include "platform/core/TResourceStream.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"

#include <gtest/gtest.h>

namespace {

// A 4 x 4 image of Color whose left half shows through a mask.
void MakeImage(TBitmap& Image, TBitmap& Mask, TColor Color) {
    // Both bitmaps get their size before a pixel is set, and the same size, so that each mask
    // pixel belongs to the image pixel at the same place.
    Image.SetSize(4, 4);
    Mask.SetSize(4, 4);
    for (int X = 0; X < 4; ++X)
        for (int Y = 0; Y < 4; ++Y) {
            // Columns 0 and 1 take Color under a black mask and are drawn; columns 2 and 3 are
            // black under a white mask and leave the target as it was.
            Image.Canvas().SetPixels(X, Y, X < 2 ? Color : clBlack);
            Mask.Canvas().SetPixels(X, Y, X < 2 ? clBlack : clWhite);
        }
}

TEST(ImageList, KeepsCopiesAndDrawsThroughTheMask) {
    TImageList List(nullptr);
    TBitmap Image;
    TBitmap Mask;
    MakeImage(Image, Mask, clRed);
    EXPECT_EQ(List.Add(Image, &Mask), 0);
    // The source changes after the first Add, so the clRed read back from entry 0 below shows that
    // the list holds its own copy.
    Image.Canvas().SetPixels(0, 0, clBlue);
    EXPECT_EQ(List.Add(Image, nullptr), 1);
    EXPECT_EQ(List.Count(), 2);

    TBitmap Out;
    List.GetBitmap(0, Out);
    EXPECT_EQ(Out.Canvas().Pixels(0, 0), clRed);
    // Entry 1 was added without a mask. Out still holds the image of entry 0 here, so GetMask has
    // to empty it and not just leave it alone.
    List.GetMask(1, Out);
    EXPECT_TRUE(Out.Empty());

    TBitmap Target(6, 6);
    Target.Canvas().Brush().SetColor(clGreen);
    Target.Canvas().FillRect(Rect(0, 0, 5, 5));
    // Entry 0 drawn at (1, 1) covers columns 1 to 4. Target column 1 is image column 0 and turns
    // red, column 4 is image column 3 behind the white mask and stays green, and (0, 0) lies
    // outside the image.
    List.Draw(Target.Canvas(), 1, 1, 0);
    EXPECT_EQ(Target.Canvas().Pixels(1, 1), clRed);
    EXPECT_EQ(Target.Canvas().Pixels(4, 1), clGreen);
    EXPECT_EQ(Target.Canvas().Pixels(0, 0), clGreen);
}

TEST(ImageList, IndexOutsideTheListIsAListError) {
    TImageList List(nullptr);
    TBitmap Out;
    // In an empty list index 0 is already one past the end, so it fails just as -1 does.
    EXPECT_THROW(List.GetBitmap(0, Out), EListError);
    EXPECT_THROW(List.Delete(-1), EListError);
}

TEST(ImageList, StoredImagesRoundTrip) {
    TImageList List(nullptr);
    TBitmap Image;
    TBitmap Mask;
    MakeImage(Image, Mask, clYellow);
    List.Add(Image, &Mask);
    List.Add(Image, nullptr);
    TResourceStream Stream;
    ASSERT_TRUE(List.WriteSCUResource(Stream));
    // Both images go into a single resource entry, which is why one read below brings back two.
    ASSERT_EQ(Stream.Entries().size(), 1u);
    const TResourceEntry& Entry = Stream.Entries()[0];

    TImageList Other(nullptr);
    Other.ReadSCUResource(Entry.Name, Entry.Data.data(), Entry.Data.size());
    ASSERT_EQ(Other.Count(), 2);
    TBitmap Out;
    Other.GetBitmap(0, Out);
    EXPECT_EQ(Out.Width(), 4);
    EXPECT_EQ(Out.Canvas().Pixels(1, 3), clYellow);
    Other.GetMask(0, Out);
    EXPECT_EQ(Out.Canvas().Pixels(3, 0), clWhite);

    // The second read starts with two images in the list and half the data. At most one may be
    // left, so a read replaces the old contents and a cut-off image is not counted.
    Other.ReadSCUResource(Entry.Name, Entry.Data.data(), Entry.Data.size() / 2);
    EXPECT_LE(Other.Count(), 1);
}

} // namespace
