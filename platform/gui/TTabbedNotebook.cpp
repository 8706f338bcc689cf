// Tabbed notebooks: a tab set and a notebook kept in step.
#include "platform/gui/TTabbedNotebook.h"

// Joins a tab set and a notebook into one control and keeps their pages and selection the same.
// The two children hold the state and this class forwards to them, so its accessors need
// SetupComponent to have run. A user's click travels from the tab set's OnClick to the notebook; a
// change by the program goes through SetPageIndex to both.
const TClass& TTabbedNotebook::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TTabbedNotebook>("TTabbedNotebook", &TControl::ClassInfo())
            .Property("Pages", &TTabbedNotebook::Pages, &TTabbedNotebook::SetPages)
            .Property("PageIndex", &TTabbedNotebook::PageIndex, &TTabbedNotebook::SetPageIndex)
            .Property("TabHeight", &TTabbedNotebook::TabHeight, &TTabbedNotebook::SetTabHeight)
            .Build();
    return Info;
}

void TTabbedNotebook::SetupComponent() {
    TControl::SetupComponent();
    SetParentColor(true);
    SetBounds(Left(), Bottom(), 200, 150);
    FTabSet = CreateComponent<TTabSet>(this);
    FTabSet->SetComponentState(FTabSet->ComponentState() + csDetail);
    FTabSet->SetParent(this);
    FTabSet->SetAlign(alTop);
    FNoteBook = CreateComponent<TNoteBook>(this);
    FNoteBook->SetComponentState(FNoteBook->ComponentState() + csDetail);
    FNoteBook->SetParent(this);
    FNoteBook->SetAlign(alClient);
    // Sets the notebook alone, since the tab set has already stored its new index when OnClick
    // runs.
    FTabSet->OnClick = [this](TObject*) { FNoteBook->SetPageIndex(FTabSet->TabIndex()); };
}

void TTabbedNotebook::SetPages(std::vector<std::string> Value) {
    // Passes a copy; the list itself is moved into the notebook on the next line.
    FTabSet->SetTabs(Value);
    FNoteBook->SetPages(std::move(Value));
    // Each child settles its own index when its list changes, so the notebook's is applied to both
    // again.
    SetPageIndex(PageIndex());
}

void TTabbedNotebook::SetPageCaption(int Index, const std::string& Value) {
    Page(Index)->SetCaption(Value);
    FTabSet->SetTab(Index, Value);
}

void TTabbedNotebook::SetPageIndex(int Value) {
    FNoteBook->SetPageIndex(Value);
    FTabSet->SetTabIndex(Value);
}

void TTabbedNotebook::SetTabHeight(int Value) {
    FTabSet->SetHeight(Value);
}
