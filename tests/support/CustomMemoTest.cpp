// The editor's edit control: Ctrl/Shift paging, Lines copy on request, text height, registry.
#include "support/CustomMemo.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/TApplication.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TScreen.h"
#include "tests/platform/gui/MemoTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class CustomMemoTest : public TMemoFormTest<TCustomMemo> {
protected:
    CustomMemoTest() : TMemoFormTest(300, 200) {}
    void SetUp() override {
        TMemoFormTest::SetUp();
        Memo->SetWordWrap(false);
        Memo->SetFont(Screen->GetFontFromPointSize("Courier", 10));
        Memo->SetBounds(0, 0, 300, 10 * Memo->Font()->Height() + 4);
        Memo->SetParent(Form);
        std::string text;
        for (int i = 0; i < 50; ++i) {
            text += "line " + std::to_string(i) + "\n";
        }
        Memo->SetText(text);
        Form->Show();
    }
};

TEST_F(CustomMemoTest, CtrlPageDownMovesToTheEndAndCtrlPageUpToTheStart) {
    Memo->SetSel(20, 20);
    Key(kbVK | kbCtrl | VK_PAGEDOWN);
    EXPECT_EQ(Memo->QuerySel(MLFQS_CURSORSEL), Memo->QueryTextLength());
    EXPECT_EQ(Memo->QuerySel(MLFQS_ANCHORSEL), Memo->QueryTextLength());
    Key(kbVK | kbCtrl | VK_PAGEUP);
    EXPECT_EQ(Memo->QuerySel(MLFQS_CURSORSEL), 0);
    EXPECT_EQ(Memo->QuerySel(MLFQS_ANCHORSEL), 0);
}

TEST_F(CustomMemoTest, ScanSeesTheKeyAsHomeOrEnd) {
    TKeyCode seen = 0;
    Memo->OnScan = [&](TObject*, TKeyCode& code) { seen = code; };
    Key(kbVK | kbCtrl | VK_PAGEUP);
    EXPECT_EQ(seen, kbVK | kbCtrl | VK_HOME);
}

TEST_F(CustomMemoTest, CtrlShiftPageUpSelectsFromTheAnchorToTheStart) {
    Memo->SetSel(30, 40);
    Key(kbVK | kbCtrl | kbShift | VK_PAGEUP);
    EXPECT_EQ(Memo->QuerySel(MLFQS_ANCHORSEL), 30);
    EXPECT_EQ(Memo->QuerySel(MLFQS_CURSORSEL), 0);
    Key(kbVK | kbCtrl | kbShift | VK_PAGEDOWN);
    EXPECT_EQ(Memo->QuerySel(MLFQS_ANCHORSEL), 30);
    EXPECT_EQ(Memo->QuerySel(MLFQS_CURSORSEL), Memo->QueryTextLength());
}

TEST_F(CustomMemoTest, ShiftPageDownExtendsByAPageFromTheAnchor) {
    Memo->SetSel(2, 8);
    Key(kbVK | kbShift | VK_PAGEDOWN);
    IPT cursor = Memo->QuerySel(MLFQS_CURSORSEL);
    EXPECT_EQ(Memo->QuerySel(MLFQS_ANCHORSEL), 2);
    EXPECT_EQ(Memo->LineFromChar(cursor), 1 + 9) << "a page is the visible lines less one";
    Key(kbVK | kbShift | VK_PAGEUP);
    EXPECT_EQ(Memo->QuerySel(MLFQS_ANCHORSEL), 2);
    EXPECT_EQ(Memo->LineFromChar(Memo->QuerySel(MLFQS_CURSORSEL)), 1);
}

TEST_F(CustomMemoTest, TotalHeightCountsLinesInTheFontsHeight) {
    int height = Memo->Font()->Height();
    Memo->SetText("");
    Memo->Format(MLFIE_CFTEXT);
    EXPECT_EQ(Memo->TotalHeight(), height) << "an empty control is one line high";
    const char crlf[] = "\r\n";
    IPT at = 0;
    Memo->SetImportExport(crlf, 2);
    Memo->Import(at, 2);
    EXPECT_EQ(Memo->Text(), "\r\n") << "the format is left at MLFIE_NOTRANS";
    Memo->SetText("a\nb\nc");
    EXPECT_EQ(Memo->TotalHeight(), 3 * height);
    Memo->SetWordWrap(true);
    Memo->SetText(std::string(200, 'x'));
    EXPECT_GT(Memo->TotalHeight(), height) << "wrapped lines count";
}

TEST_F(CustomMemoTest, StoreLinesDecidesWhetherTheWindowLeavesACopy) {
    EXPECT_TRUE(Memo->StoreLines());
    Memo->DestroyHandle();
    EXPECT_EQ(Memo->Lines()->Count(), 50);

    auto* editorMemo = CreateComponent<TCustomMemo>(Form);
    editorMemo->SetStoreLines(false);
    editorMemo->SetParent(Form);
    editorMemo->SetText(std::string(1 << 20, 'x') + "\nend");
    editorMemo->DestroyHandle();
    EXPECT_EQ(editorMemo->Lines()->Count(), 0);
    EXPECT_EQ(editorMemo->QueryTextLength(), (1 << 20) + 4) << "the text itself stays";
}

TEST_F(CustomMemoTest, RegisteredForStoredForms) {
    InitCustomMemoUnit();
    const TClass* memoClass = GetClass("TCustomMemo");
    ASSERT_NE(memoClass, nullptr);
    EXPECT_TRUE(memoClass->InheritsFrom(TMemo::ClassInfo()));
    EXPECT_NE(memoClass->FindProperty("StoreLines"), nullptr);
    EXPECT_NE(memoClass->FindProperty("WordWrap"), nullptr);
}

} // namespace
