// Tab sets over QTabBar.
#include "platform/gui/TTabSet.h"

#include "platform/gui/CaptionText.h"
#include "platform/gui/RunState.h"

#include <QSignalBlocker>
#include <QTabBar>

// Shows a list of captions as a QTabBar and keeps the selected index in step with it. FTabs and
// FTabIndex are the master copy: the setters change them and ShowTabs rebuilds the Qt bar from
// them, while a click goes the other way, into FTabIndex and then Click. Set Tabs before TabIndex,
// because an index is checked against the tabs present at that moment.
const TClass& TTabSet::ClassInfo() {
    static const TClass Info = TClassBuilder<TTabSet>("TTabSet", &TControl::ClassInfo())
                                   .Property("Tabs", &TTabSet::Tabs, &TTabSet::SetTabs)
                                   .Property("TabIndex", &TTabSet::TabIndex, &TTabSet::SetTabIndex)
                                   .Build();
    return Info;
}

void TTabSet::SetupComponent() {
    TControl::SetupComponent();
    SetComponentState(ComponentState() - csAcceptsControls);
    SetTabStop(true);
    SetBounds(Left(), Bottom(), 185, 21);
}

QWidget* TTabSet::CreateWidget(QWidget* ParentWidget) {
    auto* Bar = new QTabBar(ParentWidget);
    QObject::connect(Bar, &QTabBar::tabBarClicked, Bar, [this](int Index) {
        // A click beside the tabs reports -1 and leaves the selection alone.
        if (Index < 0)
            return;
        // Stored before Click runs, so that a handler reading TabIndex sees the new tab.
        FTabIndex = Index;
        CallGuarded([this] { Click(); });
    });
    return Bar;
}

void TTabSet::ShowTabs() {
    auto* Bar = qobject_cast<QTabBar*>(Widget());
    // There is no bar before the widget is created; SetupShow fills it later.
    if (Bar == nullptr)
        return;
    const QSignalBlocker Blocker(Bar);
    while (Bar->count() > 0)
        Bar->removeTab(0);
    for (const std::string& T : FTabs)
        Bar->addTab(QtCaption(T));
    Bar->setCurrentIndex(FTabIndex);
}

void TTabSet::SetTabs(std::vector<std::string> Value) {
    FTabs = std::move(Value);
    // Keeps the index within the new list: with tab 4 selected, a list of three selects 2 and an
    // empty list gives -1, from which the next filled list selects 0.
    if (FTabIndex >= TabCount())
        FTabIndex = TabCount() - 1;
    if (FTabIndex < 0 && TabCount() > 0)
        FTabIndex = 0;
    ShowTabs();
}

void TTabSet::SetTab(int Index, const std::string& Value) {
    // A negative index turns into a huge unsigned one, so at() throws for it as it does for one
    // past the end.
    FTabs.at(static_cast<std::size_t>(Index)) = Value;
    ShowTabs();
}

void TTabSet::SetTabIndex(int Value) {
    // An index out of range deselects rather than moving to the nearest tab.
    FTabIndex = Value >= 0 && Value < TabCount() ? Value : -1;
    ShowTabs();
}
