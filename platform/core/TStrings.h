// The class library's abstract list of strings with an object per entry.
#pragma once

#include "platform/core/TPersistent.h"

#include <string>

// The common interface of string lists: list boxes' items, memo lines, TStringList.
class TStrings : public TPersistent {
public:
    virtual int Count() const = 0;
    virtual std::string Strings(int Index) const = 0;
    // Replaces the text at Index; the entry keeps its object.
    virtual void SetStrings(int Index, const std::string& S);
    // The object carried by the entry at Index; not owned by the list.
    virtual TObject* Objects(int Index) const = 0;
    virtual void SetObjects(int Index, TObject* AObject) = 0;

    // Appends S (a sorted list puts it in its place); returns its index.
    virtual int Add(const std::string& S);
    virtual int AddObject(const std::string& S, TObject* AObject);
    virtual void Insert(int Index, const std::string& S) = 0;
    void InsertObject(int Index, const std::string& S, TObject* AObject);
    virtual void Delete(int Index) = 0;
    virtual void Clear() = 0;
    // The index of the first entry equal to S, or -1.
    virtual int IndexOf(const std::string& S) const;

    // Every line followed by a line feed.
    std::string Text() const;
    // Replaces the entries by the lines of Value; CR LF, LF and a lone CR each end a line.
    void SetText(const std::string& Value);

    // Appends every entry of Strings with its object.
    void AddStrings(const TStrings* Strings);
    // From another TStrings: the entries and objects of Source replace this list's.
    void Assign(TPersistent* Source) override;

    // Brackets a run of changes; the list reports the outermost bracket to SetUpdateState.
    void BeginUpdate();
    void EndUpdate();

protected:
    virtual void SetUpdateState(bool /*Updating*/) {}
    // Whether two texts are equal for IndexOf.
    virtual bool SameString(const std::string& A, const std::string& B) const { return A == B; }

private:
    int FUpdateCount = 0;
};
