// The collection.
#include "platform/core/TCollection.h"

#include "platform/core/TClass.h"

#include "platform/core/ListError.h"

#include <algorithm>
#include <cassert>

TCollection::TCollection(TCollectionItemClass ItemClass, TPersistent* Owner)
    : FItemClass(ItemClass), FOwner(Owner) {
    assert(ItemClass != nullptr);
}

TCollection::~TCollection() {
    ++FUpdateCount;
    while (!FItems.empty()) {
        delete FItems.back();
    }
}

TCollectionItem* TCollection::Items(int Index) const {
    if (Index < 0 || Index >= Count()) {
        RaiseListIndexError(Index);
    }
    return FItems[Index];
}

TCollectionItem* TCollection::Add() {
    return Insert(Count());
}

TCollectionItem* TCollection::Insert(int Index) {
    if (Index < 0 || Index > Count()) {
        RaiseListIndexError(Index);
    }
    TCollectionItem* const Item = FItemClass();
    InsertItem(Index, Item);
    return Item;
}

void TCollection::Delete(int Index) {
    delete Items(Index);
}

void TCollection::Clear() {
    if (FItems.empty()) {
        return;
    }
    BeginUpdate();
    while (!FItems.empty()) {
        delete FItems.back();
    }
    EndUpdate();
}

void TCollection::EndUpdate() {
    assert(FUpdateCount > 0);
    --FUpdateCount;
    Changed();
}

void TCollection::Assign(TPersistent* Source) {
    auto* const Other = dynamic_cast<TCollection*>(Source);
    if (Other == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    if (Other == this) {
        return;
    }
    const TUpdateBracket Bracket(*this);
    Clear();
    for (TCollectionItem* SourceItem : Other->FItems) {
        Add()->Assign(SourceItem);
    }
}

void TCollection::Changed() {
    if (FUpdateCount == 0) {
        Update(nullptr);
    }
}

void TCollection::InsertItem(int Index, TCollectionItem* Item) {
    FItems.insert(FItems.begin() + Index, Item);
    Item->FCollection = this;
    Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item) {
    FItems.erase(std::find(FItems.begin(), FItems.end(), Item));
    Item->FCollection = nullptr;
    Changed();
}

const TClass& TCollection::ClassInfo() {
    static const TClass Info("TCollection", nullptr, {}, {}, {}, {}, {});
    return Info;
}
