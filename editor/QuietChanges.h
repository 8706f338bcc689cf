// A scope in which the main form's edit control changes quietly.
#pragma once

class TMemo;

// While it lives, the changes to the edit control are not reported to the main form and the
// control does not repaint; both resume when it ends, also when the work in it throws.
class TQuietChanges {
public:
    TQuietChanges(TMemo& Memo, bool& SettingText);
    ~TQuietChanges();
    TQuietChanges(const TQuietChanges&) = delete;
    TQuietChanges& operator=(const TQuietChanges&) = delete;

private:
    TMemo& FMemo;
    bool& FSettingText;
    bool FOld;
};
