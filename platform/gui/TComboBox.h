// The class library's combo box in its three styles.
#pragma once

#include "platform/gui/TControl.h"
#include "platform/gui/TControlStrings.h"
#include "platform/gui/TListBox.h"

// csDropDown: an entry field with a list that drops down; csSimple: an entry field with its
// list always shown below it; csDropDownList: a list that drops down, no typing.
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

// An entry field with a list of texts. Selecting an entry (ItemIndex) puts its text into the
// field and runs OnItemFocus; the user's choice of an entry also runs OnItemSelect; every
// change of the field's text runs OnChange.
class TComboBox : public TControl, private TStringsView {
public:
    QX_CLASS_INFO
    explicit TComboBox(TComponent* AOwner);

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle Value);
    TStrings& Items() { return FItems; }
    const TStrings& Items() const { return FItems; }
    std::vector<std::string> ItemTexts() const;
    void SetItemTexts(std::vector<std::string> Value);
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    // The number of lines the dropped-down list shows.
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int Value);
    // The list is refilled without showing each change.
    void BeginUpdate() { FItems.BeginUpdate(); }
    void EndUpdate() { FItems.EndUpdate(); }

    TItemEvent OnItemFocus;
    TItemEvent OnItemSelect;
    TNotifyEvent OnChange;

protected:
    void SetupComponent() override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void CaptionChanged() override;
    void ColorChanged() override;

private:
    friend class TComboBoxWidget;

    void ItemInserted(int Index) override;
    void ItemRemoved(int Index) override;
    void ItemChanged(int Index) override;
    void ItemsReset() override;
    void ItemsUpdating(bool Updating) override;
    void IndexChangedByWidget(int Index);
    void ItemChosen(int Index);
    void RecreateWidget();

    TControlStrings FItems;
    TComboBoxStyle FStyle = csDropDown;
    int FItemIndex = -1;
    int FDropDownCount = 8;
    std::string FReported;
};
