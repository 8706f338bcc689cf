// The column header: section layout and limits, pressing and clicking, sizing drags with the
// inverted line, the empty header, owner drawing and the stored sections.
#include "controls/CustomHeaderControl.h"

#include "ControlsTestSupport.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/FormDataReader.h"
#include "platform/core/TResourceStream.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/ResourceBytes.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <chrono>
#include <climits>
#include <string>
#include <vector>

namespace {

// The tests drive a header on a shown form with simulated mouse input and judge it by single
// pixels and by the events it raises. SetUp gives it the sections "Name" and "Size" at the default
// width of 100 and turns clicks, resizes and tracking steps into strings in Log. Comparing the
// whole Log checks the order of events as well as the absence of unwanted ones. The storage tests
// take the bytes one header writes, or bytes built by hand, and read them into a second header,
// directly or through form text.
constexpr TColor Face = 0xC0C0C0;
// Y counts upwards from the bottom row, so in a header 22 high row 21 is the top. A raised frame
// has Light on the left and top and Dark on the right and bottom; a pressed section shows Dark on
// its left edge instead.
constexpr TColor Light = 0xFFFFFF;
constexpr TColor Dark = 0x808080;

class CustomHeaderTest : public TControlsTest {
protected:
    void SetUp() override {
        TControlsTest::SetUp();
        Header = AddHeader();
        for (const char* Text : {"Name", "Size"})
            Header->GetSections().Add()->SetText(Text);
        Header->OnSectionClick = [this](TObject*, TCustomHeaderSection* S) {
            Log.push_back("click " + S->Text());
        };
        Header->OnSectionResize = [this](TObject*, TCustomHeaderSection* S) {
            Log.push_back("resize " + S->Text());
        };
        Header->OnSectionTrack = [this](TObject*, TCustomHeaderSection*, int Width,
                                        TSectionTrackState State) {
            Log.push_back("track " + std::to_string(Width) + " " + std::to_string(State));
        };
        // The handlers are in place before the form is shown, and the messages are worked off so
        // that the header has its final width of 300 when a test starts.
        Form->Show();
        App->ProcessMessages();
    }

    TCustomHeaderControl* AddHeader() {
        auto* H = CreateComponent<TCustomHeaderControl>(Form);
        H->SetParent(Form);
        H->SetHeight(22);
        H->SetColor(Face);
        H->SetPenColor(clBlack);
        return H;
    }

    TCustomHeaderSection* Section(int Index) const { return Header->GetSections().GetItem(Index); }

    TCustomHeaderControl* Header = nullptr;
    std::vector<std::string> Log;
};

TEST_F(CustomHeaderTest, SectionsAdjoinAndTheLastReachesTheRightEdge) {
    EXPECT_EQ(Header->Name(), "HeaderControl");
    EXPECT_EQ(Header->Align(), alTop);
    EXPECT_EQ(Header->Width(), 300);
    EXPECT_EQ(Section(1)->GetLeft(), 100);
    EXPECT_EQ(PixelAt(Header, 99, 10), Dark);
    EXPECT_EQ(PixelAt(Header, 100, 10), Light);
    // The last section has a width of 100 and would end at 199, but it is drawn on to the right
    // edge of the header. So there is plain face at 199 and the dark edge stands at 299.
    EXPECT_EQ(PixelAt(Header, 199, 1), Face);
    EXPECT_EQ(PixelAt(Header, 299, 10), Dark);
    EXPECT_EQ(PixelAt(Header, 150, 21), Light);

    Header->SetSpacing(5);
    EXPECT_EQ(Section(1)->GetLeft(), 105);
    for (int X = 100; X <= 104; ++X)
        EXPECT_EQ(PixelAt(Header, X, 10), Face) << X;
    EXPECT_EQ(PixelAt(Header, 105, 10), Light);
    // With a spacing of 5 the section covers 105 to 204. Its first two pixels, 105 and 106, belong
    // to the sizing zone and give no section, and neither does a point near the bottom row. X =
    // 250 lies in the stretched part, beyond the section's own width, and gives none either.
    EXPECT_EQ(Header->GetMouseHeader(107, 10), Section(1));
    EXPECT_EQ(Header->GetMouseHeader(106, 10), nullptr);
    EXPECT_EQ(Header->GetMouseHeader(150, 1), nullptr);
    EXPECT_EQ(Header->GetMouseHeader(250, 10), nullptr);
}

TEST_F(CustomHeaderTest, WidthsStayWithinTheirBoundsWhateverTheValue) {
    struct Case {
        int Min, Max, Width;
        int WantMin, WantMax, WantWidth;
    };
    // The minimum is limited to 0 to 10000, the maximum to the range from the minimum to 10000,
    // and the width to the range between both. With 20, 10 and 100 the maximum of 10 is lifted to
    // 20, which then cuts the width to 20.
    const Case Cases[] = {
        {20, 10000, 5, 20, 10000, 20},
        {-3, 10000, 100, 0, 10000, 100},
        {0, 20000, 100, 0, 10000, 100},
        {20, 10, 100, 20, 20, 20},
        {INT_MIN, INT_MAX, INT_MAX, 0, 10000, 10000},
        {INT_MAX, INT_MIN, INT_MIN, 10000, 10000, 10000},
    };
    for (const Case& C : Cases) {
        auto* S = Header->GetSections().Add();
        S->SetMinWidth(C.Min);
        S->SetMaxWidth(C.Max);
        S->SetWidth(C.Width);
        EXPECT_EQ(S->MinWidth(), C.WantMin) << C.Min;
        EXPECT_EQ(S->MaxWidth(), C.WantMax) << C.Max;
        EXPECT_EQ(S->Width(), C.WantWidth) << C.Width;
    }
    Header->SetBevelWidth(0);
    EXPECT_EQ(Header->BevelWidth(), 1);
    Header->SetBevelWidth(25);
    EXPECT_EQ(Header->BevelWidth(), 20);
    // Adding this spacing to a position exceeds the range of int, so the positions must be
    // limited: a later section may not start left of an earlier one, and its right end must stay
    // beyond its left.
    Header->SetSpacing(INT_MAX);
    EXPECT_GE(Section(2)->GetLeft(), Section(1)->GetLeft());
    EXPECT_GT(Section(2)->GetRight(), Section(2)->GetLeft());
    // The picture itself is not looked at; asking for it makes the header draw with these extreme
    // positions.
    BackingImageOf(Header);
}

TEST_F(CustomHeaderTest, APressedSectionShowsSunkenAtOnceAndClicksOnReleaseOverIt) {
    PressMouse(Header, 150, 10);
    EXPECT_EQ(PixelAt(Header, 100, 10), Dark);
    // Leaving the section with the button held raises it again and coming back sinks it, so the
    // look follows the pointer until the release.
    MoveMouse(Header, 50, 10);
    EXPECT_EQ(PixelAt(Header, 100, 10), Light);
    MoveMouse(Header, 150, 10);
    EXPECT_EQ(PixelAt(Header, 100, 10), Dark);
    ReleaseMouse(Header, 150, 10);
    EXPECT_EQ(PixelAt(Header, 100, 10), Light);
    // Pressed over "Name" and released over "Size", which counts as a click on neither; the log
    // keeps its single entry from the first press.
    PressMouse(Header, 50, 10);
    ReleaseMouse(Header, 150, 10);
    EXPECT_EQ(Log, std::vector<std::string>{"click Size"});
}

TEST_F(CustomHeaderTest, ADoubleClickShowsThePressForAMomentThenClicks) {
    const auto Start = std::chrono::steady_clock::now();
    DoubleClickMouse(Header, 150, 10);
    // Just the lower bound is checked, since a busy machine may stretch the time by any amount.
    EXPECT_GE(std::chrono::steady_clock::now() - Start, std::chrono::milliseconds(20));
    EXPECT_EQ(Log, std::vector<std::string>{"click Size"});
    Section(1)->SetAllowClick(false);
    DoubleClickMouse(Header, 150, 10);
    EXPECT_EQ(Log.size(), 1u);
}

TEST_F(CustomHeaderTest, DraggingAnEdgeDrawsAnInvertedLineAndSetsTheClampedWidth) {
    Section(0)->SetMinWidth(40);
    // Kept for the end of the test, where the width is back at 100 and the drawing must match this
    // one.
    const TPixelImage Before = BackingImageOf(Header);
    // The press is one pixel right of the edge, yet the line appears on the edge itself at 100 and
    // tracking starts with the present width of 100.
    PressMouse(Header, 101, 0);
    EXPECT_EQ(PixelAt(Header, 100, 10), Light ^ 0xFFFFFF);
    MoveMouse(Header, 130, 5);
    // Moving on must first take the old line away, which brings the light edge at 100 back, and
    // then invert the face at 130.
    EXPECT_EQ(PixelAt(Header, 100, 10), Light);
    EXPECT_EQ(PixelAt(Header, 130, 10), 0xFFFFFF ^ Face);
    MoveMouse(Header, 10, 5);
    ReleaseMouse(Header, 10, 5);
    EXPECT_EQ(Section(0)->Width(), 40);
    EXPECT_EQ(Section(1)->GetLeft(), 40);
    // While dragging, the width reported is the pointer's distance from the section's left end, so
    // 10 is passed on although the minimum is 40. The limit applies on release: state 2 carries
    // 40, and the resize event follows it. States 0 and 1 are the start and the moves.
    EXPECT_EQ(Log, (std::vector<std::string>{"track 100 0", "track 130 1", "track 10 1",
                                             "track 40 2", "resize Name"}));
    EXPECT_EQ(PixelAt(Header, 40, 10), Light);

    Section(0)->SetWidth(100);
    const TPixelImage Reset = BackingImageOf(Header);
    // This press is one pixel left of the edge and takes hold of it too. The drag goes out to 180
    // and ends at 100, so the width does not change.
    PressMouse(Header, 99, 21);
    MoveMouse(Header, 180, 3);
    MoveMouse(Header, 100, 3);
    ReleaseMouse(Header, 100, 3);
    const TPixelImage After = BackingImageOf(Header);
    // An inverted line left behind at any position of the drag would show up as a differing pixel
    // here.
    for (int Y = 0; Y < After.Height(); ++Y)
        for (int X = 0; X < After.Width(); ++X)
            ASSERT_EQ(After.Pixel(X, Y).Color, Before.Pixel(X, Y).Color) << X << "," << Y;
    EXPECT_EQ(Reset.Size(), After.Size());
}

TEST_F(CustomHeaderTest, EdgeZonesNeverClickAndSetTheSizingPointer) {
    Section(0)->SetAllowSize(false);
    MoveMouse(Header, 100, 10);
    EXPECT_EQ(Header->Cursor(), 0);
    // The sizing zone of the last section lies at the end of its own width, 100 + 100, and not at
    // the right edge of the header, to which it is drawn.
    MoveMouse(Header, 199, 10);
    EXPECT_EQ(Header->Cursor(), crHSplit);
    MoveMouse(Header, 150, 10);
    EXPECT_EQ(Header->Cursor(), 0);
    // The edge of a section that may not be sized still takes the press: neither a click nor a
    // tracking step is logged.
    PressMouse(Header, 100, 10);
    ReleaseMouse(Header, 100, 10);
    EXPECT_EQ(Log, std::vector<std::string>{});
}

TEST_F(CustomHeaderTest, AnEmptyHeaderShowsOneRaisedFrameAndATextStaysInItsSection) {
    TCustomHeaderControl* Empty = AddHeader();
    Empty->GetSections();
    EXPECT_EQ(PixelAt(Empty, 0, 0), Light);
    EXPECT_EQ(PixelAt(Empty, 0, 21), Light);
    EXPECT_EQ(PixelAt(Empty, 150, 21), Light);
    EXPECT_EQ(PixelAt(Empty, 150, 0), Dark);
    EXPECT_EQ(PixelAt(Empty, 299, 10), Dark);
    EXPECT_EQ(PixelAt(Empty, 150, 10), Face);

    // Sixty letters are far wider than 100 pixels, and the neighbour has no text, so any ink found
    // right of 100 would have run over from the first section. Both loops leave out the frame
    // pixels.
    Section(0)->SetText(std::string(60, 'W'));
    Section(1)->SetText("");
    bool Inked = false;
    for (int X = 3; X < 99; ++X)
        Inked = Inked || PixelAt(Header, X, 10) != Face;
    EXPECT_TRUE(Inked);
    for (int X = 101; X < 298; ++X)
        ASSERT_EQ(PixelAt(Header, X, 10), Face) << X;
}

TEST_F(CustomHeaderTest, OwnerDrawnSectionsAreDrawnByTheEventWithTheirRectangle) {
    Header->SetBevelWidth(3);
    std::vector<TRect> Rects;
    Section(1)->SetStyle(hsOwnerDraw);
    Header->OnDrawSection = [&](TObject*, TCustomHeaderSection*, const TRect& R, bool Pressed) {
        EXPECT_FALSE(Pressed);
        Rects.push_back(R);
    };
    Header->Invalidate();
    BackingImageOf(Header);
    ASSERT_FALSE(Rects.empty());
    // The rectangle has inclusive corners and covers the whole section with its stretched part,
    // without taking off the bevel of 3. The last call is used because the event may run more than
    // once.
    EXPECT_EQ(Rects.back(), Rect(100, 0, 299, 21));
    EXPECT_EQ(PixelAt(Header, 1, 10), Light);
    EXPECT_EQ(PixelAt(Header, 98, 10), Dark);
    EXPECT_EQ(PixelAt(Header, 3, 10), Face);
}

TEST_F(CustomHeaderTest, StoredSectionsReplaceTheSectionsAndTheStoredBoundsClampTheWidth) {
    Section(1)->SetAlignment(taCenter);
    Section(1)->SetAllowClick(false);
    TResourceStream Stream;
    ASSERT_TRUE(Header->WriteSCUResource(Stream));
    ASSERT_EQ(Stream.Entries().size(), 1u);
    const TResourceEntry& Entry = Stream.Entries()[0];
    EXPECT_EQ(Entry.Name, "rnHeaders");
    // A count of 4 bytes comes first. A section then takes 23 bytes plus its text: 1 for the text
    // length, 16 for four integers, 2 for the flags and 4 for the alignment. With two texts of
    // four letters that makes 58.
    EXPECT_EQ(Entry.Data.size(), 4u + (23 + 4) * 2);

    TCustomHeaderControl* Other = AddHeader();
    // Three sections are there beforehand, so a count of 2 after reading shows that the stored
    // ones replace them and are not appended.
    for (int I = 0; I < 3; ++I)
        Other->GetSections().Add();
    Other->ReadSCUResource(Entry.Name, Entry.Data.data(), Entry.Data.size());
    ASSERT_EQ(Other->GetSections().Count(), 2);
    EXPECT_EQ(Other->GetSections().GetItem(1)->Text(), "Size");
    EXPECT_EQ(Other->GetSections().GetItem(1)->Alignment(), taCenter);
    EXPECT_FALSE(Other->GetSections().GetItem(1)->AllowClick());

    TResourceWriter Writer;
    Writer.WriteInt32(1);
    Writer.WriteShortString("Narrow");
    // These are style, width, minimum and maximum. The width of 50 comes ahead of its bounds in
    // the record and must still end up at the minimum of 80.
    for (std::int32_t V : {0, 50, 80, 200})
        Writer.WriteInt32(V);
    Writer.WriteByte(1);
    Writer.WriteByte(0);
    // An alignment of 7 matches no known value and is taken as taLeftJustify.
    Writer.WriteInt32(7);
    Other->ReadSCUResource("rnHeaders", Writer.Data().data(), Writer.Data().size());
    ASSERT_EQ(Other->GetSections().Count(), 1);
    EXPECT_EQ(Other->GetSections().GetItem(0)->Width(), 80);
    EXPECT_EQ(Other->GetSections().GetItem(0)->Alignment(), taLeftJustify);
    EXPECT_FALSE(Other->GetSections().GetItem(0)->AllowSize());

    TCustomHeaderControl* None = AddHeader();
    TResourceStream Nothing;
    // A header without sections reports success and adds no entry, both before and after its
    // section list has been asked for.
    EXPECT_TRUE(None->WriteSCUResource(Nothing));
    EXPECT_TRUE(Nothing.Entries().empty());
    None->GetSections();
    EXPECT_TRUE(None->WriteSCUResource(Nothing));
    EXPECT_TRUE(Nothing.Entries().empty());
}

TEST_F(CustomHeaderTest, AShortResourceKeepsItsWholeRecordsAndIsReportedWithFormAndLine) {
    TResourceStream Stream;
    ASSERT_TRUE(Header->WriteSCUResource(Stream));
    std::vector<std::uint8_t> Data = Stream.Entries()[0].Data;
    // Cutting the last byte breaks the second record in its alignment. Reading throws, but the
    // first record was complete and stays.
    Data.resize(Data.size() - 1);
    TCustomHeaderControl* Other = AddHeader();
    EXPECT_THROW(Other->ReadSCUResource("rnHeaders", Data.data(), Data.size()), Exception);
    ASSERT_EQ(Other->GetSections().Count(), 1);
    EXPECT_EQ(Other->GetSections().GetItem(0)->Text(), "Name");

    InitCustomHeaderControlUnit();
    auto* Stored = CreateComponent<TForm>(App.get());
    // The bytes announce three sections and then hold a text length of 1 with no text after it.
    // The resource stands on the fourth line of the form text, counting the signature line, and
    // that is the number the error must carry.
    const TFormData FormData = ReadFormData("SCU01\n"
                                            "object HeaderForm: TForm\n"
                                            "  object Columns: TCustomHeaderControl\n"
                                            "    resource rnHeaders = hex '0300000001'\n"
                                            "  end\n"
                                            "end\n",
                                            "HeaderForm.form");
    try {
        LoadFormObject(*Stored, FormData.Forms.at(0));
        ADD_FAILURE() << "a short resource was taken";
    } catch (const EFormDataError& E) {
        EXPECT_EQ(E.Line(), 4);
        EXPECT_NE(std::string(E.what()).find("HeaderForm"), std::string::npos) << E.what();
        EXPECT_NE(E.Cause().find("rnHeaders"), std::string::npos) << E.Cause();
    }
}

TEST_F(CustomHeaderTest, StoredFormDataGivesNoValueToTheSectionsProperty) {
    InitCustomHeaderControlUnit();
    auto* Stored = CreateComponent<TForm>(App.get());
    const TFormData FormData = ReadFormData("SCU01\n"
                                            "object HeaderForm: TForm\n"
                                            "  object Columns: TCustomHeaderControl\n"
                                            "    Sections = 3\n"
                                            "  end\n"
                                            "end\n",
                                            "HeaderForm.form");
    // Sections are stored as the resource rnHeaders, so a plain value for the property is refused
    // as a form data error.
    EXPECT_THROW(LoadFormObject(*Stored, FormData.Forms.at(0)), EFormDataError);
}

} // namespace
