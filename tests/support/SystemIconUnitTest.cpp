// Tests of the control that shows a system pointer or icon.
#include "support/SystemIconUnit.h"

#include "GuiTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TForm.h"
#include "tests/platform/gui/GuiTestDriver.h"

namespace {

// Checks a control that shows a system pointer: its state when created, the mapping from its
// identifiers to system pointers, its painting and its creation through the class registry. The
// fixture puts the control on a small form before each test, and the size and drawing tests
// compare it with the bitmaps the screen object returns for the same pointers. The registry test
// makes a second control of its own and leaves the fixture's alone.
class SystemIcon : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        Form = CreateComponent<TForm>(App.get());
        Form->SetClientWidth(100);
        Form->SetClientHeight(100);
        // The control takes its parent's colour, so this green is what the drawing test looks for
        // behind transparent pixels.
        Form->SetColor(0x00FF00);
        Icon = CreateComponent<TSystemIcon>(Form);
        Icon->SetParent(Form);
    }
    TForm* Form = nullptr;
    TSystemIcon* Icon = nullptr;
};

TEST_F(SystemIcon, StartsAsTheInformationIconInTheParentsColour) {
    EXPECT_EQ(Icon->ID(), siIconInformation);
    EXPECT_EQ(Icon->Name(), "SystemIcon");
    EXPECT_TRUE(Icon->ParentColor());
    EXPECT_FALSE(Icon->ComponentState().Contains(csAcceptsControls));
    const TBitmap* pointer = TheScreen->SysPointer(SPTR_ICONINFORMATION);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(Icon->Width(), pointer->Width());
    EXPECT_EQ(Icon->Height(), pointer->Height());
}

TEST_F(SystemIcon, NamesTheSystemPointers) {
    EXPECT_EQ(SystemPointerOf(siArrow), SPTR_ARROW);
    EXPECT_EQ(SystemPointerOf(siAppIcon), SPTR_APPICON);
    EXPECT_EQ(SystemPointerOf(siIconWarning), SPTR_ICONWARNING);
    EXPECT_EQ(SystemPointerOf(siIllegal), SPTR_ILLEGAL);
    EXPECT_EQ(SystemPointerOf(siMultFile), SPTR_MULTFILE);
    EXPECT_EQ(SystemPointerOf(siFolder), SPTR_FOLDER);
    EXPECT_EQ(SystemPointerOf(siProgram), SPTR_PROGRAM);
}

TEST_F(SystemIcon, DrawsThePointerOverItsColour) {
    Icon->SetID(siIconError);
    Form->Show();
    const TPixelImage image = BackingImageOf(Icon);
    const TPixelImage pointer = ImageOf(*TheScreen->SysPointer(SPTR_ICONERROR));
    bool drawn = false;
    bool background = false;
    for (int y = 0; y < pointer.Height(); ++y) {
        for (int x = 0; x < pointer.Width(); ++x) {
            const TPixel source = pointer.Pixel(x, y);
            const TPixel shown = image.Pixel(x, y);
            // One matching pixel of each sort is enough. Opaque pixels must show the pointer's
            // colour and fully transparent ones the form's green; partly transparent pixels count
            // for neither.
            if (source.Alpha == 255 && shown.Color == source.Color)
                drawn = true;
            if (source.Alpha == 0 && shown.Color == 0x00FF00)
                background = true;
        }
    }
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(background);
}

TEST_F(SystemIcon, IsCreatableByName) {
    InitSystemIconUnit();
    const TClass* cls = GetClass("TSystemIcon");
    ASSERT_NE(cls, nullptr);
    // Created without an owner, so the unique_ptr alone deletes it.
    std::unique_ptr<TComponent> made(cls->Create(nullptr));
    EXPECT_NE(dynamic_cast<TSystemIcon*>(made.get()), nullptr);
    cls->FindProperty("ID")->Set(*made, TFormValue::Identifier("siFolder"));
    EXPECT_EQ(static_cast<TSystemIcon*>(made.get())->ID(), siFolder);
}

} // namespace
