// The class library's static text.
#pragma once

#include "platform/gui/TAlignment.h"
#include "platform/gui/TControl.h"

// A text; with a FocusControl its "~" mnemonic moves the focus there. AutoSize fits the
// control to its text, keeping its lower left corner.
class TLabel : public TControl {
public:
    QX_CLASS_INFO
    explicit TLabel(TComponent* AOwner) : TControl(AOwner) {}

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TControl* Value);

protected:
    void SetupComponent() override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void SetupShow() override;
    void CaptionChanged() override;
    void ColorChanged() override;
    void FontChanged() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void ApplyText();
    void FitSize();

    bool FAutoSize = false;
    bool FWordWrap = false;
    TAlignment FAlignment = taLeftJustify;
    TControl* FFocusControl = nullptr;
};
