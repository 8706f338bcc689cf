// The multi-column list box: its parts and layout, rows split into columns with images, the
// drawing errors, a column resize, and the stored columns.
#include "controls/MultiColumnListBox.h"

#include "ControlsTestSupport.h"
#include "platform/core/Exception.h"
#include "platform/core/TResourceStream.h"
#include "platform/gui/ExceptionDialog.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TImageList.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <string>
#include <vector>

namespace {

// Most drawing checks call the list's draw event directly with a bitmap, so no screen is needed
// and an exception reaches the test itself. Drawing on screen goes through the application
// instead, where the error ends in a dialog that a modal hook catches. The remaining tests look at
// how header and list work together: a drag in the header changes the columns and redraws the
// rows, and the stored columns take the place of the default ones.
constexpr TColor Red = 0xFF0000;
constexpr TColor Green = 0x00FF00;
// The list's colour, so a pixel with this value was left free by the row's images.
constexpr TColor Paper = 0xFFFFFF;

class MultiColumnListBoxTest : public TControlsTest {
protected:
    void SetUp() override {
        TControlsTest::SetUp();
        Form->SetClientWidth(700);
        Box = CreateComponent<TMultiColumnListBox>(Form);
        Box->SetParent(Form);
        Box->SetBounds(0, 0, 600, 120);
        Box->ListBox()->SetColor(Paper);
        Images = CreateComponent<TImageList>(Form);
        // Image 0 is red and image 1 is green. Rectangles include their right and top ends, so 0
        // to 5 fills all six pixels.
        for (TColor C : {Red, Green}) {
            TBitmap Image(6, 6);
            Image.Canvas().Brush().SetColor(C);
            Image.Canvas().FillRect(Rect(0, 0, 5, 5));
            Images->Add(Image, nullptr);
        }
    }

    // Draws row Index as the list does into a bitmap 700 x 20 and returns the bitmap.
    std::unique_ptr<TBitmap> DrawRow(int Index) {
        // The bitmap is 100 wider than the box, which leaves room for two fields of 50 pixels
        // beyond the columns.
        auto Row = std::make_unique<TBitmap>(700, 20);
        Box->ListBox()->OnDrawItem(Box->ListBox(), Row->Canvas(), Index, Rect(0, 0, 699, 19), {});
        return Row;
    }

    static TColor At(const TBitmap& Bitmap, int X, int Y) { return PixelAt(ImageOf(Bitmap), X, Y); }

    TMultiColumnListBox* Box = nullptr;
    TImageList* Images = nullptr;
};

TEST_F(MultiColumnListBoxTest, ANewListHasTwoColumnsTheLastStretchedToTheRightEdge) {
    EXPECT_EQ(Box->Name(), "MultiColumnListBox");
    TCustomHeaderSections& Columns = Box->GetHeaderSections();
    ASSERT_EQ(Columns.Count(), 2);
    EXPECT_EQ(Columns.GetItem(0)->Text(), "Column 1");
    EXPECT_FALSE(Columns.GetItem(0)->AllowClick());
    EXPECT_EQ(Columns.GetItem(1)->Text(), "Column 2");
    EXPECT_TRUE(Columns.GetItem(1)->AllowClick());
    // The box is 600 wide and the first column takes 100, so the last one is stretched to 500.
    EXPECT_EQ(Columns.GetItem(1)->Width(), 500);
    EXPECT_EQ(Box->HeaderHeight(), 22);
    EXPECT_EQ(Box->Header()->Bottom(), 120 - 22);
    EXPECT_EQ(Box->ListBox()->Height(), 120 - 22 + 2);
    EXPECT_EQ(Box->ListBox()->Style(), lbOwnerDrawFixed);
    EXPECT_TRUE(Box->Header()->ComponentState().Contains(csDetail));
    EXPECT_TRUE(Box->ListBox()->ComponentState().Contains(csDetail));
    // The header inside the box bears this name by default, but it must not turn up among the
    // form's own components.
    EXPECT_EQ(Form->FindComponent("HeaderControl"), nullptr);
}

TEST_F(MultiColumnListBoxTest, RowsSplitAtTabsIntoTheColumnsAndFiftyPixelsBeyondThem) {
    Box->SetImageList(Images);
    // A field starting with the character 0B holds an image number. The literals are split because
    // a hex escape takes in the digits that follow it, so 0B and 0 written together would be read
    // as one character. The fields are image 0, image 1, an empty one and image 1, and they start
    // at 0, 100, 600 and 650.
    Box->Items().Add("\x0B"
                     "0\t\x0B"
                     "1\t\t\x0B"
                     "1");
    const auto Row = DrawRow(0);
    EXPECT_EQ(At(*Row, 1, 0), Red);
    EXPECT_EQ(At(*Row, 7, 0), Paper);
    EXPECT_EQ(At(*Row, 101, 5), Green);
    EXPECT_EQ(At(*Row, 601, 0), Paper);
    EXPECT_EQ(At(*Row, 651, 0), Green);
    EXPECT_EQ(At(*Row, 657, 0), Paper);
}

TEST_F(MultiColumnListBoxTest, ImageColumnsWithoutAListOrOutOfRangeRaiseAfterTheEarlierColumns) {
    // Three numbers that cannot be drawn: 2 with just two images in the list, a letter, and a
    // value too large for an integer. Each stands after a good image 0.
    for (const char* Row : {"\x0B"
                            "0\tx\t\x0B"
                            "2",
                            "\x0B"
                            "0\t\x0B"
                            "x",
                            "\x0B"
                            "0\t\x0B"
                            "99999999999"})
        Box->Items().Add(Row);
    try {
        DrawRow(0);
        ADD_FAILURE() << "drawn without an image list";
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), "No imagelist assigned in MultiColumnListBox");
    }
    Box->SetImageList(Images);
    for (int I = 0; I < 3; ++I) {
        // The bitmap is made outside the try block, since DrawRow would lose its own when the
        // event throws, and the red image of the first column has to be checked afterwards.
        TBitmap Row(700, 20);
        try {
            Box->ListBox()->OnDrawItem(Box->ListBox(), Row.Canvas(), I, Rect(0, 0, 699, 19), {});
            ADD_FAILURE() << "row " << I << " drawn";
        } catch (const Exception& E) {
            EXPECT_STREQ(E.what(), "Bitmap index out of range in MultiColumnListBox");
        }
        EXPECT_EQ(At(Row, 1, 0), Red) << I;
    }
    // Deleting the image list must clear the box's reference to it. The member is set to null too,
    // so the fixture keeps no pointer to the deleted object.
    delete Images;
    Images = nullptr;
    EXPECT_EQ(Box->ImageList(), nullptr);
}

TEST_F(MultiColumnListBoxTest, ADrawingErrorOnScreenIsReportedOnce) {
    std::vector<std::string> Reported;
    SetModalHook([&](TComponent* Modal) {
        // This Box is the exception dialog and hides the fixture's list box of the same name
        // within the hook.
        if (auto* Box = dynamic_cast<TExceptionDialog*>(Modal))
            Reported.push_back(Box->Message());
        return cmOK;
    });
    Box->Items().Add("\x0B"
                     "0");
    Form->Show();
    // The faulty row is asked for three times with messages handled in between, but a single
    // report may appear.
    for (int I = 0; I < 3; ++I) {
        GrabControl(Box->ListBox());
        App->ProcessMessages();
    }
    SetModalHook(nullptr);
    EXPECT_EQ(Reported, std::vector<std::string>{"No imagelist assigned in MultiColumnListBox"});
}

TEST_F(MultiColumnListBoxTest, ResizingAColumnMovesTheNextRestretchesTheLastAndRepaints) {
    Box->Items().Add("a\tb");
    int Drawn = 0;
    const TDrawItemEvent Draw = Box->ListBox()->OnDrawItem;
    // The wrapper counts the calls and passes them on to the original handler, so the rows are
    // still drawn as usual.
    Box->ListBox()->OnDrawItem = [&](TObject* Sender, TCanvas& Canvas, int Index, const TRect& Rect,
                                     TOwnerDrawState State) {
        ++Drawn;
        Draw(Sender, Canvas, Index, Rect, State);
    };
    Form->Show();
    GrabControl(Box->ListBox());
    const int Before = Drawn;
    TCustomHeaderControl* Header = Box->Header();
    PressMouse(Header, 100, 10);
    MoveMouse(Header, 150, 10);
    ReleaseMouse(Header, 150, 10);
    EXPECT_EQ(Box->GetHeaderSections().GetItem(0)->Width(), 150);
    EXPECT_EQ(Box->GetHeaderSections().GetItem(1)->GetLeft(), 150);
    // The drag widens the first column from 100 to 150, and the last gives up the same amount: 600
    // less 150 is 450.
    EXPECT_EQ(Box->GetHeaderSections().GetItem(1)->Width(), 450);
    GrabControl(Box->ListBox());
    EXPECT_GT(Drawn, Before);
    // The wrapper refers to local variables, so the original handler goes back in before they end.
    Box->ListBox()->OnDrawItem = Draw;
}

TEST_F(MultiColumnListBoxTest, StoredColumnsReplaceTheDefaultOnes) {
    Box->GetHeaderSections().GetItem(0)->SetText("Name");
    TResourceStream Stream;
    ASSERT_TRUE(Box->WriteSCUResource(Stream));
    ASSERT_EQ(Stream.Entries().size(), 1u);
    EXPECT_EQ(Stream.Entries()[0].Name, "rnHeaders");
    auto* Other = CreateComponent<TMultiColumnListBox>(Form);
    // A third column is added first, so that the count of 2 after reading proves a replacement.
    Other->GetHeaderSections().Add();
    Other->ReadSCUResource("rnHeaders", Stream.Entries()[0].Data.data(),
                           Stream.Entries()[0].Data.size());
    ASSERT_EQ(Other->SectionTextCount(), 2);
    EXPECT_EQ(Other->SectionText(0), "Name");
    Other->SetSectionText(1, "Size");
    EXPECT_EQ(Other->GetHeaderSections().GetItem(1)->Text(), "Size");
}

} // namespace
