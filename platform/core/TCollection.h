// The class library's owning collection of items with change notification.
#pragma once

#include "platform/core/TCollectionItem.h"
#include "platform/core/TPersistent.h"

#include <vector>

class TClass;

// Makes a new, free item of a collection's item class.
using TCollectionItemClass = TCollectionItem* (*)();

// The item class of items of type T.
template <class T> TCollectionItem* CollectionItemClass() {
    return new T();
}

// An ordered list of items it owns. Every change calls Update: with the changed item, or
// with nullptr for a change of all items (insertion, removal, reordering, the end of the
// outermost BeginUpdate/EndUpdate bracket). Inside a bracket nothing is reported.
class TCollection : public TPersistent {
public:
    // The class record of collections, the root of the records of their descendants, by which
    // class property editors are found.
    static const TClass& ClassInfo();

    explicit TCollection(TCollectionItemClass ItemClass, TPersistent* Owner = nullptr);
    ~TCollection() override;

    TPersistent* Owner() const { return FOwner; }
    TCollectionItemClass ItemClass() const { return FItemClass; }

    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EListError outside 0 .. Count - 1.
    TCollectionItem* Items(int Index) const;

    // A new item of the item class at the end.
    TCollectionItem* Add();
    // A new item of the item class at Index (0 .. Count).
    TCollectionItem* Insert(int Index);
    // Frees the item at Index.
    void Delete(int Index);
    // Frees every item.
    void Clear();

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    // From another collection: frees every item, then adds one item per source item and
    // copies it with the item's Assign; reports one change of all items.
    void Assign(TPersistent* Source) override;

    // The notification: Item changed, or all items when Item is nullptr.
    virtual void Update(TCollectionItem* /*Item*/) {}

protected:
    void SetItemClass(TCollectionItemClass Value) { FItemClass = Value; }
    // Reports a change of all items unless inside an update bracket.
    void Changed();

private:
    friend class TCollectionItem;

    void InsertItem(int Index, TCollectionItem* Item);
    void RemoveItem(TCollectionItem* Item);

    TCollectionItemClass FItemClass;
    TPersistent* FOwner;
    std::vector<TCollectionItem*> FItems;
    int FUpdateCount = 0;
};

// Holds a collection in its update bracket until the scope ends, also on an exception.
class TUpdateBracket {
public:
    explicit TUpdateBracket(TCollection& Collection) : FCollection(Collection) {
        FCollection.BeginUpdate();
    }
    ~TUpdateBracket() { FCollection.EndUpdate(); }
    TUpdateBracket(const TUpdateBracket&) = delete;
    TUpdateBracket& operator=(const TUpdateBracket&) = delete;

private:
    TCollection& FCollection;
};
