// The common part of the main menu and the pop-up menu: the tree of items and the font.
#pragma once

#include "platform/core/TClass.h"
#include "platform/core/TComponent.h"
#include "platform/core/TFormValue.h"
#include "platform/gui/TMenuItem.h"

class QWidget;

// A menu: Items holds the top-level items (the stored items nested in the menu).
class TMenu : public TComponent, public TStoredChildren {
public:
    QX_CLASS_INFO
    explicit TMenu(TComponent* AOwner);

    TMenuItem* Items() const { return FItems; }
    // A menu item stored inside the menu becomes its last top-level item.
    void AddStoredChild(TComponent* Child) override { FItems->AddStoredChild(Child); }
    // The face and size of the menu's texts; an empty face keeps the desktop's menu font.
    const TFormFont& Font() const { return FFont; }
    void SetFont(const TFormFont& Value);

protected:
    void SetupComponent() override;
    // The top-level items changed; menus shown already follow.
    virtual void ItemsChanged() {}
    void ApplyFont(QWidget* Widget) const;

private:
    TMenuItem* FItems = nullptr;
    TFormFont FFont;
};
