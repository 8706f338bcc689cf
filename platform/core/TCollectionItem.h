// One item of a collection.
#pragma once

#include "platform/core/TPersistent.h"

class TCollection;

// An item that a TCollection owns; freeing it takes it out of its collection.
class TCollectionItem : public TPersistent {
public:
    TCollectionItem() = default;
    ~TCollectionItem() override;

    TCollection* Collection() const { return FCollection; }
    // Moves the item to the end of Value (nullptr: out of any collection, no longer owned).
    void SetCollection(TCollection* Value);
    // The position in the collection, or -1 outside one.
    int Index() const;
    // Moves the item within its collection; raises EListError outside 0 .. Count - 1.
    void SetIndex(int Value);

protected:
    // Reports a change of this item, or of all items when AllItems (a change of size or
    // order), to the collection; nothing while it is inside an update bracket.
    void Changed(bool AllItems);

private:
    friend class TCollection;

    TCollection* FCollection = nullptr;
};
