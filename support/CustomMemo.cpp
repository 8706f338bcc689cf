// The edit control with optional Lines copy, Ctrl/Shift paging and its text's height.
#include "support/CustomMemo.h"

#include "platform/core/ClassRegistry.h"
#include "platform/gui/TFont.h"

// Adjusts how a memo handles page keys and gives up its window, and measures its text, leaving the
// rest to TMemo.
const TClass& TCustomMemo::ClassInfo() {
    static const TClass info =
        TClassBuilder<TCustomMemo>("TCustomMemo", &TMemo::ClassInfo())
            .Property("StoreLines", &TCustomMemo::StoreLines, &TCustomMemo::SetStoreLines)
            .Build();
    return info;
}

void TCustomMemo::SetupComponent() {
    TMemo::SetupComponent();
    FStoreLines = true;
}

void TCustomMemo::WMChar(TKeyCode& KeyCode) {
    const TKeyCode key = KeyCode & 0xFF;
    if (!(KeyCode & kbVK) || (key != VK_PAGEUP && key != VK_PAGEDOWN)) {
        TMemo::WMChar(KeyCode);
        return;
    }
    if (KeyCode & kbCtrl) {
        KeyCode = TKeyCode((KeyCode & ~0xFF) | (key == VK_PAGEUP ? VK_HOME : VK_END));
    }
    const bool shift = KeyCode & kbShift;
    // Read before the base class moves the cursor, which may drop the selection that Shift has to
    // extend.
    const IPT anchor = shift ? QuerySel(MLFQS_ANCHORSEL) : 0;
    // The base handler may free this memo, so members are touched afterwards only while the flag
    // holds.
    const std::shared_ptr<bool> alive = AliveFlag();
    TMemo::WMChar(KeyCode);
    if (shift && *alive) {
        SetSel(anchor, QuerySel(MLFQS_CURSORSEL));
    }
}

void TCustomMemo::DestroyWnd() {
    if (FStoreLines) {
        TMemo::DestroyWnd();
        return;
    }
    TControl::WidgetDestroying();
}

std::int32_t TCustomMemo::TotalHeight() {
    Format(MLFIE_NOTRANS);
    IPT length = QueryTextLength();
    // Three lines at a height of 16 give (2 + 1) x 16 = 48; an empty text still counts as one
    // line.
    IPT line = LineFromChar(length);
    int height = Font() != nullptr ? Font()->Height() : LineHeight();
    return std::int32_t((line + 1) * height);
}

void InitCustomMemoUnit() {
    RegisterClasses({&TCustomMemo::ClassInfo()});
}
