// The pointer list.
#include "platform/core/TList.h"

#include "platform/core/ListError.h"

#include <algorithm>
#include <cassert>

void TList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) {
        RaiseListIndexError(Index);
    }
}

void* TList::Items(int Index) const {
    CheckIndex(Index);
    return FItems[Index];
}

void TList::SetItems(int Index, void* Item) {
    CheckIndex(Index);
    FItems[Index] = Item;
}

int TList::Add(void* Item) {
    FItems.push_back(Item);
    return Count() - 1;
}

void TList::Insert(int Index, void* Item) {
    if (Index < 0 || Index > Count()) {
        RaiseListIndexError(Index);
    }
    FItems.insert(FItems.begin() + Index, Item);
}

void TList::Delete(int Index) {
    CheckIndex(Index);
    FItems.erase(FItems.begin() + Index);
}

int TList::Remove(void* Item) {
    const int Index = IndexOf(Item);
    if (Index >= 0) {
        FItems.erase(FItems.begin() + Index);
    }
    return Index;
}

int TList::IndexOf(void* Item) const {
    const auto It = std::find(FItems.begin(), FItems.end(), Item);
    return It == FItems.end() ? -1 : static_cast<int>(It - FItems.begin());
}

void TList::Sort(TListSortCompare Compare) {
    assert(Compare != nullptr);
    std::stable_sort(FItems.begin(), FItems.end(),
                     [Compare](void* A, void* B) { return Compare(A, B) < 0; });
}
