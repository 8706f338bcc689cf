// The class library's dialog form.
#pragma once

#include "platform/gui/TForm.h"

// A dialog: dialog border, system menu only, centred on the screen. Execute shows it
// modally and destroys its window afterwards.
class TDialog : public TForm {
public:
    QX_CLASS_INFO
    explicit TDialog(TComponent* AOwner) : TForm(AOwner) {}

    // Shows the dialog modally; true when it ended with OK (or Yes).
    bool Execute();

protected:
    void SetupComponent() override;
};
