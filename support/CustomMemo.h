// The editor's and the message box's edit control.
#pragma once

#include "platform/gui/TMemo.h"

#include <cstdint>

// The memo that may skip the Lines copy when its window goes, moves with Ctrl and Shift
// on Page Up and Page Down, and reports the height of its whole text.
class TCustomMemo : public TMemo {
public:
    QX_CLASS_INFO
    explicit TCustomMemo(TComponent* AOwner) : TMemo(AOwner) {}

    bool StoreLines() const { return FStoreLines; }
    void SetStoreLines(bool Value) { FStoreLines = Value; }
    // (line of the last character + 1) x the font's height; leaves the format at
    // MLFIE_NOTRANS.
    std::int32_t TotalHeight();

protected:
    void SetupComponent() override;
    void WMChar(TKeyCode& KeyCode) override;
    void DestroyWnd() override;

private:
    bool FStoreLines = true;
};

// The unit's initialisation: registers TCustomMemo for stored forms.
void InitCustomMemoUnit();
