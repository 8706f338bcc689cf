// The test driver: keys reach the focused control with their flags, images read top down.
#include "tests/platform/gui/GuiTestDriver.h"

#include "platform/gui/TApplication.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TForm.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

TEST(GuiTestDriver, KeysGoToTheFocusedControlWithTheirFlags) {
    TApplication app;
    auto* form = CreateComponent<TForm>(&app);
    form->SetClientWidth(200);
    form->SetClientHeight(100);
    auto* first = CreateComponent<TEdit>(form);
    first->SetParent(form);
    auto* second = CreateComponent<TEdit>(form);
    second->SetParent(form);
    second->SetBottom(50);
    form->Show();
    second->SetFocus();
    // Stops the test here if the focus is elsewhere, as the key below would go to another control.
    ASSERT_EQ(FocusedControl(form), second);

    TKeyCode seen = 0;
    // Records the whole code, flags included, to show that the way through Qt's key and modifiers
    // and back loses nothing.
    second->OnScan = [&](TObject*, TKeyCode& code) { seen = code; };
    PressKeyAtFocus(form, kbVK | kbCtrl | kbShift | VK_END);
    EXPECT_EQ(seen, kbVK | kbCtrl | kbShift | VK_END);
    // Cleared so that a key wrongly sent to the focused field would show up below.
    seen = 0;
    PressKey(first, kbVK | VK_F3);
    EXPECT_EQ(seen, 0) << "the key went to the control named";
}

TEST(GuiTestDriver, ImagesCountRowsFromTheTop) {
    TBitmap bitmap(3, 2);
    // The canvas counts from the bottom, the image from the top: row 0 here is row 1 of the 2 in
    // the image.
    bitmap.Canvas().SetPixels(2, 0, clRed);
    const TPixelImage image = ImageOf(bitmap);
    ASSERT_EQ(image.Size(), (TSize{3, 2}));
    EXPECT_EQ(image.Pixel(2, 1).Color, clRed);
    EXPECT_EQ(image.Pixel(2, 1).Alpha, 255);
    EXPECT_EQ(image.Pixel(2, 0).Color, clBlack);
    // The width is 3, so column 3 is the first one outside.
    EXPECT_THROW(image.Pixel(3, 0), std::out_of_range);
    EXPECT_THROW(image.Pixel(0, -1), std::out_of_range);
}

} // namespace
