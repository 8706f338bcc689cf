// The class library's single-line entry field.
#pragma once

#include "platform/gui/TControl.h"
#include "platform/gui/TForm.h"

// An entry field with a border (bsSingle) or none (bsNone). Its Text is the control's text;
// OnChange follows every change of it. NumbersOnly refuses typed characters other than digits, "+",
// "-" and ".".
class TEdit : public TControl {
public:
    QX_CLASS_INFO
    explicit TEdit(TComponent* AOwner) : TControl(AOwner) {}

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    bool NumbersOnly() const { return FNumbersOnly; }
    void SetNumbersOnly(bool Value) { FNumbersOnly = Value; }
    // AutoSize keeps the height fitted to the font.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    // Stored by forms; the field always scrolls its text.
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool Value) { FAutoScroll = Value; }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    // The pointer shown over the field: a screen cursor number.

    void SelectAll();

    TNotifyEvent OnChange;

protected:
    void SetupComponent() override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void CaptionChanged() override;
    void ColorChanged() override;
    void FontChanged() override;

private:
    friend class TEditWidget;
    void FitHeight();

    bool FReadOnly = false;
    bool FNumbersOnly = false;
    bool FAutoSize = false;
    bool FAutoScroll = true;
    TFormBorderStyle FBorderStyle = bsSingle;
    std::string FReported;
};
