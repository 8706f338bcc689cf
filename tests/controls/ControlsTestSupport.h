// Shared pieces of the custom-control tests: a form per test, with the screen.
#pragma once

#include "platform/gui/TApplication.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TScreen.h"
#include "tests/platform/gui/GuiTestDriver.h"

#include <gtest/gtest.h>
#include <memory>

// Makes the screen, the application and a form of 300 x 120 before each test.
class TControlsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TScreen> TheScreen;
    std::unique_ptr<TApplication> App;
    TForm* Form = nullptr;
};
