// Notebooks: a stack of pages, one visible.
#include "platform/gui/TNoteBook.h"

// Treats the TPage children as the page list, so there is no second list to keep in step. Every
// change of the pages or the index ends in ShowPage, which shows the page at FPageIndex and hides
// the others.
const TClass& TNoteBook::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TNoteBook>("TNoteBook", &TControl::ClassInfo())
            .Property("Pages", &TNoteBook::Pages, &TNoteBook::SetPages)
            .Property("PageIndex", &TNoteBook::PageIndex, &TNoteBook::SetPageIndex)
            .Build();
    return Info;
}

void TNoteBook::SetupComponent() {
    TControl::SetupComponent();
    SetParentColor(true);
    SetBounds(Left(), Bottom(), 150, 150);
}

int TNoteBook::PageCount() const {
    int N = 0;
    for (std::size_t I = 0; I < ControlCount(); ++I)
        N += dynamic_cast<TPage*>(Controls(I)) != nullptr ? 1 : 0;
    return N;
}

// Index counts down on pages only: with children page, button, page, Page(1) skips the button and
// returns the last. An index out of range gives nullptr.
TPage* TNoteBook::Page(int Index) const {
    for (std::size_t I = 0; I < ControlCount(); ++I) {
        auto* P = dynamic_cast<TPage*>(Controls(I));
        if (P != nullptr && Index-- == 0)
            return P;
    }
    return nullptr;
}

std::vector<std::string> TNoteBook::Pages() const {
    std::vector<std::string> Captions;
    for (int I = 0; I < PageCount(); ++I)
        Captions.push_back(Page(I)->Caption());
    return Captions;
}

// Pages are matched by position and reused: going from A, B, C to A, C deletes the third page and
// renames the second to C.
void TNoteBook::SetPages(std::vector<std::string> Value) {
    const int Wanted = static_cast<int>(Value.size());
    while (PageCount() > Wanted)
        delete Page(PageCount() - 1);
    while (PageCount() < Wanted) {
        TPage* P = CreateComponent<TPage>(this);
        P->SetComponentState(P->ComponentState() + csDetail);
        P->SetParent(this);
    }
    for (int I = 0; I < Wanted; ++I)
        Page(I)->SetCaption(Value[static_cast<std::size_t>(I)]);
    ShowPage();
}

// The index is not checked; one without a page hides them all until SetPages makes that page.
void TNoteBook::SetPageIndex(int Value) {
    FPageIndex = Value;
    ShowPage();
}

void TNoteBook::ShowPage() {
    for (int I = 0; I < PageCount(); ++I)
        Page(I)->SetVisible(I == FPageIndex);
}
