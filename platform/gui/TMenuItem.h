// The class library's menu item: a command, a separator or a submenu.
#pragma once

#include "platform/core/TClass.h"
#include "platform/core/TComponent.h"
#include "platform/gui/Events.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/KeyCodes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;

enum TMenuBreak { mbNone, mbBreak, mbBarBreak, mbSeparator };

// One entry of a menu. The caption marks the mnemonic with "~" and carries the shortcut
// text after the two characters backslash and t; ShortCut is the key code (KeyCodes.h)
// that runs the item. While the item is highlighted its Hint is the application's hint and
// F1 shows its HelpContext. Items with items of their own open a submenu.
class TMenuItem : public TComponent, public TStoredChildren {
public:
    QX_CLASS_INFO
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    TKeyCode ShortCut() const { return FShortCut; }
    void SetShortCut(TKeyCode Value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int Value) { FHelpContext = Value; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    TMenuBreak Break() const { return FBreak; }
    void SetBreak(TMenuBreak Value);
    // A separator line: the caption "-" or the break style mbSeparator.
    bool IsSeparator() const { return FCaption == "-" || FBreak == mbSeparator; }

    TMenuItem* Parent() const { return FParent; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int Index) const;
    // Appends Item (taken out of any other item first); the item does not own it.
    void Add(TMenuItem* Item);
    void Insert(int Index, TMenuItem* Item);
    void Remove(TMenuItem* Item);
    int IndexOf(const TMenuItem* Item) const;
    // A menu item stored inside this one becomes its last item.
    void AddStoredChild(TComponent* Child) override;

    // Runs OnClick.
    virtual void Click();

    // The Qt action of the item, with a submenu while it has items.
    QAction* Action() const { return FAction.get(); }
    // The submenu, nullptr without items.
    QMenu* SubMenu() const { return FMenu.get(); }
    // The item of a Qt action of some menu item, or nullptr.
    static TMenuItem* FromAction(const QAction* Action);
    // Watches Menu for F1, which shows the highlighted item's help context.
    static void WatchHelpKey(QMenu* Menu);

    TNotifyEvent OnClick;

private:
    friend class TMenu;
    void ApplyAction();
    void RebuildMenu();

    std::string FCaption;
    TKeyCode FShortCut = 0;
    std::string FHint;
    int FHelpContext = 0;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    TMenuBreak FBreak = mbNone;
    TMenuItem* FParent = nullptr;
    std::vector<TMenuItem*> FItems;
    std::function<void()> FItemsChanged;
    std::unique_ptr<QAction> FAction;
    std::unique_ptr<QMenu> FMenu;
};
