// Main menus as Qt menu bars.
#include "platform/gui/TMainMenu.h"

#include <QAction>
#include <QMenuBar>

const TClass& TMainMenu::ClassInfo() {
    static const TClass Info = TClassBuilder<TMainMenu>("TMainMenu", &TMenu::ClassInfo()).Build();
    return Info;
}

QMenuBar* TMainMenu::CreateMenuBar() {
    auto* Bar = new QMenuBar();
    FBar = Bar;
    Fill(*Bar);
    return Bar;
}

void TMainMenu::Fill(QMenuBar& Bar) const {
    Bar.clear();
    for (int I = 0; I < Items()->Count(); ++I)
        Bar.addAction(Items()->Items(I)->Action());
    ApplyFont(&Bar);
}

void TMainMenu::ItemsChanged() {
    if (FBar)
        Fill(*FBar);
}
