// Tests of the optional debug-output module's loading.
#include "support/DebugUnit.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugUnit, AbsentModuleIsSilent) {
    g_PmPrintfString = nullptr;
    InitDebugUnit();
    EXPECT_EQ(g_PmPrintfString, nullptr);
    EXPECT_FALSE(LoadDebugModule("libqx-no-such-module.so"));
    EXPECT_EQ(g_PmPrintfString, nullptr);
}

TEST(DebugUnit, ModuleWithoutTheEntryGivesNoEntry) {
    g_PmPrintfString = nullptr;
    EXPECT_FALSE(LoadDebugModule("libm.so.6"));
    EXPECT_EQ(g_PmPrintfString, nullptr);
}

} // namespace
