// Shared pieces of the support-library tests that need windows.
#include "GuiTestSupport.h"

void TGuiTest::SetUp() {
    TheScreen = std::make_unique<TScreen>();
    App = std::make_unique<TApplication>();
}

void TGuiTest::TearDown() {
    App->ProcessMessages();
    App.reset();
    TheScreen.reset();
}
