// The header control, the multi-column list box and the cool bar made from one stored form,
// shown together with the pointer over a section of the bar. QX_SHOTS names a folder that
// gets a screenshot of the form (under a real X display).
#include "controls/CustomHeaderControl.h"
#include "controls/MultiColumnListBox.h"
#include "controls/coolbar2.h"

#include "ControlsTestSupport.h"
#include "platform/core/FormDataReader.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TImageList.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <string>

namespace {

// The names Bar, Columns and Files are the ones SetUp looks up after loading, and the client width
// of 520 enters the expected width of the last file column, so a change here has to be followed
// there.
const char* const StoredForm = R"(SCU01
object ControlsForm: TForm
  Caption = 'Custom controls'
  ClientWidth = 520
  ClientHeight = 300
  object Bar: TCoolBar2
    Height = 44
    ShowText = True
    ShowImages = True
    resource rnHeaders = hex '03000000044F70656E00000000460000000000000010270000010002000000045361766500000000460000000000000010270000010000000000055072696E7400000000460000000000000010270000010001000000'
    resource rnCoolHeaders = hex '0300000000000000FFFFFFFFFFFFFFFF000100000000000000FFFFFFFF0000000000FFFFFFFFFFFFFFFF01'
  end
  object Columns: TCustomHeaderControl
    Height = 24
    resource rnHeaders = hex '03000000044E616D65000000007800000000000000102700000101000000000453697A6500000000500000000000000010270000010101000000084D6F64696669656400000000780000000000000010270000010102000000'
  end
  object Files: TMultiColumnListBox
    Align = alClient
    HeaderHeight = 24
    ItemHeight = 20
    resource rnHeaders = hex '0500000000000000001800000000000000102700000001000000000446696C65000000008200000000000000102700000101000000000453697A65000000004600000000000000102700000101010000000444617465000000005A0000000000000010270000010100000000044D6F646500000000500000000000000010270000010100000000'
  end
end
)";

// Adds a square of Size pixels in Color inside a black frame.
void AddSquare(TImageList& Images, TColor Color, int Size) {
    TBitmap Image(Size, Size);
    // The whole square is filled black first and the colour is laid over it one pixel further in:
    // for Size 16 the corners go from 0 and 15 to 1 and 14, which leaves a frame one pixel wide.
    Image.Canvas().Brush().SetColor(clBlack);
    Image.Canvas().FillRect(Rect(0, 0, Size - 1, Size - 1));
    Image.Canvas().Brush().SetColor(Color);
    Image.Canvas().FillRect(Rect(1, 1, Size - 2, Size - 2));
    Images.Add(Image, nullptr);
}

class CustomControlsFormTest : public TControlsTest {
protected:
    void SetUp() override {
        TControlsTest::SetUp();
        // The three units are initialized before the form is loaded, as the stored text names
        // their classes and the loader has to create them from it.
        InitCustomHeaderControlUnit();
        InitMultiColumnListBoxUnit();
        InitCoolBar2Unit();
        LoadFormObject(*Form, ReadFormData(StoredForm, "ControlsForm.form").Forms.at(0));
        Bar = dynamic_cast<TCoolBar2*>(Form->FindComponent("Bar"));
        Header = dynamic_cast<TCustomHeaderControl*>(Form->FindComponent("Columns"));
        Files = dynamic_cast<TMultiColumnListBox*>(Form->FindComponent("Files"));
        // A control that is missing or of another class comes back as null from the cast; the
        // assertion then leaves SetUp before the pointers are used.
        ASSERT_TRUE(Bar != nullptr && Header != nullptr && Files != nullptr);
        Images = CreateComponent<TImageList>(Form);
        // The order of the two calls fixes the image numbers: the first square is image 0, the
        // second image 1. The bar and the list box share this one list.
        AddSquare(*Images, 0x2060C0, 16);
        AddSquare(*Images, 0x30A030, 16);
        Bar->SetImages(Images);
        Files->SetImageList(Images);
        // The literals are split after \x0B because a hex escape takes in all hex digits that
        // follow, so the 0 or 1 behind it would become part of the character. Tabs part the five
        // columns of a row.
        for (const char* Row : {"\x0B"
                                "0\treadme.txt\t1,204\t2026-12-30\trw-r--r--",
                                "\x0B"
                                "1\tnotes.lng\t18,330\t2026-12-31\trw-------",
                                "\x0B"
                                "0\tqx.ini\t412\t2026-11-02\trw-r--r--"})
            Files->Items().Add(Row);
        Form->Show();
        // Handles the messages that showing the form left waiting, so the tests read sizes and
        // pixels of a form that has settled.
        App->ProcessMessages();
    }

    // True when every section's text fits between the 3-pixel margins of its section.
    static bool TextsFit(TControl* Control, const TCustomHeaderSections& Sections) {
        for (int I = 0; I < Sections.Count(); ++I) {
            const TCustomHeaderSection* S = Sections.GetItem(I);
            // The 6 is the two margins together: a section 60 wide holds a text of up to 54
            // pixels, and an exact fit passes.
            if (Control->Canvas().TextWidth(S->Text()) + 6 > S->Width())
                return false;
        }
        return true;
    }

    TCoolBar2* Bar = nullptr;
    TCustomHeaderControl* Header = nullptr;
    TMultiColumnListBox* Files = nullptr;
    TImageList* Images = nullptr;
};

TEST_F(CustomControlsFormTest, AllThreeShowTogetherWithTheHotSectionUnderThePointer) {
    ASSERT_EQ(Bar->GetSections().Count(), 3);
    EXPECT_TRUE(Bar->GetSections().GetSection(2)->Disabled());
    EXPECT_EQ(Bar->GetSections().GetSection(1)->HotImage(), 0);
    ASSERT_EQ(Header->GetSections().Count(), 3);
    EXPECT_EQ(Header->GetSections().GetItem(2)->Text(), "Modified");
    ASSERT_EQ(Files->SectionTextCount(), 5);
    EXPECT_EQ(Files->HeaderHeight(), 24);
    // The last section gets what the four before it leave of the form's width: 520 - 24 - 130 - 70
    // - 90 = 206.
    EXPECT_EQ(Files->GetHeaderSections().GetItem(4)->Width(), 520 - 24 - 130 - 70 - 90);
    EXPECT_TRUE(TextsFit(Header, Header->GetSections()));
    EXPECT_TRUE(TextsFit(Files->Header(), Files->GetHeaderSections()));

    const THeaderSection* Save = Bar->GetSections().GetSection(1);
    // The pointer goes to the middle of section 1, clear of its edges, so the hit does not depend
    // on which section owns a border pixel.
    MoveMouse(Bar, Save->Left() + Save->Width() / 2, 20);
    EXPECT_EQ(Bar->ActiveSection(), Save);
    // The section under the pointer has a black edge at its left side. The same row at the left
    // end of the bar, in a section that is not hot, must not be black.
    EXPECT_EQ(PixelAt(Bar, Save->Left(), 20), clBlack);
    EXPECT_NE(PixelAt(Bar, 0, 20), clBlack);
    EXPECT_TRUE(SaveShotWhenAsked(Form, "custom-controls"));
}

} // namespace
