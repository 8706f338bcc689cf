// The abstract string list's shared operations.
#include "platform/core/TStrings.h"

#include <cassert>

namespace {

// Holds a list in its update bracket until the scope ends, also on an exception.
class TUpdateBracket {
public:
    explicit TUpdateBracket(TStrings& Strings) : FStrings(Strings) { FStrings.BeginUpdate(); }
    ~TUpdateBracket() { FStrings.EndUpdate(); }
    TUpdateBracket(const TUpdateBracket&) = delete;
    TUpdateBracket& operator=(const TUpdateBracket&) = delete;

private:
    TStrings& FStrings;
};

} // namespace

void TStrings::SetStrings(int Index, const std::string& S) {
    TObject* const AObject = Objects(Index);
    Delete(Index);
    InsertObject(Index, S, AObject);
}

int TStrings::Add(const std::string& S) {
    const int Index = Count();
    Insert(Index, S);
    return Index;
}

int TStrings::AddObject(const std::string& S, TObject* AObject) {
    const int Index = Add(S);
    SetObjects(Index, AObject);
    return Index;
}

void TStrings::InsertObject(int Index, const std::string& S, TObject* AObject) {
    Insert(Index, S);
    SetObjects(Index, AObject);
}

int TStrings::IndexOf(const std::string& S) const {
    for (int I = 0; I < Count(); ++I) {
        if (SameString(Strings(I), S)) {
            return I;
        }
    }
    return -1;
}

std::string TStrings::Text() const {
    std::string Result;
    for (int I = 0; I < Count(); ++I) {
        Result += Strings(I);
        Result += '\n';
    }
    return Result;
}

void TStrings::SetText(const std::string& Value) {
    const TUpdateBracket Bracket(*this);
    Clear();
    std::size_t Start = 0;
    while (Start < Value.size()) {
        const std::size_t End = Value.find_first_of("\r\n", Start);
        if (End == std::string::npos) {
            Add(Value.substr(Start));
            break;
        }
        Add(Value.substr(Start, End - Start));
        Start = End + 1;
        if (Value[End] == '\r' && Start < Value.size() && Value[Start] == '\n') {
            ++Start;
        }
    }
}

void TStrings::AddStrings(const TStrings* Strings) {
    assert(Strings != nullptr);
    const TUpdateBracket Bracket(*this);
    for (int I = 0; I < Strings->Count(); ++I) {
        AddObject(Strings->Strings(I), Strings->Objects(I));
    }
}

void TStrings::Assign(TPersistent* Source) {
    auto* const Strings = dynamic_cast<TStrings*>(Source);
    if (Strings == nullptr) {
        TPersistent::Assign(Source);
        return;
    }
    if (Strings == this) {
        return;
    }
    const TUpdateBracket Bracket(*this);
    Clear();
    AddStrings(Strings);
}

void TStrings::BeginUpdate() {
    if (FUpdateCount++ == 0) {
        SetUpdateState(true);
    }
}

void TStrings::EndUpdate() {
    assert(FUpdateCount > 0);
    if (--FUpdateCount == 0) {
        SetUpdateState(false);
    }
}
