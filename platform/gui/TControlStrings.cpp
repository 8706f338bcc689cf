// String lists that keep their control's view in step.
#include "platform/gui/TControlStrings.h"

// Each change is made in the inherited list first and reported to the view afterwards, so a view
// that reads the list when called finds the new state there.
void TControlStrings::SetStrings(int Index, const std::string& S) {
    TStringList::SetStrings(Index, S);
    FView.ItemChanged(Index);
}

int TControlStrings::AddObject(const std::string& S, TObject* AObject) {
    const int Before = Count();
    const int Index = TStringList::AddObject(S, AObject);
    // An add can leave the count as it was; no entry is then reported as inserted.
    if (Count() > Before)
        FView.ItemInserted(Index);
    return Index;
}

void TControlStrings::Insert(int Index, const std::string& S) {
    TStringList::Insert(Index, S);
    FView.ItemInserted(Index);
}

void TControlStrings::Delete(int Index) {
    TStringList::Delete(Index);
    FView.ItemRemoved(Index);
}

void TControlStrings::Clear() {
    TStringList::Clear();
    FView.ItemsReset();
}

void TControlStrings::SetSortedAndShow(bool Value) {
    SetSorted(Value);
    FView.ItemsReset();
}
