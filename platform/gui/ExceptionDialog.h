// The box in which the application reports an exception that a handler let through.
#pragma once

#include "platform/gui/TDialog.h"

#include <string>

// A modal box with the exception's message and an OK button.
class TExceptionDialog : public TDialog {
public:
    QX_CLASS_INFO
    explicit TExceptionDialog(TComponent* AOwner) : TDialog(AOwner) {}

    const std::string& Message() const { return FMessage; }
    void SetMessage(const std::string& Value) { FMessage = Value; }

protected:
    void SetupComponent() override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    // The box's one button answers Enter and Escape, as a message box's OK does.
    void KeyCommand(bool Enter) override;

private:
    std::string FMessage;
};
