// A scope in which the main form's edit control changes quietly.
#include "editor/QuietChanges.h"

#include "platform/gui/TMemo.h"

TQuietChanges::TQuietChanges(TMemo& Memo, bool& SettingText)
    : FMemo(Memo), FSettingText(SettingText), FOld(SettingText) {
    FSettingText = true;
    FMemo.BeginUpdate();
}

TQuietChanges::~TQuietChanges() {
    FMemo.EndUpdate();
    FSettingText = FOld;
}
