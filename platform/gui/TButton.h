// The class library's push button.
#pragma once

#include "platform/gui/Commands.h"
#include "platform/gui/TControl.h"

// A push button; "~" in the caption marks the mnemonic. A click runs OnClick, then hands
// ModalResult (or, without one, Command) to the form: it ends a modal showing, and the
// Help command shows the form's help context.
class TButton : public TControl {
public:
    QX_CLASS_INFO
    explicit TButton(TComponent* AOwner) : TControl(AOwner) {}

    // The default button is pressed by Enter anywhere in its form, the cancel button by Esc.
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value);
    TCommand ModalResult() const { return FModalResult; }
    void SetModalResult(TCommand Value) { FModalResult = Value; }
    TCommand Command() const { return FCommand; }
    void SetCommand(TCommand Value) { FCommand = Value; }

    void Click() override;

protected:
    void SetupComponent() override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void SetupShow() override;
    void CaptionChanged() override;

private:
    void ApplyToForm();

    bool FDefault = false;
    bool FCancel = false;
    TCommand FModalResult = cmNull;
    TCommand FCommand = cmNull;
};
