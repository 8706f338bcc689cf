// The cool bar: sections and their geometry, hot tracking and the pointer-left timer, the
// flat look, disabled sections, the tiled background, image and text placement, pressing,
// and the stored image data.
#include "controls/coolbar2.h"

#include "ControlsTestSupport.h"
#include "platform/core/Exception.h"
#include "platform/core/TResourceStream.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TImageList.h"
#include "tests/Patience.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

// Drives a bar of three sections with simulated mouse input and reads back its pixels, active
// section, hints and stored data. Every test starts from the fixture's bar, in which the third
// section is disabled, and the image list, where 0 is red and 1 is green. Pure colours make a
// single pixel enough to tell which image or background was drawn. Timer effects are awaited by
// running the message loop. As y grows upward, larger values lie higher on the bar.
constexpr TColor Face = 0xC0C0C0;
constexpr TColor Red = 0xFF0000;
constexpr TColor Green = 0x00FF00;

// The sections lie side by side, so x = 30, 90 and 150 fall in "Go", "Stop" and the disabled
// "Off".
class CoolBar2Test : public TControlsTest {
protected:
    void SetUp() override {
        TControlsTest::SetUp();
        Bar = CreateComponent<TCoolBar2>(Form);
        Bar->SetParent(Form);
        Bar->SetColor(Face);
        for (const char* Text : {"Go", "Stop", "Off"}) {
            // Reads the added section back by index to get it as a TCoolSection2, which has the
            // image and hint members.
            TCoolSection2* S = Bar->GetSections().GetSection(Bar->GetSections().Add()->Index());
            S->SetText(Text);
            S->Hint = std::string("Hint of ") + Text;
        }
        Bar->GetSections().GetSection(2)->SetDisabled(true);
        Images = CreateComponent<TImageList>(Form);
        for (TColor C : {Red, Green}) {
            TBitmap Image(8, 8);
            Image.Canvas().Brush().SetColor(C);
            // Both corners belong to the rectangle, so 0 to 7 covers all eight pixels each way.
            Image.Canvas().FillRect(Rect(0, 0, 7, 7));
            Images->Add(Image, nullptr);
        }
        // Gives the pointer another control to move to when it leaves the bar.
        Elsewhere = CreateComponent<TControl>(Form);
        Elsewhere->SetParent(Form);
        Elsewhere->SetBounds(0, 0, 300, 40);
        Form->Show();
        App->ProcessMessages();
    }

    TCoolSection2* Section(int Index) const { return Bar->GetSections().GetSection(Index); }

    // Whether the section's frame, a black outline, shows.
    bool Framed(int Index) { return PixelAt(Bar, Section(Index)->Left(), 20) == clBlack; }

    // Runs the message loop until Done or Within has passed.
    template <typename F>
    bool WaitFor(F Done, std::chrono::milliseconds Within = std::chrono::milliseconds(PatienceMs)) {
        // Messages are handled before each check, because the bar's timer can only act while the
        // loop runs.
        return WaitUntil(
            [&] {
                App->ProcessMessages();
                return Done();
            },
            Within);
    }

    TCoolBar2* Bar = nullptr;
    TImageList* Images = nullptr;
    TControl* Elsewhere = nullptr;
};

// An image list and an image index alone draw nothing: with ShowImages and ShowText off, the
// section's middle row stays plain face colour. The second section starts at 62, which is the
// width of 60 plus the spacing of 1 and one more pixel.
TEST_F(CoolBar2Test, ANewBarShowsNeitherTextNorImagesAndSectionsFollowWithTheSpacing) {
    EXPECT_EQ(Bar->Name(), "CoolBar");
    EXPECT_TRUE(Bar->Flat());
    EXPECT_FALSE(Bar->ShowText());
    EXPECT_FALSE(Bar->ShowImages());
    EXPECT_EQ(Bar->HotColor(), clBlue);
    EXPECT_EQ(Bar->Spacing(), 1);
    EXPECT_EQ(Bar->Height(), 50);
    EXPECT_EQ(Section(0)->Width(), 60);
    EXPECT_EQ(Section(0)->Alignment(), taCenter);
    EXPECT_FALSE(Section(0)->AllowSize());
    EXPECT_EQ(Section(0)->Image(), -1);
    EXPECT_EQ(Section(1)->Left(), 62);
    Bar->SetImages(Images);
    Section(0)->SetImage(0);
    for (int X = 1; X < 60; ++X)
        ASSERT_EQ(PixelAt(Bar, X, 25), Face) << X;
    EXPECT_EQ(PixelAt(Bar, 30, 0), clGray);
    EXPECT_THROW(Bar->GetSections().GetSection(3), EListError);
}

// The bar takes over the hint of the section under the pointer, so its own Hint changes with each
// move. Both the application and the bar have hints switched on first.
TEST_F(CoolBar2Test, TheHotSectionFollowsThePointerWithItsHintAndOnlyItIsFramed) {
    App->SetShowHint(true);
    Bar->SetShowHint(true);
    EXPECT_FALSE(Framed(0));
    MoveMouse(Bar, 30, 20);
    EXPECT_EQ(Bar->ActiveSection(), Section(0));
    EXPECT_TRUE(Framed(0));
    EXPECT_FALSE(Framed(1));
    EXPECT_EQ(App->Hint(), "Hint of Go");
    MoveMouse(Bar, 90, 20);
    EXPECT_EQ(Bar->ActiveSection(), Section(1));
    EXPECT_FALSE(Framed(0));
    EXPECT_TRUE(Framed(1));
    EXPECT_EQ(App->Hint(), "Hint of Stop");
    EXPECT_EQ(Bar->Hint(), "Hint of Stop");
    MoveMouse(Bar, 150, 20);
    // Over the disabled section no section is active, and the previous hint must go too.
    EXPECT_EQ(Bar->ActiveSection(), nullptr);
    EXPECT_FALSE(Framed(2));
    EXPECT_EQ(App->Hint(), "");
}

// Moving to the other control does not clear the hot section at once, so the test waits for the
// timer. This wait ends as soon as the section is cleared, whereas the one for the bar that is not
// flat has to last its full second to show that nothing happens.
TEST_F(CoolBar2Test, TheHotLookGoesSoonAfterThePointerLeavesAFlatBarOnly) {
    MoveMouse(Bar, 30, 20);
    ASSERT_EQ(Bar->ActiveSection(), Section(0));
    MoveMouse(Elsewhere, 30, 20);
    EXPECT_TRUE(WaitFor([&] { return Bar->ActiveSection() == nullptr; }));
    EXPECT_FALSE(Framed(0));

    Bar->SetFlat(false);
    MoveMouse(Bar, 30, 20);
    MoveMouse(Elsewhere, 30, 20);
    // Many ticks of the bar's pointer timer.
    EXPECT_FALSE(WaitFor([&] { return Bar->ActiveSection() == nullptr; }, std::chrono::seconds(1)));
    EXPECT_EQ(Bar->ActiveSection(), Section(0));
}

// The same three mouse actions are used on both sections: on the disabled one they count 0, on the
// enabled one 2, which also shows that the handler is attached.
TEST_F(CoolBar2Test, DisabledSectionsAreNeverHotPressedOrClicked) {
    int Clicks = 0;
    Bar->OnSectionClick = [&](TObject*, THeaderSection*) { ++Clicks; };
    PressMouse(Bar, 150, 20);
    ReleaseMouse(Bar, 150, 20);
    DoubleClickMouse(Bar, 150, 20);
    EXPECT_EQ(Clicks, 0);
    PressMouse(Bar, 30, 20);
    ReleaseMouse(Bar, 30, 20);
    DoubleClickMouse(Bar, 30, 20);
    EXPECT_EQ(Clicks, 2);
}

// One red pixel at the tile's origin marks where each copy starts. The probed positions are
// multiples of 4, so each must be red with white to its right and above.
TEST_F(CoolBar2Test, TheBackgroundIsTiledFromTheOriginAndAnEmptyBitmapIsNone) {
    TBitmap Tile(4, 4);
    Tile.Canvas().Brush().SetColor(clWhite);
    Tile.Canvas().FillRect(Rect(0, 0, 3, 3));
    Tile.Canvas().SetPixels(0, 0, Red);
    Bar->SetBackgroundBitmap(&Tile);
    // Painted after the tile was handed over: white at X + 1 shows that the bar does not follow
    // later changes to it.
    Tile.Canvas().SetPixels(1, 0, Red);
    for (int X : {200, 204, 236, 296})
        for (int Y : {4, 8, 44}) {
            EXPECT_EQ(PixelAt(Bar, X, Y), Red) << X << "," << Y;
            EXPECT_EQ(PixelAt(Bar, X + 1, Y), clWhite) << X << "," << Y;
            EXPECT_EQ(PixelAt(Bar, X, Y + 1), clWhite) << X << "," << Y;
        }
    // A width of 0 is enough to count as empty, although the height is 5.
    TBitmap Empty(0, 5);
    Bar->SetBackgroundBitmap(&Empty);
    EXPECT_EQ(Bar->BackgroundBitmap(), nullptr);
    EXPECT_EQ(PixelAt(Bar, 200, 4), Face);
}

// Image, gap and text form one block that is centred in 48 pixels, but its bottom is held at 4 or
// higher. With text 16 high the block is 16 + 8 + 3 = 27, its bottom 1 + 21 / 2 = 11, and the
// image starts at 11 + 3 + 16 = 30. Across, the 8-pixel image covers 26 to 33.
TEST_F(CoolBar2Test, ACentredImageLiesThreePixelsAboveTheCentredText) {
    Bar->SetImages(Images);
    Bar->SetShowImages(true);
    Bar->SetShowText(true);
    Bar->SetFlat(false);
    Section(0)->SetImage(0);
    const TSize Text = Bar->Canvas().TextExtent("Go");
    const int BlockH = Text.cy + 8 + 3;
    const int Bottom = std::max(1 + (48 - BlockH) / 2, 4);
    const int ImageY = Bottom + 3 + Text.cy;
    EXPECT_EQ(PixelAt(Bar, 26, ImageY), Red);
    EXPECT_EQ(PixelAt(Bar, 33, ImageY + 7), Red);
    EXPECT_NE(PixelAt(Bar, 25, ImageY), Red);
    EXPECT_NE(PixelAt(Bar, 34, ImageY), Red);
    EXPECT_NE(PixelAt(Bar, 26, ImageY - 1), Red);

    // While pressed, the contents move one pixel right and one down, and the left edge turns black
    // with white beside it. The release must undo the shift.
    PressMouse(Bar, 30, 20);
    EXPECT_EQ(PixelAt(Bar, 27, ImageY - 1), Red);
    EXPECT_NE(PixelAt(Bar, 26, ImageY - 1), Red);
    EXPECT_EQ(PixelAt(Bar, 0, 20), clBlack);
    EXPECT_EQ(PixelAt(Bar, 1, 20), clWhite);
    ReleaseMouse(Bar, 30, 20);
    EXPECT_EQ(PixelAt(Bar, 26, ImageY), Red);
}

// The checker turns every other pixel black, so neighbours in a row differ and diagonal ones
// match.
TEST_F(CoolBar2Test, ADisabledImageIsCheckeredUnlessTheSectionHasItsOwn) {
    Bar->SetImages(Images);
    Bar->SetShowImages(true);
    Section(2)->SetImage(1);
    const int X = Section(2)->Left() + (61 - 8) / 2;
    const int Y = 1 + (48 - 8) / 2;
    EXPECT_EQ(PixelAt(Bar, X, Y), clBlack);
    EXPECT_EQ(PixelAt(Bar, X + 1, Y), Green);
    EXPECT_EQ(PixelAt(Bar, X + 1, Y + 1), clBlack);
    // The list has only images 0 and 1. With index 7 the section's normal image is drawn instead,
    // and without the checker.
    Section(2)->SetDisabledImage(7);
    EXPECT_EQ(PixelAt(Bar, X, Y), Green);
    Section(2)->SetDisabledImage(0);
    EXPECT_EQ(PixelAt(Bar, X, Y), Red);
    Section(1)->SetImage(0);
    Section(1)->SetHotImage(1);
    // The hot image replaces the normal red one only because the pointer is now over the section.
    MoveMouse(Bar, 90, 20);
    EXPECT_EQ(PixelAt(Bar, Section(1)->Left() + (61 - 8) / 2, Y), Green);
}

TEST_F(CoolBar2Test, StoredImageDataRoundTripsBesideTheSections) {
    Section(0)->SetImage(1);
    Section(1)->SetHotImage(0);
    TResourceStream Stream;
    ASSERT_TRUE(Bar->WriteSCUResource(Stream));
    ASSERT_EQ(Stream.Entries().size(), 2u);
    EXPECT_EQ(Stream.Entries()[0].Name, "rnHeaders");
    const TResourceEntry& Cool = Stream.Entries()[1];
    EXPECT_EQ(Cool.Name, "rnCoolHeaders");
    // Each of the three sections adds 13 bytes after the first 4.
    EXPECT_EQ(Cool.Data.size(), 4u + 3 * 13);

    auto* Other = CreateComponent<TCoolBar2>(Form);
    // The order of the entries matters: the first creates the sections, and the second only fills
    // in images of sections that exist.
    for (const TResourceEntry& E : Stream.Entries())
        Other->ReadSCUResource(E.Name, E.Data.data(), E.Data.size());
    ASSERT_EQ(Other->GetSections().Count(), 3);
    EXPECT_EQ(Other->GetSections().GetSection(0)->Image(), 1);
    EXPECT_EQ(Other->GetSections().GetSection(1)->HotImage(), 0);
    EXPECT_TRUE(Other->GetSections().GetSection(2)->Disabled());
    EXPECT_EQ(Other->GetSections().GetSection(2)->Text(), "Off");
    // Hints are not part of the stored data, so the section comes back without one.
    EXPECT_TRUE(Other->GetSections().GetSection(2)->Hint.empty());

    auto* Fewer = CreateComponent<TCoolBar2>(Form);
    Fewer->GetSections().Add();
    // The data describes three sections and this bar has one. The first is filled in before the
    // missing second raises the error, so a failed read leaves a partly changed bar.
    EXPECT_THROW(Fewer->ReadSCUResource(Cool.Name, Cool.Data.data(), Cool.Data.size()), EListError);
    EXPECT_EQ(Fewer->GetSections().GetSection(0)->Image(), 1);
    auto* Short = CreateComponent<TCoolBar2>(Form);
    for (int I = 0; I < 3; ++I)
        Short->GetSections().Add();
    // One byte short, the data fails in the last section, and the second has already received its
    // hot image.
    EXPECT_THROW(Short->ReadSCUResource(Cool.Name, Cool.Data.data(), Cool.Data.size() - 1),
                 Exception);
    EXPECT_EQ(Short->GetSections().GetSection(1)->HotImage(), 0);

    auto* Empty = CreateComponent<TCoolBar2>(Form);
    TResourceStream Nothing;
    // A bar without sections succeeds but writes no entries at all.
    EXPECT_TRUE(Empty->WriteSCUResource(Nothing));
    EXPECT_TRUE(Nothing.Entries().empty());
}

// The text is copied along with both images; the hint is the exception and stays with its own
// section.
TEST_F(CoolBar2Test, AssignCopiesTheImagesButKeepsTheHint) {
    Section(0)->SetImage(1);
    Section(0)->SetHotImage(0);
    Section(1)->Assign(Section(0));
    EXPECT_EQ(Section(1)->Image(), 1);
    EXPECT_EQ(Section(1)->HotImage(), 0);
    EXPECT_EQ(Section(1)->Text(), "Go");
    EXPECT_EQ(Section(1)->Hint, "Hint of Stop");
}

} // namespace
