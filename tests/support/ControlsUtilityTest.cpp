// Tests of form placement, dialog scaling, the default font and the link cursor.
#include "support/ControlsUtility.h"

#include "controls/MultiColumnListBox.h"

#include "GuiTestSupport.h"
#include "SupportTestSupport.h"

#include "platform/gui/TBitmap.h"
#include "platform/gui/TButton.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TScreen.h"
#include "platform/gui/TTabbedNotebook.h"
#include "platform/os/TAsciiIniFile.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

TEST(DialogScaling, AdjustFactorTempersFactorsAboveOne) {
    struct TCase {
        double F;
        double Expected;
    };
    const std::vector<TCase> cases = {
        {0.8, 0.8}, {1.0, 1.0}, {1.1, 1.0}, {1.19, 1.0}, {1.2, 1.0}, {1.5, 1.3}, {2.0, 1.8},
    };
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(AdjustFactor(c.F), c.Expected) << c.F;
}

TEST(DialogScaling, FactorsOfTheFontsM) {
    double x = 0;
    double y = 0;
    ScaleFactors(13, 19, 11, 16, x, y);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 1.0);
    ScaleFactors(14, 20, 11, 16, x, y);
    EXPECT_DOUBLE_EQ(x, 14.0 / 11.0 - 0.2);
    EXPECT_DOUBLE_EQ(y, 1.05);
    ScaleFactors(9, 12, 11, 16, x, y);
    EXPECT_DOUBLE_EQ(x, 9.0 / 11.0);
    EXPECT_DOUBLE_EQ(y, 0.75);
}

class Utility : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        InitControlsUtility();
        Form = MakeForm("PlacedForm");
    }
    void TearDown() override {
        FinalizeControlsUtility();
        TGuiTest::TearDown();
    }

    TForm* MakeForm(const std::string& Name) {
        TForm* form = CreateComponent<TForm>(App.get());
        form->SetName(Name);
        form->SetBounds(100, 200, 300, 250);
        return form;
    }

    static TRect Bounds(const TControl* Form) {
        return Rect(Form->Left(), Form->Bottom(), Form->Width(), Form->Height());
    }

    static TRect RestoreRect(TForm* Form) {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        bool maximised = false;
        SmartGetWindowPos(Form, x, y, w, h, maximised);
        EXPECT_EQ(maximised, Form->WindowState() == wsMaximized);
        return Rect(x, y, w, h);
    }

    TForm* Form = nullptr;
};

TEST_F(Utility, ScaleControlGrowsAndMovesTheChildrenButNotTheForm) {
    Form->SetClientWidth(200);
    Form->SetClientHeight(100);
    auto* button = CreateComponent<TButton>(Form);
    button->SetParent(Form);
    button->SetBounds(10, 10, 80, 30);
    auto* label = CreateComponent<TLabel>(Form);
    label->SetParent(Form);
    label->SetBounds(5, 50, 40, 20);
    label->SetAutoSize(true);
    const int labelWidth = label->Width();
    const int labelHeight = label->Height();
    const int left = Form->Left();

    ScaleControl(Form, false, 1.5, 1.25);
    EXPECT_EQ(Form->ClientWidth(), 300);
    EXPECT_EQ(Form->ClientHeight(), 125);
    EXPECT_EQ(Form->Left(), left);
    EXPECT_EQ(Bounds(button), Rect(15, 13, 120, 38));
    EXPECT_EQ(label->Left(), 8);
    EXPECT_EQ(label->Bottom(), 63);
    EXPECT_EQ(label->Width(), labelWidth);
    EXPECT_EQ(label->Height(), labelHeight);
}

TEST_F(Utility, NotebookPagesAreNotScaledButWhatTheyHoldIs) {
    Form->SetClientWidth(300);
    Form->SetClientHeight(200);
    auto* book = CreateComponent<TTabbedNotebook>(Form);
    book->SetParent(Form);
    book->SetBounds(10, 10, 200, 100);
    book->SetPages({"A", "B"});
    auto* button = CreateComponent<TButton>(Form);
    button->SetParent(book->Page(1));
    button->SetBounds(5, 5, 40, 20);
    const int tabHeight = book->TabHeight();

    ScaleControl(Form, false, 2.0, 1.5);
    EXPECT_EQ(Bounds(book), Rect(20, 15, 400, 150));
    EXPECT_EQ(book->TabHeight(), static_cast<int>(std::lround(tabHeight * 1.5)));
    EXPECT_EQ(Bounds(button), Rect(10, 8, 80, 30));
}

TEST_F(Utility, MultiColumnListBoxHeaderGrowsWithTheHeight) {
    InitMultiColumnListBoxUnit();
    auto* list = CreateComponent<TMultiColumnListBox>(Form);
    list->SetParent(Form);
    list->SetBounds(10, 10, 100, 50);
    list->SetHeaderHeight(20);
    ScaleControl(list, true, 1.0, 1.5);
    EXPECT_EQ(list->HeaderHeight(), 30);
    EXPECT_EQ(list->Header()->Height(), 30);
    EXPECT_EQ(Bounds(list), Rect(10, 15, 100, 75));
    EXPECT_EQ(list->ListBox()->Height(), 75 - 30 + 2);
}

TEST_F(Utility, ASecondShowDoesNotScaleAgain) {
    TBitmap measure(1, 1);
    measure.Canvas().SetFont(TheScreen->SystemDefaultFont());
    const TSize m = measure.Canvas().TextExtent("M");
    ASSERT_GE(m.cx, 7);
    Form->SetClientWidth(200);
    Form->SetClientHeight(100);
    Form->OnSetupShow = [](TObject* Sender) { ScaleForm(static_cast<TForm*>(Sender), 5, 7); };
    Form->SetFont(TheScreen->SystemDefaultFont());
    const double expectedX = AdjustFactor(m.cx / 5.0);

    Form->Show();
    const int scaledWidth = Form->ClientWidth();
    EXPECT_GT(scaledWidth, 200);
    EXPECT_EQ(scaledWidth, static_cast<int>(std::lround(200 * expectedX)));
    Form->Hide();
    Form->DestroyHandle();
    Form->Show();
    EXPECT_EQ(Form->ClientWidth(), scaledWidth);
    EXPECT_EQ(ScaledForms(), std::vector<TForm*>{Form});
}

TEST_F(Utility, AFreedFormLeavesTheScaledList) {
    ScaleForm(Form, 11, 16);
    ASSERT_EQ(ScaledForms().size(), 1u);
    delete Form;
    Form = nullptr;
    EXPECT_TRUE(ScaledForms().empty());
}

TEST_F(Utility, MissingSectionLeavesTheFormAlone) {
    TTempDir dir;
    TAsciiIniFile ini(dir / "qx.ini");
    ini.WriteInteger("OtherForm", "X", 5);
    Form->Show();
    const TRect before = Bounds(Form);
    LoadFormSizePosition(Form, &ini);
    EXPECT_EQ(Bounds(Form), before);
    EXPECT_EQ(Form->WindowState(), wsNormal);
}

TEST_F(Utility, SavesThePlacementUnderTheFormsName) {
    TTempDir dir;
    TAsciiIniFile ini(dir / "qx.ini");
    Form->Show();
    Form->SetBounds(40, 60, 320, 240);
    SaveFormSizePosition(Form, &ini);
    EXPECT_EQ(ini.ReadInteger("PlacedForm", "X", 0), 40);
    EXPECT_EQ(ini.ReadInteger("PlacedForm", "Y", 0), 60);
    EXPECT_EQ(ini.ReadInteger("PlacedForm", "Width", 0), 320);
    EXPECT_EQ(ini.ReadInteger("PlacedForm", "Height", 0), 240);
    EXPECT_EQ(ini.ReadString("PlacedForm", "Maximised", ""), "False");
}

TEST_F(Utility, MaximisedFormComesBackMaximisedWithItsRestoreRectangle) {
    TTempDir dir;
    TAsciiIniFile ini(dir / "qx.ini");
    Form->Show();
    Form->SetBounds(24, 60, 320, 240);
    Form->SetWindowState(wsMaximized);
    App->ProcessMessages();
    SaveFormSizePosition(Form, &ini);
    EXPECT_EQ(ini.ReadInteger("PlacedForm", "X", 0), 24);
    EXPECT_EQ(ini.ReadInteger("PlacedForm", "Width", 0), 320);
    EXPECT_EQ(ini.ReadString("PlacedForm", "Maximised", ""), "True");

    TForm* next = MakeForm("PlacedForm");
    LoadFormSizePosition(next, &ini);
    next->Show();
    App->ProcessMessages();
    EXPECT_EQ(next->WindowState(), wsMaximized);
    EXPECT_EQ(RestoreRect(next), Rect(24, 60, 320, 240));
    next->SetWindowState(wsNormal);
    App->ProcessMessages();
    EXPECT_EQ(Bounds(next), Rect(24, 60, 320, 240));
}

TEST_F(Utility, RestoreEdgeLeftOfTheScreenSurvivesTheMaximisedRoundTrip) {
    TTempDir dir;
    TAsciiIniFile ini(dir / "qx.ini");
    Form->Show();
    Form->SetWindowState(wsMaximized);
    App->ProcessMessages();
    Form->SetRestoreBounds(65532, 60, 320, 240);
    SaveFormSizePosition(Form, &ini);
    EXPECT_EQ(ini.ReadInteger("PlacedForm", "X", 0), -4);

    TForm* next = MakeForm("PlacedForm");
    LoadFormSizePosition(next, &ini);
    next->Show();
    App->ProcessMessages();
    EXPECT_EQ(next->WindowState(), wsMaximized);
    EXPECT_EQ(RestoreRect(next), Rect(-4, 60, 320, 240));
}

TEST_F(Utility, LoadingIntoAMaximisedWindowSetsItsRestoreRectangle) {
    TTempDir dir;
    TAsciiIniFile ini(dir / "qx.ini");
    ini.WriteInteger("PlacedForm", "X", 30);
    ini.WriteInteger("PlacedForm", "Y", 40);
    ini.WriteInteger("PlacedForm", "Width", 350);
    ini.WriteInteger("PlacedForm", "Height", 260);
    ini.WriteBool("PlacedForm", "Maximised", false);
    Form->Show();
    Form->SetWindowState(wsMaximized);
    App->ProcessMessages();
    LoadFormSizePosition(Form, &ini);
    EXPECT_EQ(Form->WindowState(), wsMaximized);
    EXPECT_EQ(RestoreRect(Form), Rect(30, 40, 350, 260));
}

TEST_F(Utility, StoredRestoreWordsOfEitherSignAreAccepted) {
    EXPECT_EQ(RestoreWord(65532), -4);
    EXPECT_EQ(RestoreWord(-4), -4);
    EXPECT_EQ(RestoreWord(1024), 1024);
    TTempDir dir;
    TAsciiIniFile ini(dir / "qx.ini");
    ini.WriteInteger("PlacedForm", "X", 65532);
    ini.WriteInteger("PlacedForm", "Y", -4);
    ini.WriteString("PlacedForm", "Width", "wide");
    ini.WriteString("PlacedForm", "Maximised", "yes");
    LoadFormSizePosition(Form, &ini);
    EXPECT_EQ(Bounds(Form), Rect(-4, -4, 300, 250));
    EXPECT_EQ(Form->WindowState(), wsNormal);
}

struct OnScreenCase {
    const char* What;
    TRect Frame; // left, bottom, width, height
    TRect Kept;
};

TEST(WindowPlacement, KeepOnScreenMovesOnlyFramesWithACornerOffTheScreen) {
    const std::vector<TRect> screen{Rect(0, 0, 1279, 1023)};
    const OnScreenCase cases[] = {
        {"on the screen", Rect(100, 200, 300, 250), Rect(100, 200, 300, 250)},
        {"border off the edges", Rect(-4, -4, 1288, 1032), Rect(-4, -4, 1288, 1032)},
        {"far off", Rect(30000, -30000, 600, 400), Rect(680, 0, 600, 400)},
        {"title bar above the top", Rect(100, 900, 300, 250), Rect(100, 774, 300, 250)},
        {"left of the screen", Rect(-500, 100, 300, 200), Rect(0, 100, 300, 200)},
        {"larger than the screen", Rect(-50, -50, 4000, 3000), Rect(0, 0, 1280, 1024)},
        {"far off and larger", Rect(-30000, 30000, 2000, 100), Rect(0, 924, 1280, 100)},
    };
    for (const OnScreenCase& c : cases) {
        TRect frame = c.Frame;
        KeepOnScreen(frame.Left, frame.Bottom, frame.Right, frame.Top, screen);
        EXPECT_EQ(frame, c.Kept) << c.What;
    }
}

TEST(WindowPlacement, KeepOnScreenUsesTheMonitorTheFrameIsMostOn) {
    const std::vector<TRect> monitors{Rect(0, 0, 1279, 1023), Rect(1280, 200, 2559, 1223)};
    const OnScreenCase cases[] = {
        {"across both", Rect(1000, 300, 600, 400), Rect(1000, 300, 600, 400)},
        {"off the second's right", Rect(2500, 300, 300, 200), Rect(2260, 300, 300, 200)},
        {"below the second", Rect(1500, 0, 300, 300), Rect(1500, 200, 300, 300)},
        {"on neither", Rect(-5000, 5000, 300, 200), Rect(0, 824, 300, 200)},
    };
    for (const OnScreenCase& c : cases) {
        TRect frame = c.Frame;
        KeepOnScreen(frame.Left, frame.Bottom, frame.Right, frame.Top, monitors);
        EXPECT_EQ(frame, c.Kept) << c.What;
    }
    TRect frame = Rect(30000, -30000, 600, 400);
    KeepOnScreen(frame.Left, frame.Bottom, frame.Right, frame.Top, {});
    EXPECT_EQ(frame, Rect(30000, -30000, 600, 400)) << "no screen known";
}

TEST_F(Utility, PlacementFarOffTheScreenComesBackOnItAndIsSavedSo) {
    const TRect area = Screen->WorkAreas().front();
    TTempDir dir;
    TAsciiIniFile ini(dir / "qx.ini");
    ini.WriteInteger("PlacedForm", "X", 30000);
    ini.WriteInteger("PlacedForm", "Y", -30000);
    ini.WriteInteger("PlacedForm", "Width", 300);
    ini.WriteInteger("PlacedForm", "Height", 250);
    LoadFormSizePosition(Form, &ini);
    Form->Show();
    EXPECT_EQ(Bounds(Form), Rect(area.Right + 1 - 300, area.Bottom, 300, 250));
    SaveFormSizePosition(Form, &ini);
    EXPECT_EQ(ini.ReadInteger("PlacedForm", "X", 0), area.Right + 1 - 300);
    EXPECT_EQ(ini.ReadInteger("PlacedForm", "Y", 0), area.Bottom);
}

TEST_F(Utility, DefaultFontHonoursTheOverride) {
    TFont* plain = nullptr;
    {
        TEnvGuard name("QVK_OVERRIDE_FONT_NAME", std::nullopt);
        plain = GetNiceDefaultFont();
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain, TheScreen->GetFontFromPointSize("WarpSans", 9));
    }
    {
        TEnvGuard name("QVK_OVERRIDE_FONT_NAME", "DejaVu Sans");
        TEnvGuard size("QVK_OVERRIDE_FONT_SIZE", "14");
        TFont* font = GetNiceDefaultFont();
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->Family(), "DejaVu Sans");
        EXPECT_EQ(font->PointSize(), 14);
    }
    for (const char* badSize : {"", "big"}) {
        TEnvGuard name("QVK_OVERRIDE_FONT_NAME", "DejaVu Sans");
        TEnvGuard size("QVK_OVERRIDE_FONT_SIZE", std::string(badSize));
        EXPECT_EQ(GetNiceDefaultFont(), plain) << badSize;
    }
}

TEST_F(Utility, LinkCursorIsAHandWithItsHotSpotAtTheFingertip) {
    const int number = GetLinkCursor();
    ASSERT_GE(number, 1);
    const TCursorImage cursor = CursorImageOf(number);
    const TPixelImage& image = cursor.Image;
    ASSERT_EQ(image.Size(), (TSize{32, 32}));
    EXPECT_EQ(cursor.HotX, 4);
    EXPECT_EQ(cursor.HotY, 31 - 30);
    EXPECT_EQ(image.Pixel(4, 1).Alpha, 255);
    EXPECT_EQ(image.Pixel(31, 0).Alpha, 0);
    EXPECT_EQ(image.Pixel(10, 20).Alpha, 255);
}

} // namespace
