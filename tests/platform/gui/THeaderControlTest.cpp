// Header controls: section geometry and limits, clicking, sizing by dragging, stored sections.
#include "platform/gui/THeaderControl.h"

#include "platform/core/TResourceStream.h"
#include "platform/gui/ResourceBytes.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"

#include <QTest>
#include <chrono>
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Exercises a header control through its section objects, through simulated mouse input on its
// widget and through its stored form. SetUp adds three sections, each 100 wide by default, and
// logs clicks, tracking steps and resizes as text, so that a test compares the whole sequence at
// once. Mouse positions count upwards from the lower edge and are converted for Qt. The storage
// tests write sections to a resource stream or build records by hand, then read them into a second
// header.
class HeaderControlTest : public testing::Test {
protected:
    void SetUp() override {
        App = std::make_unique<TApplication>();
        Form = CreateComponent<TForm>(App.get());
        Form->SetClientWidth(300);
        Form->SetClientHeight(100);
        Header = CreateComponent<THeaderControl>(Form);
        Header->SetParent(Form);
        Header->SetHeight(22);
        for (const char* Text : {"Name", "Size", "Date"}) {
            THeaderSection* S = Header->Sections().Add();
            S->SetText(Text);
        }
        Header->OnSectionClick = [this](TObject*, THeaderSection* S) {
            Log.push_back("click " + S->Text());
        };
        Header->OnSectionResize = [this](TObject*, THeaderSection* S) {
            Log.push_back("resize " + S->Text());
        };
        Header->OnSectionTrack = [this](TObject*, THeaderSection*, int Width,
                                        TSectionTrackState State) {
            Log.push_back("track " + std::to_string(Width) + " " + std::to_string(State));
        };
        Form->Show();
    }

    // Qt point of a PM position in the header.
    QPoint At(int X, int Y) const { return QPoint(X, Header->Height() - 1 - Y); }

    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    THeaderControl* Header = nullptr;
    std::vector<std::string> Log;
};

TEST_F(HeaderControlTest, SectionsFollowEachOtherWithOnePixelAndTheSpacing) {
    EXPECT_EQ(Header->Name(), "HeaderControl");
    EXPECT_EQ(Header->Align(), alTop);
    EXPECT_EQ(Header->Spacing(), 1);
    // Each section starts one pixel plus the spacing after the right edge of the one before: 0 +
    // 100 + 1 + 1 = 102.
    EXPECT_EQ(Header->Sections().Items(1)->Left(), 102);
    EXPECT_EQ(Header->Sections().Items(1)->Right(), 202);
    Header->SetSpacing(-4);
    // A negative spacing counts as 0, so the third section starts at 2 * (100 + 1) = 202.
    EXPECT_EQ(Header->Sections().Items(2)->Left(), 202);
    EXPECT_EQ(Header->GetMouseHeader(150, 10), Header->Sections().Items(1));
    // With spacing 0 the second section starts at 101, yet its left edge does not count as a hit;
    // neither does the lowest pixel row, tested next.
    EXPECT_EQ(Header->GetMouseHeader(101, 10), nullptr);
    EXPECT_EQ(Header->GetMouseHeader(50, 0), nullptr);
}

TEST_F(HeaderControlTest, WidthStaysWithinItsLimits) {
    THeaderSection* S = Header->Sections().Items(0);
    S->SetMinWidth(20);
    S->SetWidth(5);
    EXPECT_EQ(S->Width(), 20);
    S->SetMinWidth(-3);
    EXPECT_EQ(S->MinWidth(), 0);
    S->SetMaxWidth(20000);
    EXPECT_EQ(S->MaxWidth(), 10000);
    S->SetMinWidth(30);
    S->SetMaxWidth(10);
    // A maximum below the minimum is raised to it, so 10 becomes 30 and the two limits never
    // cross.
    EXPECT_EQ(S->MaxWidth(), 30);
    EXPECT_EQ(Header->BevelWidth(), 1);
    Header->SetBevelWidth(25);
    EXPECT_EQ(Header->BevelWidth(), 20);
}

TEST_F(HeaderControlTest, PressAndReleaseOnASectionClicksIt) {
    QWidget* W = Header->Widget();
    QTest::mousePress(W, Qt::LeftButton, {}, At(150, 10));
    // Leaving the pressed section and coming back keeps the click alive. The second press below is
    // released over another section and gives none, so the log holds one entry.
    QTest::mouseMove(W, At(250, 10));
    QTest::mouseMove(W, At(150, 10));
    QTest::mouseRelease(W, Qt::LeftButton, {}, At(150, 10));
    QTest::mousePress(W, Qt::LeftButton, {}, At(50, 10));
    QTest::mouseRelease(W, Qt::LeftButton, {}, At(150, 10));
    EXPECT_EQ(Log, std::vector<std::string>{"click Size"});
}

TEST_F(HeaderControlTest, DraggingARightEdgeResizesTheSection) {
    QWidget* W = Header->Widget();
    Header->Sections().Items(0)->SetMinWidth(40);
    // At 101 the pointer is just past the first section's right edge, which starts sizing instead
    // of a click. The press reports the current width of 100, not the pointer's position.
    QTest::mousePress(W, Qt::LeftButton, {}, At(101, 0));
    QTest::mouseMove(W, At(130, 5));
    QTest::mouseMove(W, At(10, 5));
    QTest::mouseRelease(W, Qt::LeftButton, {}, At(10, 5));
    EXPECT_EQ(Header->Sections().Items(0)->Width(), 40);
    // While dragging, the raw width is reported, even 10, which is below the minimum. The limit of
    // 40 applies at the release, and OnSectionResize follows once, after the last tracking call.
    EXPECT_EQ(Log, (std::vector<std::string>{"track 100 0", "track 130 1", "track 10 1",
                                             "track 40 2", "resize Name"}));
}

TEST_F(HeaderControlTest, StoredSectionsRoundTrip) {
    Header->Sections().Items(2)->SetAlignment(taCenter);
    Header->Sections().Items(2)->SetAllowClick(false);
    TResourceStream Stream;
    ASSERT_TRUE(Header->WriteSCUResource(Stream));
    ASSERT_EQ(Stream.Entries().size(), 1u);
    const TResourceEntry& Entry = Stream.Entries()[0];
    EXPECT_EQ(Entry.Name, "rnHeaders");
    // Four bytes hold the count. Each record has 23 fixed bytes, the text's length byte among
    // them, plus the 4 letters of its text: 4 + 3 * 27 = 85.
    EXPECT_EQ(Entry.Data.size(), 4u + 3 * (23 + 4));

    auto* Other = CreateComponent<THeaderControl>(Form);
    Other->ReadSCUResource(Entry.Name, Entry.Data.data(), Entry.Data.size());
    ASSERT_EQ(Other->Sections().Count(), 3);
    EXPECT_EQ(Other->Sections().Items(2)->Text(), "Date");
    EXPECT_EQ(Other->Sections().Items(2)->Alignment(), taCenter);
    EXPECT_FALSE(Other->Sections().Items(2)->AllowClick());

    auto* Empty = CreateComponent<THeaderControl>(Form);
    TResourceStream None;
    // A header without sections succeeds but writes no entry at all, not even a count of zero.
    EXPECT_TRUE(Empty->WriteSCUResource(None));
    EXPECT_TRUE(None.Entries().empty());
}

TEST_F(HeaderControlTest, AShortResourceGivesItsWholeRecordsAndIsReported) {
    TResourceStream Stream;
    ASSERT_TRUE(Header->WriteSCUResource(Stream));
    std::vector<std::uint8_t> Data = Stream.Entries()[0].Data;
    // Leaves 82 of 85 bytes: two whole records end at 4 + 2 * 27 = 58, and the third has just 24
    // of its 27. The whole ones are kept although the reading throws.
    Data.resize(Data.size() - 3);
    auto* Other = CreateComponent<THeaderControl>(Form);
    EXPECT_THROW(Other->ReadSCUResource("rnHeaders", Data.data(), Data.size()), Exception);
    ASSERT_EQ(Other->Sections().Count(), 2);
    EXPECT_EQ(Other->Sections().Items(1)->Text(), "Size");
    auto* None = CreateComponent<THeaderControl>(Form);
    // Two bytes are too few even for the count, so no section is made.
    EXPECT_THROW(None->ReadSCUResource("rnHeaders", Data.data(), 2), Exception);
    EXPECT_EQ(None->Sections().Count(), 0);
}

// Counts the repaints of single sections it is asked for.
class TCountingHeader : public THeaderControl {
public:
    using THeaderControl::THeaderControl;
    void UpdateHeader(TBaseHeaderSection* Section) override {
        ++Updates;
        THeaderControl::UpdateHeader(Section);
    }
    int Updates = 0;
};

// Stored records of Count sections with hostile values: no text or 255 characters, widths and
// bounds at both ends of the 32-bit range, styles and alignments no enumeration has.
std::vector<std::uint8_t> HostileRecords(int Count) {
    TResourceWriter Writer;
    Writer.WriteInt32(Count);
    for (int I = 0; I < Count; ++I) {
        Writer.WriteShortString(I % 2 == 0 ? std::string() : std::string(255, 'W'));
        // The different divisors mix the extremes, and the pattern repeats only after 60 records.
        // Record 0 gets INT_MIN, INT_MAX, -5 and INT_MIN.
        for (std::int32_t V : {I % 3 == 0 ? INT_MIN : INT_MAX, I % 5 == 0 ? INT_MAX : INT_MIN,
                               I % 2 == 0 ? -5 : INT_MAX, I % 4 == 0 ? INT_MIN : INT_MAX})
            Writer.WriteInt32(V);
        Writer.WriteByte(255);
        Writer.WriteByte(1);
        Writer.WriteInt32(INT_MIN);
    }
    return Writer.Data();
}

TEST_F(HeaderControlTest, ReadingManyStoredSectionsRepaintsOnceNotPerValue) {
    constexpr int Count = 10000;
    const std::vector<std::uint8_t> Data = HostileRecords(Count);
    auto* Other = CreateComponent<TCountingHeader>(Form);
    Other->SetParent(Form);
    Other->ReadSCUResource("rnHeaders", Data.data(), Data.size());
    // Reading must hold back the repaints of single sections, or each stored value would ask for
    // its own and make large headers slow.
    EXPECT_EQ(Other->Updates, 0);
    ASSERT_EQ(Other->Sections().Count(), Count);
    for (int I : {0, 1, Count - 1}) {
        const THeaderSection* S = Other->Sections().Items(I);
        EXPECT_EQ(S->Text(), I % 2 == 0 ? "" : std::string(255, 'W'));
        // The limits hold whatever was stored, and a style or alignment outside its enumeration
        // falls back to the default.
        EXPECT_GE(S->Width(), S->MinWidth());
        EXPECT_LE(S->Width(), S->MaxWidth());
        EXPECT_LE(S->MaxWidth(), 10000);
        EXPECT_GE(S->MinWidth(), 0);
        EXPECT_EQ(S->Style(), hsText);
        EXPECT_EQ(S->Alignment(), taLeftJustify);
    }
    // A section near the end has the widths of thousands before it in its position, so hit testing
    // is checked far from the start.
    THeaderSection* Late = Other->Sections().Items(Count - 5);
    ASSERT_EQ(Late->Width(), 10000);
    EXPECT_EQ(Other->GetMouseHeader(Late->Left() + 2, 5), Late);
    EXPECT_EQ(Other->GetMouseHeader(-1, 5), nullptr);

    // A damaged resource ends the bracket too: later changes repaint again.
    const std::vector<std::uint8_t> Short(Data.begin(), Data.begin() + 40);
    EXPECT_THROW(Other->ReadSCUResource("rnHeaders", Short.data(), Short.size()), Exception);
    EXPECT_EQ(Other->Sections().Count(), Count + 1);
    Other->Sections().Items(0)->SetText("Seen");
    EXPECT_EQ(Other->Updates, 1);
}

TEST_F(HeaderControlTest, ADoubleClickShowsTheSectionPressedForAMomentThenClicks) {
    QWidget* W = Header->Widget();
    const auto Start = std::chrono::steady_clock::now();
    QTest::mouseDClick(W, Qt::LeftButton, {}, At(250, 10));
    const auto Elapsed = std::chrono::steady_clock::now() - Start;
    // The pause happens inside the event handling, so it shows in the time the call takes. Only a
    // lower bound is checked, which a slow machine cannot fail.
    EXPECT_GE(Elapsed, std::chrono::milliseconds(20));
    EXPECT_EQ(Log, std::vector<std::string>{"click Date"});
}

} // namespace
