// The class library's list of untyped pointers.
#pragma once

#include "platform/core/TObject.h"

#include <vector>

// Compares two items for Sort: negative, zero or positive as Item1 sorts before, with or after
// Item2.
using TListSortCompare = int (*)(void* Item1, void* Item2);

// An ordered list of pointers; it owns nothing it holds.
class TList : public TObject {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    void* Items(int Index) const;
    void SetItems(int Index, void* Item);

    int Add(void* Item);
    void Insert(int Index, void* Item);
    void Delete(int Index);
    // Removes the first occurrence of Item; returns its former index, or -1.
    int Remove(void* Item);
    int IndexOf(void* Item) const;
    void Clear() { FItems.clear(); }
    // Sorts in place; equal items keep their order.
    void Sort(TListSortCompare Compare);

private:
    void CheckIndex(int Index) const;

    std::vector<void*> FItems;
};
