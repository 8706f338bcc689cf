// The class library's pop-up menu.
#pragma once

#include "platform/gui/TMenu.h"

#include <memory>

class QMenu;

// A menu shown at a point of the screen.
class TPopupMenu : public TMenu {
public:
    QX_CLASS_INFO
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    // Opens the menu with its top left corner at (X, Y), PM screen coordinates (y up from
    // the bottom of the screen), and returns at once; the chosen item's OnClick follows.
    void Popup(int X, int Y);
    // The menu's Qt widget, nullptr before the first Popup.
    QMenu* PopupWidget() const { return FMenu.get(); }

private:
    std::unique_ptr<QMenu> FMenu;
};
