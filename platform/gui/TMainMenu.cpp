// Main menus as Qt menu bars.
#include "platform/gui/TMainMenu.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>

// Builds a menu bar from the actions of the menu's top-level items and refills it when they
// change. The QPointer becomes null when Qt deletes the bar, so ItemsChanged then does nothing.
struct TMainMenu::TBarRef {
    QPointer<QMenuBar> Bar;
};

const TClass& TMainMenu::ClassInfo() {
    static const TClass Info = TClassBuilder<TMainMenu>("TMainMenu", &TMenu::ClassInfo()).Build();
    return Info;
}

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner), FBar(std::make_unique<TBarRef>()) {}

TMainMenu::~TMainMenu() = default;

QMenuBar* TMainMenu::CreateMenuBar() {
    auto* Bar = new QMenuBar();
    FBar->Bar = Bar;
    Fill(*Bar);
    return Bar;
}

void TMainMenu::Fill(QMenuBar& Bar) const {
    // Emptied first, since a refill would otherwise keep removed items.
    Bar.clear();
    for (int I = 0; I < Items()->Count(); ++I)
        Bar.addAction(Items()->Items(I)->Action());
    ApplyFont(&Bar);
}

void TMainMenu::ItemsChanged() {
    if (FBar->Bar)
        Fill(*FBar->Bar);
}
