// A test fixture for edit controls: one control on a form, with the application and the screen.
#pragma once

#include "platform/gui/TApplication.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TScreen.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <gtest/gtest.h>
#include <memory>

// Makes the application, the screen when there is none, a form of the given client size and a
// TMemoClass owned by it; the derived fixture places and sets up the control.
template <class TMemoClass> class TMemoFormTest : public testing::Test {
protected:
    TMemoFormTest(int Width, int Height) : FWidth(Width), FHeight(Height) {}

    void SetUp() override {
        if (!Screen) {
            OwnScreen = std::make_unique<TScreen>();
        }
        App = std::make_unique<TApplication>();
        Form = CreateComponent<TForm>(App.get());
        Form->SetClientWidth(FWidth);
        Form->SetClientHeight(FHeight);
        Memo = CreateComponent<TMemoClass>(Form);
    }
    void TearDown() override {
        App.reset();
        OwnScreen.reset();
    }
    // A key code with its kbCtrl / kbShift / kbAlt flags, pressed at the control.
    void Key(TKeyCode Code) { PressKey(Memo, Code); }

    std::unique_ptr<TScreen> OwnScreen;
    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
    TMemoClass* Memo = nullptr;

private:
    int FWidth;
    int FHeight;
};
