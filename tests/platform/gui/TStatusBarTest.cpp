// Status bars: bottom alignment, panel layout with spacing, bevels, texts and stored panels.
#include "platform/gui/TStatusBar.h"

#include "platform/core/TResourceStream.h"
#include "platform/gui/QtConvert.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks where a status bar sits, how it lays out and paints its panels, and how they are stored
// and read back. SetUp puts a bar 21 high on a form 390 wide, with four panels 3 pixels apart; the
// rectangles the tests expect follow from these numbers. Painting is judged by the bar's backing
// image, read through Pixel with Y counting up from the bottom.
class StatusBarTest : public testing::Test {
protected:
    void SetUp() override {
        App = std::make_unique<TApplication>();
        Form = CreateComponent<TForm>(App.get());
        Form->SetClientWidth(390);
        Form->SetClientHeight(249);
        Bar = CreateComponent<TStatusBar>(Form);
        Bar->SetParent(Form);
        Bar->SetHeight(21);
        Bar->SetSpacing(3);
        for (auto [Text, Width] :
             {std::pair{"Message", 200}, {"INS", 50}, {"1:3", 50}, {"Readonly", 80}}) {
            TStatusPanel* P = Bar->Panels().Add();
            P->SetText(Text);
            P->SetWidth(Width);
        }
        Form->Show();
    }

    QColor Pixel(int X, int Y) {
        const QImage& Image = Bar->BackingImage();
        // Image rows count from the top, so Y is turned over: with 21 rows, Y 0 reads row 20 and Y
        // 19 reads row 1.
        return Image.pixelColor(X, Image.height() - 1 - Y);
    }

    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TStatusBar* Bar = nullptr;
};

TEST_F(StatusBarTest, SitsAtTheBottomUnderItsOwnName) {
    EXPECT_EQ(Bar->Name(), "StatusBar");
    EXPECT_EQ(Bar->Align(), alBottom);
    EXPECT_EQ(Bar->Bottom(), 0);
    EXPECT_EQ(Bar->Width(), 390);
}

TEST_F(StatusBarTest, PanelsFollowEachOtherSpacingApart) {
    // The order is left, bottom, right, top, and the edges belong to the panel: 200 wide from 0
    // ends at 199, and 3 pixels of spacing put the next one at 203.
    EXPECT_EQ(Bar->PanelRect(0), Rect(0, 1, 199, 19));
    EXPECT_EQ(Bar->PanelRect(1), Rect(203, 1, 252, 19));
    EXPECT_EQ(Bar->PanelRect(3), Rect(309, 1, 388, 19));
    // A negative width counts as 0. The panel is empty but keeps its spacing, so panel 1 moves to
    // 0 + 3 = 3.
    Bar->Panels().Items(0)->SetWidth(-5);
    EXPECT_TRUE(Bar->PanelRect(0).IsEmpty());
    EXPECT_EQ(Bar->PanelRect(1), Rect(3, 1, 52, 19));
}

TEST_F(StatusBarTest, LoweredPanelsHaveAGreyTopLeftAndAWhiteBottomRight) {
    const TRect R = Bar->PanelRect(1);
    EXPECT_EQ(Pixel(R.Left, R.Top - 3), ToQColor(clGray));
    EXPECT_EQ(Pixel(R.Right, R.Bottom + 3), ToQColor(clWhite));
    EXPECT_EQ(Pixel(R.Right + 1, R.Bottom + 3), ToQColor(Bar->Color()));
}

TEST_F(StatusBarTest, PanelTextIsDrawnInsideItsPanelOnly) {
    // Counts the pixels that differ from the bar's colour. The outermost pixels of the rectangle
    // are left out, or the bevel would count as text.
    auto Ink = [&](const TRect& R) {
        int Count = 0;
        for (int X = R.Left + 1; X < R.Right; ++X)
            for (int Y = R.Bottom + 1; Y < R.Top; ++Y)
                Count += Pixel(X, Y) != ToQColor(Bar->Color()) ? 1 : 0;
        return Count;
    };
    const int Before = Ink(Bar->PanelRect(2));
    EXPECT_GT(Before, 0);
    Bar->Panels().Items(2)->SetText("");
    EXPECT_EQ(Ink(Bar->PanelRect(2)), 0);
    Bar->Panels().Items(2)->SetText("12: 40 a very long text that does not fit");
    EXPECT_GT(Ink(Bar->PanelRect(2)), Before);
    const TRect Gap = Rect(Bar->PanelRect(2).Right + 1, 2, Bar->PanelRect(3).Left - 1, 18);
    // Panel 2 ends at 305 and panel 3 starts at 309, so the gap is 306 to 308. Ink skips the
    // edges, hence the rectangle one pixel larger on each side.
    EXPECT_EQ(Ink(Rect(Gap.Left - 1, Gap.Bottom - 1, Gap.Right + 1, Gap.Top + 1)), 0);
}

TEST_F(StatusBarTest, StoredPanelsRoundTrip) {
    Bar->Panels().Items(1)->SetAlignment(taCenter);
    TResourceStream Stream;
    ASSERT_TRUE(Bar->WriteSCUResource(Stream));
    ASSERT_EQ(Stream.Entries().size(), 1u);
    const TResourceEntry& Entry = Stream.Entries()[0];
    EXPECT_EQ(Entry.Name, "rnStatusPanels");

    auto* Other = CreateComponent<TStatusBar>(Form);
    // Reading must replace this panel: the count below is 4, not 5.
    Other->Panels().Add();
    Other->ReadSCUResource(Entry.Name, Entry.Data.data(), Entry.Data.size());
    ASSERT_EQ(Other->Panels().Count(), 4);
    EXPECT_EQ(Other->Panels().Items(3)->Text(), "Readonly");
    EXPECT_EQ(Other->Panels().Items(3)->Width(), 80);
    EXPECT_EQ(Other->Panels().Items(1)->Alignment(), taCenter);
    EXPECT_EQ(Other->Panels().Items(1)->Bevel(), pbLowered);

    // Without its last 3 bytes the fourth panel is incomplete; it is dropped and the three whole
    // ones stay.
    Other->ReadSCUResource(Entry.Name, Entry.Data.data(), Entry.Data.size() - 3);
    EXPECT_EQ(Other->Panels().Count(), 3);
}

} // namespace
