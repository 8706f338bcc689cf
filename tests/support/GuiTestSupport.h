// Shared pieces of the support-library tests that need windows: the application and the
// screen for each test.
#pragma once

#include "platform/gui/TApplication.h"
#include "platform/gui/TScreen.h"

#include <gtest/gtest.h>

#include <memory>

// Makes the application object and the screen before each test and frees them after it.
class TGuiTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TApplication> App;
    std::unique_ptr<TScreen> TheScreen;
};
