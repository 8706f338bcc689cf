// Menu items over QAction and QMenu: captions, shortcuts, checks, hints and help contexts.
#include "platform/gui/TMenuItem.h"

#include "platform/gui/CaptionText.h"
#include "platform/gui/QtKeys.h"
#include "platform/gui/TApplication.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <array>
#include <cassert>

namespace {

// Keeps each menu item in step with one QAction, and with a QMenu while it has items. Most setters
// store the value and push the whole state out through ApplyAction, while Insert and Remove change
// the child list and let RebuildMenu refill the submenu. Qt's signals come back through the
// action, which carries a pointer to its item so that FromAction can find it. Parents and children
// refer to each other without owning, so both links must be cut when either goes.
constexpr std::array<TEnumIdent<TMenuBreak>, 4> BreakIdents{{{mbNone, "mbNone"},
                                                             {mbBreak, "mbBreak"},
                                                             {mbBarBreak, "mbBarBreak"},
                                                             {mbSeparator, "mbSeparator"}}};

const char* const ItemProperty = "qxMenuItem";

// F1 in a menu shows the help context of its highlighted item.
class THelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(Event)->key() != Qt::Key_F1)
            return false;
        auto* Menu = qobject_cast<QMenu*>(Watched);
        TMenuItem* Item = Menu != nullptr ? TMenuItem::FromAction(Menu->activeAction()) : nullptr;
        if (Item == nullptr || Item->HelpContext() == 0 || Application == nullptr)
            return false;
        const int Context = Item->HelpContext();
        CallGuarded([Context] { Application->Help(Context); });
        return true;
    }
};

} // namespace

const TClass& TMenuItem::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TMenuItem>("TMenuItem", &TComponent::ClassInfo())
            .Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
            .Property<int>(
                "ShortCut", [](const TMenuItem& Self) { return int(Self.ShortCut()); },
                [](TMenuItem& Self, int Value) { Self.SetShortCut(static_cast<TKeyCode>(Value)); })
            .Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint)
            .Property("HelpContext", &TMenuItem::HelpContext, &TMenuItem::SetHelpContext)
            .Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked)
            .Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled)
            .Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible)
            .EnumProperty("Break", &TMenuItem::Break, &TMenuItem::SetBreak, BreakIdents)
            .Event("OnClick", &TMenuItem::OnClick)
            .Build();
    return Info;
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FAction(new QAction()) {
    FAction->setProperty(ItemProperty, QVariant::fromValue(static_cast<void*>(this)));
    // Qt flips a checkable action before it emits triggered. Putting FChecked back first leaves
    // the change to OnClick: a checked item that is clicked stays checked unless the handler calls
    // SetChecked(false).
    QObject::connect(FAction.get(), &QAction::triggered, FAction.get(), [this] {
        FAction->setChecked(FChecked);
        CallGuarded([this] { Click(); });
    });
    // FHint is read when the item is highlighted, so SetHint needs no ApplyAction.
    QObject::connect(FAction.get(), &QAction::hovered, FAction.get(), [this] {
        if (Application != nullptr)
            CallGuarded([this] { Application->SetHint(FHint); });
    });
}

// Leaves the parent's menu first, then orphans the children, which live on. The list is cleared
// directly, not through Remove, so no rebuild or change callback runs during destruction.
TMenuItem::~TMenuItem() {
    if (FParent != nullptr)
        FParent->Remove(this);
    for (TMenuItem* Item : FItems)
        Item->FParent = nullptr;
    FItems.clear();
    FAction->setMenu(static_cast<QMenu*>(nullptr));
}

// An action without the property yields a null pointer, so actions that are not menu items give
// nullptr.
TMenuItem* TMenuItem::FromAction(const QAction* Action) {
    if (Action == nullptr)
        return nullptr;
    return static_cast<TMenuItem*>(Action->property(ItemProperty).value<void*>());
}

// The filter is a child of Menu and goes with it. Each call installs another one, so call this
// once per menu, when it is made.
void TMenuItem::WatchHelpKey(QMenu* Menu) {
    Menu->installEventFilter(new THelpKeyFilter(Menu));
}

void TMenuItem::SetCaption(const std::string& Value) {
    FCaption = Value;
    ApplyAction();
}

void TMenuItem::SetShortCut(TKeyCode Value) {
    FShortCut = Value;
    ApplyAction();
}

void TMenuItem::SetChecked(bool Value) {
    FChecked = Value;
    ApplyAction();
}

void TMenuItem::SetEnabled(bool Value) {
    FEnabled = Value;
    ApplyAction();
}

void TMenuItem::SetVisible(bool Value) {
    FVisible = Value;
    ApplyAction();
}

void TMenuItem::SetBreak(TMenuBreak Value) {
    FBreak = Value;
    ApplyAction();
}

// Writes every value again, so the order of the setters does not matter. The action is checkable
// only while checked, which keeps Qt from toggling an unchecked item by itself.
void TMenuItem::ApplyAction() {
    QAction& A = *FAction;
    A.setSeparator(IsSeparator());
    A.setText(IsSeparator() ? QString() : QtMenuCaption(FCaption));
    A.setShortcut(ShortCutToKeySequence(FShortCut));
    A.setCheckable(FChecked);
    A.setChecked(FChecked);
    A.setEnabled(FEnabled);
    A.setVisible(FVisible);
}

// A negative or too large index throws std::out_of_range.
TMenuItem* TMenuItem::Items(int Index) const {
    return FItems.at(static_cast<std::size_t>(Index));
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
    const auto It = std::find(FItems.begin(), FItems.end(), Item);
    return It == FItems.end() ? -1 : static_cast<int>(It - FItems.begin());
}

void TMenuItem::Add(TMenuItem* Item) {
    Insert(Count(), Item);
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
    assert(Item != nullptr && Item != this);
    if (Item->FParent != nullptr)
        Item->FParent->Remove(Item);
    // Clamped after the removal, which may have shortened this same list: with items A, B, C,
    // Insert(3, A) first leaves B, C, so 3 becomes 2 and A goes last.
    Index = std::clamp(Index, 0, Count());
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
    RebuildMenu();
}

void TMenuItem::AddStoredChild(TComponent* Child) {
    auto* Item = dynamic_cast<TMenuItem*>(Child);
    if (Item == nullptr)
        throw Exception("A menu item cannot hold a " + Child->ClassName());
    Add(Item);
}

// Does nothing for an item that is not a direct child; the removed item itself is not deleted.
void TMenuItem::Remove(TMenuItem* Item) {
    const int Index = IndexOf(Item);
    if (Index < 0)
        return;
    FItems.erase(FItems.begin() + Index);
    Item->FParent = nullptr;
    RebuildMenu();
}

// Must run after each change of FItems. Without items the submenu is dropped, so the entry becomes
// a plain command again.
void TMenuItem::RebuildMenu() {
    if (FItems.empty()) {
        // The action lets go of the menu before the menu is destroyed.
        FAction->setMenu(static_cast<QMenu*>(nullptr));
        FMenu.reset();
        if (FItemsChanged)
            FItemsChanged();
        return;
    }
    if (!FMenu) {
        FMenu = std::make_unique<QMenu>();
        FMenu->setToolTipsVisible(false);
        WatchHelpKey(FMenu.get());
    }
    // Clearing does not delete the actions, as the menu does not own them; each belongs to its
    // item.
    FMenu->clear();
    for (TMenuItem* Item : FItems)
        FMenu->addAction(Item->Action());
    FAction->setMenu(FMenu.get());
    if (FItemsChanged)
        FItemsChanged();
}

void TMenuItem::Click() {
    if (OnClick)
        OnClick(this);
}
