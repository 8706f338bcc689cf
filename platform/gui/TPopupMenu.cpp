// Pop-up menus over QMenu.
#include "platform/gui/TPopupMenu.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

// Shows the item tree as a pop-up, refilling one reused QMenu at each call so that it has the
// current items and font.
const TClass& TPopupMenu::ClassInfo() {
    static const TClass Info = TClassBuilder<TPopupMenu>("TPopupMenu", &TMenu::ClassInfo()).Build();
    return Info;
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(int X, int Y) {
    if (!FMenu) {
        FMenu = std::make_unique<QMenu>();
        TMenuItem::WatchHelpKey(FMenu.get());
    }
    FMenu->clear();
    for (int I = 0; I < Items()->Count(); ++I)
        FMenu->addAction(Items()->Items(I)->Action());
    ApplyFont(FMenu.get());
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const int ScreenHeight = Screen != nullptr ? Screen->geometry().height() : 0;
    // Y counts up from the bottom of the primary screen: at height 1080, Y 0 becomes 1079 and Y
    // 1079 becomes 0.
    FMenu->popup(QPoint(X, ScreenHeight - 1 - Y));
}
