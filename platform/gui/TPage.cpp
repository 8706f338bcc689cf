// Notebook pages.
#include "platform/gui/TPage.h"

// Sets pages up to take the parent's colour and fill the notebook's client area.
const TClass& TPage::ClassInfo() {
    static const TClass Info = TClassBuilder<TPage>("TPage", &TControl::ClassInfo()).Build();
    return Info;
}

void TPage::SetupComponent() {
    TControl::SetupComponent();
    SetParentColor(true);
    SetAlign(alClient);
}
