// The main form's start-up, command line, close sequence and settings through the window.
#include "editor/MainFormUnit.h"

#include "EditorTestSupport.h"
#include "editor/SaveQueryFormUnit.h"
#include "platform/gui/TMenuItem.h"
#include "support/CustomMemo.h"

#include <gtest/gtest.h>

TEST_F(EditorTest, StartsWithAnEmptyUntitledDocument) {
    Start();
    EXPECT_EQ(MainForm->Caption(), "Text Editor-(Untitled)");
    EXPECT_NE(MainForm->Memo, nullptr);
    EXPECT_EQ(Panel(0), "New file");
    EXPECT_EQ(Panel(1), "INS");
    EXPECT_EQ(Panel(2), "");
    EXPECT_EQ(Panel(3), "");
    EXPECT_TRUE(MainForm->OptionsWrapMI->Checked());
}
