// The font dialog: family and style names, the style and size lists, the controls and the
// font it builds, and its use counts.
#include "controls/CustomFontDialog.h"

#include "platform/core/TStringList.h"
#include "platform/gui/ModalHook.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TCheckBox.h"
#include "platform/gui/TComboBox.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TListBox.h"
#include "platform/gui/TScreen.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A font with the names given, as a desktop that names its faces freely would report it.
std::unique_ptr<TFont> NamedFont(const std::string& Family, const std::string& Face,
                                 TFontType Type = ftOutline, int Size = 10) {
    // Face is what the font's Name returns, while Family is kept apart from it, so a test can make
    // the two disagree.
    return std::make_unique<TFont>(Family, "", Size, Type, false, Face);
}

// The family and style shown in the lists are worked out from both names of a font. A style ending
// is taken off the family name, and what the face has beyond the family becomes the style, or
// Normal when nothing is left.
TEST(FontNamesTest, FamilyAndStyleFollowTheNamingRules) {
    struct Case {
        const char* Family;
        const char* Face;
        const char* ListedFamily;
        const char* ListedStyle;
    };
    // Endings match by letters and not by whole words, so Kobold splits into Ko and bold, in the
    // case it was written in. One ending is taken off: Bold Italic goes as a whole, but Foo Italic
    // Bold loses just Bold. Dashes and underscores turn into spaces, which is why Heavy - Bold has
    // three between its words. The family Roman gives way to the face's Tms Rmn in that exact
    // case; roman does not.
    const Case cases[] = {
        {"Roman", "Tms Rmn Bold", "Tms Rmn", "Bold"},
        {"roman", "Tms Rmn Bold", "roman", "Tms Rmn Bold"},
        {"Swiss", "Helv", "Helv", "Normal"},
        {"Roman", "Times Roman", "Roman", "Times Roman"},
        {"Helvetica", "Helvetica-Bold", "Helvetica", "Bold"},
        {"Times New Roman", "Times New Roman Bold Italic", "Times New Roman", "Bold Italic"},
        {"Courier", "Courier", "Courier", "Normal"},
        {"Kobold", "Kobold", "Ko", "bold"},
        {"Bold", "  Bold  ", "", "Bold"},
        {"Bold", "_-_", "", "Normal"},
        {"Bold", "Heavy - Bold", "", "Heavy   Bold"},
        {"Foo Bold Italic", "Foo Bold Italic", "Foo", "Bold Italic"},
        {"Foo Italic Bold", "Foo Italic Bold", "Foo Italic", "Bold"},
        {"Foo Normal", "Foo Normal", "Foo", "Normal"},
        {"Nimbus_Sans-Narrow", "Nimbus_Sans-Narrow-Bold", "Nimbus Sans Narrow", "Bold"},
        {"  Spaced  ", "Spaced Oblique", "Spaced", "Oblique"},
    };
    for (const Case& c : cases) {
        auto font = NamedFont(c.Family, c.Face);
        EXPECT_EQ(GetFontFamilyName(font.get()), c.ListedFamily) << c.Family << " / " << c.Face;
        EXPECT_EQ(GetFontStyleName(font.get()), c.ListedStyle) << c.Family << " / " << c.Face;
    }
}

TEST(FontNamesTest, TextHelpers) {
    // An empty ending matches any text, and letters are compared without regard to case.
    EXPECT_TRUE(StringAtEnd("", "abc"));
    EXPECT_TRUE(StringAtEnd("BOLD", "Kobold"));
    EXPECT_FALSE(StringAtEnd("Kobold!", "bold"));
    // These two bytes differ by the same 0x20 as an ASCII capital and its small letter, yet they
    // do not match: case is ignored for ASCII letters alone.
    EXPECT_FALSE(StringAtEnd("\xC4", "\xE4"));
    EXPECT_EQ(StringLeftWithout("Kobold", 4), "Ko");
    EXPECT_EQ(StringLeftWithout("Bold", 4), "");
    // Taking off more characters than the text has gives an empty text and no error.
    EXPECT_EQ(StringLeftWithout("Bold", 9), "");
    std::string s = "Sans\tItalic";
    // On a match the separator before the ending goes too, here a tab. Without a match the text
    // stays as it is.
    EXPECT_TRUE(RemoveIfMatchAtEnd(s, "italic"));
    EXPECT_EQ(s, "Sans");
    EXPECT_FALSE(RemoveIfMatchAtEnd(s, "Bold"));
    EXPECT_EQ(s, "Sans");
    // The numbers travel in the pointer values themselves, and nothing is read through them.
    EXPECT_EQ(LongintListCompare(reinterpret_cast<void*>(1), reinterpret_cast<void*>(2)), -1);
    EXPECT_EQ(LongintListCompare(reinterpret_cast<void*>(7), reinterpret_cast<void*>(7)), 0);
    // -1 is the largest unsigned 32-bit number.
    EXPECT_EQ(
        LongintListCompare(reinterpret_cast<void*>(std::intptr_t(-1)), reinterpret_cast<void*>(2)),
        1);
}

// Makes a screen with known test fonts, an application and the dialog. Some tests read the
// dialog's lists directly; others work it inside Run, which plays the user through the modal hook.
// The helpers find controls by their component names, so renaming a control in the dialog breaks
// them.
class FontDialogTest : public testing::Test {
protected:
    void SetUp() override {
        TheScreen = std::make_unique<TScreen>();
        App = std::make_unique<TApplication>();
        // The fonts go in before the dialog is made, since tests read its family list without
        // running it. The bitmap family has one font for each of its six sizes.
        for (int size : {8, 10, 12, 14, 18, 24})
            TheScreen->AddFont(NamedFont("QxTest Bitmap", "QxTest Bitmap", ftBitmap, size));
        TheScreen->AddFont(NamedFont("QxTest Outline", "QxTest Outline"));
        // One name with both a bitmap font of size 14 and an outline font, to see how the dialog
        // joins their sizes.
        TheScreen->AddFont(NamedFont("QxTest Mixed", "QxTest Mixed", ftBitmap, 14));
        TheScreen->AddFont(NamedFont("QxTest Mixed", "QxTest Mixed"));
        for (const char* face : {"QxTest A Bold", "QxTest A", "QxTest A Italic"})
            TheScreen->AddFont(NamedFont("QxTest A", face));
        // The small b matters: this style is listed as bold, which is not the Bold of the other
        // families.
        for (const char* face : {"QxTest B bold", "QxTest B"})
            TheScreen->AddFont(NamedFont("QxTest B", face));
        // A family with neither Bold nor Normal, so that a style change has to fall back on the
        // first one listed.
        for (const char* face : {"QxTest C Light", "QxTest C Heavy"})
            TheScreen->AddFont(NamedFont("QxTest C", face));
        // A second font of a family and style already listed: only the first is offered.
        TheScreen->AddFont(NamedFont("QxTest A", "QxTest A-Bold"));
        Dialog = CreateComponent<TCustomFontDialog>(nullptr);
    }
    void TearDown() override {
        SetModalHook(nullptr);
        // The dialog goes before the application and the screen, as it uses fonts of the screen. A
        // test may have deleted it and set the pointer to null, and then this does nothing.
        delete Dialog;
        App->ProcessMessages();
        App.reset();
        TheScreen.reset();
    }

    template <typename T> T* Control(const char* Name) {
        auto* control = dynamic_cast<T*>(Dialog->FindComponent(Name));
        // EXPECT is used since ASSERT needs a function that returns nothing; a control that is
        // missing is reported by its name.
        EXPECT_NE(control, nullptr) << Name;
        return control;
    }
    TListBox* Names() { return Control<TListBox>("NameList"); }
    TListBox* Styles() { return Control<TListBox>("StyleListBox"); }
    TComboBox* Sizes() { return Control<TComboBox>("SizeCombo"); }
    TCheckBox* Check(const char* Name) { return Control<TCheckBox>(Name); }

    // Runs Execute with Body working the shown dialog, then Answer as the user's button.
    bool Run(const std::function<void()>& Body, TCommand Answer = cmOK) {
        // The hook refers to Body and Answer by reference, so it is taken out again before Run
        // returns. With cmNull as Answer, a button clicked in Body decides the result.
        SetModalHook([&](TComponent*) {
            Body();
            return Answer;
        });
        const bool result = Dialog->Execute();
        SetModalHook(nullptr);
        return result;
    }

    void SelectFamily(const std::string& Family) {
        const int index = Names()->Items().IndexOf(Family);
        ASSERT_GE(index, 0) << Family;
        // Setting the index works like a click in the list: the dialog refills the styles and
        // sizes and builds a new font.
        Names()->SetItemIndex(index);
    }
    std::string SelectedStyle() {
        const int index = Styles()->ItemIndex();
        // Gives an empty text when no style is selected, as the index is then -1.
        return index < 0 ? "" : Styles()->Items().Strings(index);
    }
    std::vector<std::string> SizeTexts() {
        std::vector<std::string> texts;
        for (int i = 0; i < Sizes()->Items().Count(); ++i)
            texts.push_back(Sizes()->Items().Strings(i));
        return texts;
    }
    // The size box after selecting Family with Previous in the size box.
    void SizeAfter(const std::string& Family, const std::string& Previous) {
        // Another family is selected first, so that choosing Family is a real change even when it
        // was already selected. Previous goes in after that, since this first change may itself
        // alter the size box.
        SelectFamily(Family == "QxTest C" ? "QxTest A" : "QxTest C");
        Sizes()->SetText(Previous);
        SelectFamily(Family);
    }
    TFont* ListedFont(const std::string& Family, const std::string& Style) {
        // The lists are nested: the object of a family line is its list of styles, and the object
        // of a style line is the font. The dialog owns neither copy for the caller, so the result
        // is just looked at.
        const auto* styles = static_cast<const TStringList*>(
            Names()->Items().Objects(Names()->Items().IndexOf(Family)));
        return static_cast<TFont*>(styles->Objects(styles->IndexOf(Style)));
    }

    std::unique_ptr<TScreen> TheScreen;
    std::unique_ptr<TApplication> App;
    TCustomFontDialog* Dialog = nullptr;
};

TEST_F(FontDialogTest, ListsEachFamilyOnceWithItsStylesAndTheirFirstFonts) {
    TStrings& families = Names()->Items();
    EXPECT_GE(families.IndexOf("DejaVu Sans"), 0);
    EXPECT_GE(families.IndexOf("DejaVu Sans Mono"), 0);
    // A strict less-than between neighbours proves two things at once: the families are sorted and
    // no name appears twice.
    for (int i = 1; i < families.Count(); ++i)
        EXPECT_LT(families.Strings(i - 1), families.Strings(i));
    const auto* styles =
        static_cast<const TStringList*>(families.Objects(families.IndexOf("QxTest A")));
    // SetUp added four fonts for this family, but two of them are Bold, so three styles remain.
    ASSERT_EQ(styles->Count(), 3);
    EXPECT_EQ(styles->Strings(0), "Bold");
    // The font added first stands for the style, not the later QxTest A-Bold.
    EXPECT_EQ(static_cast<TFont*>(styles->Objects(0))->Name(), "QxTest A Bold");
    const auto* dejavu =
        static_cast<const TStringList*>(families.Objects(families.IndexOf("DejaVu Sans")));
    EXPECT_GE(dejavu->IndexOf("Bold Oblique"), 0);
    EXPECT_GE(dejavu->IndexOf("Normal"), 0);
}

TEST_F(FontDialogTest, BuildsItselfWithTheBuiltInTexts) {
    EXPECT_EQ(Dialog->Caption(), "Select a font");
    EXPECT_EQ(Control<TButton>("OKButton")->Caption(), "~OK");
    EXPECT_EQ(Control<TButton>("OKButton")->ModalResult(), cmOK);
    EXPECT_EQ(Control<TButton>("CancelButton")->Caption(), "Cancel");
    EXPECT_EQ(Check("UnderscoreCheck")->Caption(), "~UnderScore");
    EXPECT_EQ(Check("OutlineCheck")->Caption(), "~Outline");
    EXPECT_EQ(Check("StrikeOutCheck")->Caption(), "St~rikeout");
    EXPECT_EQ(Control<TLabel>("NameLabel")->FocusControl(), Names());
    EXPECT_EQ(Sizes()->Style(), csSimple);
    EXPECT_TRUE(Dialog->AllowSimulations());
    // No edit font has been set yet, so the dialog starts from the screen's default font.
    EXPECT_EQ(Dialog->EditFont(), TheScreen->SystemDefaultFont());
}

TEST_F(FontDialogTest, TheSampleIsAFifthOfTheHeightButAtLeast40) {
    TEdit* sample = Control<TEdit>("ExampleText");
    // The fifth is a whole-number division: 205 gives 41 and 204 gives 40. A height of 150 would
    // give 30 and is raised to 40.
    for (auto [height, expected] : {std::pair{205, 41}, {204, 40}, {150, 40}, {400, 80}}) {
        Dialog->SetClientHeight(height);
        EXPECT_EQ(sample->Height(), expected) << height;
        EXPECT_EQ(sample->Bottom(), 40);
        // The name list starts 5 pixels above the sample, which itself stands 40 above the lower
        // edge, and ends 25 below the upper edge. For a height of 205 that is a bottom of 86 and a
        // height of 94.
        EXPECT_EQ(Names()->Bottom(), expected + 45);
        EXPECT_EQ(Names()->Height(), height - expected - 45 - 25);
    }
}

TEST_F(FontDialogTest, StartsOnTheEditFontAndOKGivesTheBuiltFont) {
    TFont* start = TheScreen->GetFontFromPointSize("QxTest A Italic", 12);
    ASSERT_NE(start, nullptr);
    start->SetAttributes(faStrikeOut | faUnderScore);
    Dialog->SetEditFont(start);
    ASSERT_TRUE(Run([&] {
        EXPECT_EQ(Names()->Items().Strings(Names()->ItemIndex()), "QxTest A");
        EXPECT_EQ(SelectedStyle(), "Italic");
        EXPECT_EQ(Sizes()->Text(), "12");
        EXPECT_TRUE(Check("StrikeOutCheck")->Checked());
        EXPECT_TRUE(Check("UnderscoreCheck")->Checked());
        EXPECT_FALSE(Check("OutlineCheck")->Checked());
        EXPECT_EQ(Control<TLabel>("ActualFaceLabel")->Caption(), "QxTest A Italic");
        // The sample shows the very font object being edited, not one that looks the same.
        EXPECT_EQ(Control<TEdit>("ExampleText")->Font(), Dialog->EditFont());
        // QxTest B has no Italic, so its Normal face is expected. The size of 12 carries over,
        // outline is switched on and the click switches strikeout off, which leaves outline and
        // underscore.
        SelectFamily("QxTest B");
        Check("OutlineCheck")->SetChecked(true);
        ClickControl(Check("StrikeOutCheck"));
    }));
    TFont* chosen = Dialog->EditFont();
    EXPECT_EQ(chosen->Name(), "QxTest B");
    EXPECT_EQ(chosen->PointSize(), 12);
    EXPECT_EQ(chosen->Attributes(), faOutline | faUnderScore);
    // The dialog's window is gone once Execute has returned, while the chosen font is still there
    // to read.
    EXPECT_FALSE(Dialog->HandleAllocated());
}

TEST_F(FontDialogTest, OKAndCancelAnswerExecute) {
    EXPECT_TRUE(Run([] {}, cmOK));
    EXPECT_FALSE(Run([] {}, cmCancel));
    // The hook gives no answer of its own here, so the result has to come from the button that was
    // clicked.
    EXPECT_TRUE(Run([&] { ClickControl(Control<TButton>("OKButton")); }, cmNull));
    EXPECT_FALSE(Run([&] { ClickControl(Control<TButton>("CancelButton")); }, cmNull));
}

TEST_F(FontDialogTest, WithoutSimulationsBoldAndItalicAreOffAndDisabled) {
    TFont* bold = TheScreen->CreateCompatibleFont(TheScreen->GetFontFromPointSize("QxTest A", 10));
    bold->SetAttributes(faBold | faItalic);
    Dialog->SetEditFont(bold);
    Run([&] {
        EXPECT_TRUE(Check("BoldCheck")->Enabled());
        EXPECT_TRUE(Check("BoldCheck")->Checked());
        EXPECT_TRUE(Check("ItalicCheck")->Checked());
    });
    Dialog->SetAllowSimulations(false);
    // Set again so that the second run starts from the same bold italic font, whatever the first
    // run left in the dialog.
    Dialog->SetEditFont(bold);
    ASSERT_TRUE(Run([&] {
        for (const char* name : {"BoldCheck", "ItalicCheck"}) {
            EXPECT_FALSE(Check(name)->Enabled()) << name;
            EXPECT_FALSE(Check(name)->Checked()) << name;
        }
    }));
    // Pressing OK must also drop the attributes from the built font; clearing the two boxes alone
    // would not be enough.
    EXPECT_EQ(Dialog->EditFont()->Attributes(), 0u);
}

TEST_F(FontDialogTest, SetEditFontWithNilEditsTheSystemDefaultFont) {
    // Another font is set first, so that going back to the default is a change the test can see.
    Dialog->SetEditFont(TheScreen->GetFontFromPointSize("QxTest A", 10));
    Dialog->SetEditFont(nullptr);
    EXPECT_EQ(Dialog->EditFont(), TheScreen->SystemDefaultFont());
    Run([&] {
        const std::string family = GetFontFamilyName(TheScreen->SystemDefaultFont());
        EXPECT_EQ(Names()->Items().Strings(Names()->ItemIndex()), family);
    });
}

TEST_F(FontDialogTest, TheSelectedFamilyStandsFifthFromTheTop) {
    Run([&] {
        // The top line is the index less 4, but not below 0: 3 and 4 give 0, 10 gives 6 and 5
        // gives 1. Index 10 needs at least eleven families; SetUp adds six and the screen has to
        // supply the others.
        for (auto [index, top] : {std::pair{3, 0}, {4, 0}, {10, 6}, {5, 1}}) {
            const std::string family = Names()->Items().Strings(index);
            TFont* font = ListedFont(
                family,
                static_cast<const TStringList*>(Names()->Items().Objects(index))->Strings(0));
            // Setting the edit font while the dialog is shown moves the selection, which is what
            // scrolls the list.
            Dialog->SetEditFont(font);
            EXPECT_EQ(Names()->ItemIndex(), index);
            EXPECT_EQ(Names()->TopIndex(), top) << index;
        }
    });
}

TEST_F(FontDialogTest, AnUnlistedFamilyOpensOnTheFirstFamily) {
    auto stranger = NamedFont("No Such Family", "No Such Family Bold");
    Dialog->SetEditFont(stranger.get());
    ASSERT_TRUE(Run([&] {
        EXPECT_EQ(Names()->ItemIndex(), 0);
        EXPECT_GT(Styles()->Items().Count(), 0);
        EXPECT_GE(Styles()->ItemIndex(), 0);
    }));
    EXPECT_NE(Dialog->EditFont(), stranger.get());
    EXPECT_NE(TheScreen->GetFontFromPointSize(Dialog->EditFont()->Name(), 10), nullptr);
    // The stranger is destroyed at the end of this test, before TearDown deletes the dialog, so
    // the dialog is first turned to a font that lives on.
    Dialog->SetEditFont(nullptr);
}

// The style is looked up by its exact text, then Normal is tried, then the first style is taken.
// Bold is kept for DejaVu Sans; QxTest B has just bold and so gives Normal; QxTest C has neither
// and gives Heavy, which sorts before Light.
TEST_F(FontDialogTest, TheStyleIsKeptAcrossAFamilyChangeWhereTheNewFamilyHasIt) {
    Run([&] {
        SelectFamily("QxTest A");
        Styles()->SetItemIndex(Styles()->Items().IndexOf("Bold"));
        SelectFamily("DejaVu Sans");
        EXPECT_EQ(SelectedStyle(), "Bold");
        SelectFamily("QxTest B");
        EXPECT_EQ(SelectedStyle(), "Normal");
        SelectFamily("QxTest C");
        EXPECT_EQ(SelectedStyle(), "Heavy");
        EXPECT_EQ(Control<TLabel>("ActualFaceLabel")->Caption(), "QxTest C Heavy");
    });
}

TEST_F(FontDialogTest, ABitmapFaceOffersItsSizesAndTakesTheNearest) {
    Run([&] {
        // A size halfway between two goes to the smaller one: 9 is as near to 10 as to 8 and
        // becomes 8. Sizes beyond the list take its end, so 100 becomes 24, and text that is no
        // number becomes 8.
        for (auto [previous, chosen] : {std::pair{"9", "8"},
                                        {"11", "10"},
                                        {"13", "12"},
                                        {"100", "24"},
                                        {"abc", "8"},
                                        {"", "8"},
                                        {"14", "14"}}) {
            SizeAfter("QxTest Bitmap", previous);
            EXPECT_EQ(SizeTexts(), (std::vector<std::string>{"8", "10", "12", "14", "18", "24"}));
            EXPECT_EQ(Sizes()->Text(), chosen) << previous;
            ASSERT_GE(Sizes()->ItemIndex(), 0) << previous;
            EXPECT_EQ(Sizes()->Items().Strings(Sizes()->ItemIndex()), chosen) << previous;
        }
        EXPECT_EQ(Dialog->EditFont()->PointSize(), 14);
    });
}

TEST_F(FontDialogTest, AnOutlineFaceOffersTheStandardSizesAndKeepsThePreviousOne) {
    const std::vector<std::string> standard{"4",  "5",  "6",  "8",  "10", "12",
                                            "15", "18", "24", "36", "48", "72"};
    Run([&] {
        // An outline font can have sizes outside the list, so 11 stays in the box with no line
        // selected. The text is read as a number and written back, which turns 010 into 10; xyz
        // gives 8.
        for (auto [previous, text, listed] : {std::tuple{"11", "11", false},
                                              {"12", "12", true},
                                              {"010", "10", true},
                                              {"xyz", "8", true}}) {
            SizeAfter("QxTest Outline", previous);
            EXPECT_EQ(SizeTexts(), standard);
            EXPECT_EQ(Sizes()->Text(), text) << previous;
            EXPECT_EQ(Sizes()->ItemIndex() >= 0, listed) << previous;
        }
        SizeAfter("QxTest Mixed", "13");
        std::vector<std::string> mixed = standard;
        // The bitmap size 14 is merged in its place, between 12 and 15. Since the family also has
        // an outline font, 13 is kept and not moved to 12 or 14.
        mixed.insert(mixed.begin() + 6, "14");
        EXPECT_EQ(SizeTexts(), mixed);
        EXPECT_EQ(Sizes()->Text(), "13");
        EXPECT_EQ(Sizes()->ItemIndex(), -1);
    });
}

TEST_F(FontDialogTest, ASizeFromTheListRebuildsTheFontOnce) {
    Run([&] {
        SelectFamily("QxTest Outline");
        int rebuilt = 0;
        // The counter is hooked up after the family is selected, so the font built for that change
        // is not counted.
        Control<TEdit>("ExampleText")->OnFontChange = [&](TObject*) { ++rebuilt; };
        // Choosing a line changes both the selection and the text of the box; the two together
        // must build one font, not two.
        Sizes()->SetItemIndex(Sizes()->Items().IndexOf("36"));
        EXPECT_EQ(rebuilt, 1);
        EXPECT_EQ(Sizes()->Text(), "36");
        EXPECT_EQ(Dialog->EditFont()->PointSize(), 36);
        Sizes()->SetText("20");
        EXPECT_EQ(rebuilt, 2);
        EXPECT_EQ(Dialog->EditFont()->PointSize(), 20);
    });
}

TEST_F(FontDialogTest, UseCountsStayBalanced) {
    TFont* start = TheScreen->GetFontFromPointSize("QxTest A", 10);
    const int before = start->UseCount();
    // The dialog is using the default font at this point, so one use is taken off to get the count
    // without it.
    const int defaultBefore = TheScreen->SystemDefaultFont()->UseCount() - 1;
    Dialog->SetEditFont(start);
    EXPECT_EQ(start->UseCount(), before + 1);
    EXPECT_EQ(TheScreen->SystemDefaultFont()->UseCount(), defaultBefore);
    Run([&] {
        SelectFamily("QxTest B");
        SelectFamily("QxTest C");
    });
    // The first family change built another font, and the dialog and the sample both had to give
    // up their use of this one.
    EXPECT_EQ(start->UseCount(), before);
    TFont* chosen = Dialog->EditFont();
    // The dialog and its sample use it.
    EXPECT_EQ(chosen->UseCount(), 2);
    delete Dialog;
    Dialog = nullptr;
    // The font can still be read here with no uses left, so it does not go with the dialog; the
    // null pointer above keeps TearDown from deleting the dialog twice.
    EXPECT_EQ(chosen->UseCount(), 0);
}

} // namespace
