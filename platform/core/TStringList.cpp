// The string list.
#include "platform/core/TStringList.h"

#include "platform/core/Exception.h"
#include "platform/core/ListError.h"

#include <algorithm>
#include <cassert>

namespace {

char UpperAscii(char C) {
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}

int CompareIgnoringAsciiCase(const std::string& A, const std::string& B) {
    const std::size_t Common = std::min(A.size(), B.size());
    for (std::size_t I = 0; I < Common; ++I) {
        const auto CA = static_cast<unsigned char>(UpperAscii(A[I]));
        const auto CB = static_cast<unsigned char>(UpperAscii(B[I]));
        if (CA != CB) {
            return CA < CB ? -1 : 1;
        }
    }
    return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

} // namespace

int TStringList::CompareStrings(const std::string& A, const std::string& B) const {
    if (FCaseSensitive) {
        return A.compare(B);
    }
    return CompareIgnoringAsciiCase(A, B);
}

bool TStringList::SameString(const std::string& A, const std::string& B) const {
    return CompareStrings(A, B) == 0;
}

void TStringList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) {
        RaiseListIndexError(Index);
    }
}

void TStringList::CheckUnsorted() const {
    if (FSorted) {
        throw EListError("Operation not allowed on a sorted string list");
    }
}

std::string TStringList::Strings(int Index) const {
    CheckIndex(Index);
    return FItems[Index].FString;
}

void TStringList::SetStrings(int Index, const std::string& S) {
    CheckUnsorted();
    CheckIndex(Index);
    FItems[Index].FString = S;
}

TObject* TStringList::Objects(int Index) const {
    CheckIndex(Index);
    return FItems[Index].FObject;
}

void TStringList::SetObjects(int Index, TObject* AObject) {
    CheckIndex(Index);
    FItems[Index].FObject = AObject;
}

int TStringList::Add(const std::string& S) {
    return AddObject(S, nullptr);
}

int TStringList::AddObject(const std::string& S, TObject* AObject) {
    if (!FSorted) {
        FItems.push_back({S, AObject});
        return Count() - 1;
    }
    int Index = 0;
    if (Find(S, Index)) {
        if (FDuplicates == dupIgnore) {
            return Index;
        }
        if (FDuplicates == dupError) {
            throw EListError("String list does not allow duplicates: '" + S + "'");
        }
        while (Index < Count() && CompareStrings(FItems[Index].FString, S) == 0) {
            ++Index;
        }
    }
    FItems.insert(FItems.begin() + Index, {S, AObject});
    return Index;
}

void TStringList::Insert(int Index, const std::string& S) {
    CheckUnsorted();
    if (Index < 0 || Index > Count()) {
        RaiseListIndexError(Index);
    }
    FItems.insert(FItems.begin() + Index, {S, nullptr});
}

void TStringList::Delete(int Index) {
    CheckIndex(Index);
    FItems.erase(FItems.begin() + Index);
}

int TStringList::IndexOf(const std::string& S) const {
    if (!FSorted) {
        return TStrings::IndexOf(S);
    }
    int Index = 0;
    return Find(S, Index) ? Index : -1;
}

bool TStringList::Find(const std::string& S, int& Index) const {
    assert(FSorted);
    const auto It = std::lower_bound(FItems.begin(), FItems.end(), S,
                                     [this](const TStringItem& Item, const std::string& Key) {
                                         return CompareStrings(Item.FString, Key) < 0;
                                     });
    Index = static_cast<int>(It - FItems.begin());
    return It != FItems.end() && CompareStrings(It->FString, S) == 0;
}

void TStringList::SetSorted(bool Value) {
    if (Value && !FSorted) {
        Sort();
    }
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
    if (Value == FCaseSensitive) {
        return;
    }
    FCaseSensitive = Value;
    if (FSorted) {
        Sort();
    }
}

void TStringList::Sort() {
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const TStringItem& A, const TStringItem& B) {
                         return CompareStrings(A.FString, B.FString) < 0;
                     });
}
