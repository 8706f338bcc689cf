// The class library's string list: entries with objects, optionally kept sorted.
#pragma once

#include "platform/core/TStrings.h"

#include <string>
#include <vector>

// What Add does with a text a sorted list already holds.
enum TDuplicates { dupIgnore, dupAccept, dupError };

// A list of strings, each with an object it does not own; sorted lists compare bytes.
class TStringList : public TStrings {
public:
    int Count() const override { return static_cast<int>(FItems.size()); }
    std::string Strings(int Index) const override;
    // Raises EListError on a sorted list, whose order the new text could break.
    void SetStrings(int Index, const std::string& S) override;
    TObject* Objects(int Index) const override;
    void SetObjects(int Index, TObject* AObject) override;

    int Add(const std::string& S) override;
    // A sorted list puts S in its place: after equal texts with dupAccept; with dupIgnore it
    // returns the index of the text already there; with dupError it raises EListError.
    int AddObject(const std::string& S, TObject* AObject) override;
    // Raises EListError on a sorted list.
    void Insert(int Index, const std::string& S) override;
    void Delete(int Index) override;
    void Clear() override { FItems.clear(); }
    int IndexOf(const std::string& S) const override;
    // Binary search of a sorted list: true when S is there; Index is the first equal entry,
    // else the place where S would go.
    bool Find(const std::string& S, int& Index) const;

    bool Sorted() const { return FSorted; }
    // Sorting keeps equal texts in their order.
    void SetSorted(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    // Case-sensitive lists compare bytes; the others ignore the case of the letters a to z.
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);

protected:
    bool SameString(const std::string& A, const std::string& B) const override;

private:
    struct TStringItem {
        std::string FString;
        TObject* FObject;
    };

    int CompareStrings(const std::string& A, const std::string& B) const;
    void CheckIndex(int Index) const;
    void CheckUnsorted() const;
    void Sort();

    std::vector<TStringItem> FItems;
    bool FSorted = false;
    TDuplicates FDuplicates = dupIgnore;
    bool FCaseSensitive = true;
};
