// The string list behind a list box or combo box: every change is shown by the control.
#pragma once

#include "platform/core/TStringList.h"

// What a control does to show the changes of its strings.
class TStringsView {
public:
    virtual void ItemInserted(int Index) = 0;
    virtual void ItemRemoved(int Index) = 0;
    virtual void ItemChanged(int Index) = 0;
    // Everything changed: the control shows the whole list again.
    virtual void ItemsReset() = 0;
    virtual void ItemsUpdating(bool Updating) = 0;

protected:
    ~TStringsView() = default;
};

// A TStringList that tells its view of every entry it gains, loses or changes.
class TControlStrings : public TStringList {
public:
    explicit TControlStrings(TStringsView& View) : FView(View) {}

    void SetStrings(int Index, const std::string& S) override;
    int AddObject(const std::string& S, TObject* AObject) override;
    void Insert(int Index, const std::string& S) override;
    void Delete(int Index) override;
    void Clear() override;
    // Sorts the entries when Value is set; the view shows the new order.
    void SetSortedAndShow(bool Value);

protected:
    void SetUpdateState(bool Updating) override { FView.ItemsUpdating(Updating); }

private:
    TStringsView& FView;
};
