// Shared pieces of the custom-control tests.
#include "ControlsTestSupport.h"

// Makes the screen before the application and the form, and after handling pending messages frees
// the application before the screen.
void TControlsTest::SetUp() {
    TheScreen = std::make_unique<TScreen>();
    App = std::make_unique<TApplication>();
    Form = CreateComponent<TForm>(App.get());
    Form->SetClientWidth(300);
    Form->SetClientHeight(120);
}

void TControlsTest::TearDown() {
    App->ProcessMessages();
    App.reset();
    TheScreen.reset();
}
