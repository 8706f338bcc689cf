// The class library's main menu: the menu bar of a form.
#pragma once

#include "platform/gui/TForm.h"
#include "platform/gui/TMenu.h"

#include <memory>

class QMenuBar;

// The menu bar that a form shows when its Menu is this menu; shortcuts of its items work
// while the form's window is active.
class TMainMenu : public TMenu, public TFormMenuBar {
public:
    QX_CLASS_INFO
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    QMenuBar* CreateMenuBar() override;

protected:
    void ItemsChanged() override;

private:
    void Fill(QMenuBar& Bar) const;

    // The bar last made, held so that Qt freeing it is noticed.
    struct TBarRef;
    std::unique_ptr<TBarRef> FBar;
};
