// The class library's list box.
#pragma once

#include "platform/core/TSet.h"
#include "platform/gui/TControl.h"
#include "platform/gui/TControlStrings.h"

#include <functional>
#include <string>

class TCanvas;

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed };
enum TOwnerDrawStateFlag { odSelected, odFocused, odDisabled };
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;

// Index is the entry that became focused (OnItemFocus) or was chosen by Enter or a double
// click (OnItemSelect).
using TItemEvent = std::function<void(TObject* Sender, int Index)>;
// Draws entry Index of an owner-drawn list into Rect, in PM coordinates of Canvas.
using TDrawItemEvent = std::function<void(TObject* Sender, TCanvas& Canvas, int Index,
                                          const TRect& Rect, TOwnerDrawState State)>;

// A list of texts, each with an object. ItemIndex is the selected entry (-1: none); every
// change of it, by the user or the program, runs OnItemFocus.
class TListBox : public TControl, private TStringsView {
public:
    QX_CLASS_INFO
    explicit TListBox(TComponent* AOwner);

    TStrings& Items() { return FItems; }
    const TStrings& Items() const { return FItems; }
    // The items as stored form data holds them: the texts alone.
    std::vector<std::string> ItemTexts() const;
    void SetItemTexts(std::vector<std::string> Value);
    bool Sorted() const { return FItems.Sorted(); }
    void SetSorted(bool Value) { FItems.SetSortedAndShow(Value); }
    TDuplicates Duplicates() const { return FItems.Duplicates(); }
    void SetDuplicates(TDuplicates Value) { FItems.SetDuplicates(Value); }
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    // The first visible entry.
    int TopIndex() const;
    void SetTopIndex(int Value);
    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle Value);
    // The height of each entry of an owner-drawn list; 0: from the font.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool Value);

    TItemEvent OnItemFocus;
    TItemEvent OnItemSelect;
    TDrawItemEvent OnDrawItem;

protected:
    void SetupComponent() override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void SetupShow() override;
    void ColorChanged() override;

private:
    friend class TListBoxDelegate;

    void ItemInserted(int Index) override;
    void ItemRemoved(int Index) override;
    void ItemChanged(int Index) override;
    void ItemsReset() override;
    void ItemsUpdating(bool Updating) override;
    void ApplySelectionMode();
    void ApplyStyle();
    void ShowItemIndex();
    void SelectSilently();
    void SelectionChangedByWidget();
    // An entry's drawing raised Message: reported after the paint, once until another error
    // or new items, so repaints do not repeat it.
    void DrawItemFailed(const std::string& Message);

    TControlStrings FItems;
    int FItemIndex = -1;
    int FTopIndex = 0;
    TListBoxStyle FStyle = lbStandard;
    int FItemHeight = 0;
    bool FMultiSelect = false;
    bool FExtendedSelect = false;
    std::string FDrawError;
};
