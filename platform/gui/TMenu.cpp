// Menus: the root of the item tree and the menu font.
#include "platform/gui/TMenu.h"

#include "platform/gui/TFont.h"
#include "platform/gui/TScreen.h"

#include <QMenu>
#include <QWidget>

namespace {

// Ties a tree of items to the menus that show it. SetupComponent makes the root item, so Items()
// is null until it has run, and points the root's change callback at the virtual ItemsChanged.
// ApplyFont sets the font on the given widget and then walks the tree, since each submenu is a
// QMenu of its own.
void ApplyFontToSubMenus(const TMenuItem& Item, const QFont& Font) {
    for (int I = 0; I < Item.Count(); ++I) {
        const TMenuItem& Child = *Item.Items(I);
        if (Child.SubMenu() != nullptr)
            Child.SubMenu()->setFont(Font);
        ApplyFontToSubMenus(Child, Font);
    }
}

} // namespace

const TClass& TMenu::ClassInfo() {
    static const TClass Info = TClassBuilder<TMenu>("TMenu", &TComponent::ClassInfo())
                                   .Property("Font", &TMenu::Font, &TMenu::SetFont)
                                   .Build();
    return Info;
}

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner) {}

void TMenu::SetupComponent() {
    TComponent::SetupComponent();
    FItems = CreateComponent<TMenuItem>(this);
    FItems->SetComponentState(FItems->ComponentState() + csDetail);
    FItems->FItemsChanged = [this] { ItemsChanged(); };
}

// Reports through ItemsChanged, so a derived menu that overrides it can apply the font again.
void TMenu::SetFont(const TFormFont& Value) {
    FFont = Value;
    ItemsChanged();
}

// With a null widget, an empty face, no screen or no font found, the fonts stay as they are.
void TMenu::ApplyFont(QWidget* Widget) const {
    if (Widget == nullptr || FFont.Face.empty() || Screen == nullptr)
        return;
    TFont* Font = Screen->GetFontFromPointSize(FFont.Face, FFont.PointSize);
    if (Font == nullptr)
        return;
    Widget->setFont(Font->QtFont());
    ApplyFontToSubMenus(*FItems, Font->QtFont());
}
