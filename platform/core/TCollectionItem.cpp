// The collection item.
#include "platform/core/TCollectionItem.h"

#include "platform/core/ListError.h"
#include "platform/core/TCollection.h"

#include <algorithm>

TCollectionItem::~TCollectionItem() {
    SetCollection(nullptr);
}

void TCollectionItem::SetCollection(TCollection* Value) {
    if (Value == FCollection) {
        return;
    }
    if (FCollection != nullptr) {
        FCollection->RemoveItem(this);
    }
    if (Value != nullptr) {
        Value->InsertItem(Value->Count(), this);
    }
}

int TCollectionItem::Index() const {
    if (FCollection == nullptr) {
        return -1;
    }
    const auto& Items = FCollection->FItems;
    return static_cast<int>(std::find(Items.begin(), Items.end(), this) - Items.begin());
}

void TCollectionItem::SetIndex(int Value) {
    const int Current = Index();
    if (Current < 0 || Value == Current) {
        return;
    }
    auto& Items = FCollection->FItems;
    if (Value < 0 || Value >= static_cast<int>(Items.size())) {
        RaiseListIndexError(Value);
    }
    Items.erase(Items.begin() + Current);
    Items.insert(Items.begin() + Value, this);
    Changed(true);
}

void TCollectionItem::Changed(bool AllItems) {
    if (FCollection == nullptr || FCollection->FUpdateCount > 0) {
        return;
    }
    FCollection->Update(AllItems ? nullptr : this);
}
