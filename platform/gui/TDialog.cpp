// Dialogs: centred modal forms whose window goes when they end.
#include "platform/gui/TDialog.h"

// Runs a form modally and then drops its window, while the dialog object stays with its holder.
const TClass& TDialog::ClassInfo() {
    static const TClass info = TClassBuilder<TDialog>("TDialog", &TForm::ClassInfo()).Build();
    return info;
}

void TDialog::SetupComponent() {
    TForm::SetupComponent();
    SetBorderStyle(bsDialog);
    SetBorderIcons({biSystemMenu});
    SetPosition(poScreenCenter);
}

bool TDialog::Execute() {
    const std::shared_ptr<bool> alive = AliveFlag();
    const TCommand result = ShowModal();
    // A handler may delete the dialog during ShowModal; only the locals may be used then.
    if (*alive)
        DestroyHandle();
    return result == cmOK || result == cmYes;
}
