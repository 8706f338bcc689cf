// Combo boxes: QComboBox for the drop-down styles, an entry field over a list for csSimple.
#include "platform/gui/TComboBox.h"

#include "platform/gui/QtConvert.h"
#include "platform/gui/RunState.h"
#include "platform/gui/WidgetColors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

namespace {

// Ties a combo box component, which holds the items, index and text, to a widget that mirrors
// them. Changes made in code update the component first and are then pushed to the widget, if
// there is one. The user's actions come back through IndexChangedByWidget, ItemChosen and SetText,
// wrapped in CallGuarded. Index changes from either side meet in SetItemIndex, which also sets the
// text and reports the focus. A widget can be destroyed and rebuilt because CreateWidget fills it
// from the component's fields.
constexpr std::array<TEnumIdent<TComboBoxStyle>, 3> StyleIdents{
    {{csDropDown, "csDropDown"}, {csSimple, "csSimple"}, {csDropDownList, "csDropDownList"}}};

} // namespace

// The combo box's widget: a QComboBox, or for csSimple an entry field above a list.
class TComboBoxWidget : public QWidget {
public:
    // Creates either FCombo or FList, never both, so the other methods test FCombo to tell the two
    // forms apart. The style is read only during construction; another style needs a new widget.
    TComboBoxWidget(TComboBox& Owner, QWidget* Parent) : QWidget(Parent), FOwner(Owner) {
        auto* Layout = new QVBoxLayout(this);
        Layout->setContentsMargins(0, 0, 0, 0);
        Layout->setSpacing(0);
        if (Owner.FStyle == csSimple)
            MakeSimple(*Layout);
        else
            MakeDropDown(*Layout);
    }

    void Reload() {
        // QSignalBlocker accepts null, so both can be named whichever exists. Unblocked, adding
        // items to an empty QComboBox would select the first one and report it to the owner as a
        // new ItemIndex.
        const QSignalBlocker B1(FCombo);
        const QSignalBlocker B2(FList);
        QStringList Texts;
        for (int I = 0; I < FOwner.FItems.Count(); ++I)
            Texts << ToQString(FOwner.FItems.Strings(I));
        if (FCombo != nullptr) {
            FCombo->clear();
            FCombo->addItems(Texts);
            FCombo->setCurrentIndex(FOwner.FItemIndex);
        } else {
            FList->clear();
            FList->addItems(Texts);
            FList->setCurrentRow(FOwner.FItemIndex);
        }
        ShowText();
    }

    void Insert(int Index, const QString& Text) {
        const QSignalBlocker B1(FCombo);
        const QSignalBlocker B2(FList);
        if (FCombo != nullptr)
            FCombo->insertItem(Index, Text);
        else
            FList->insertItem(Index, Text);
        // Qt may shift or set the current row by itself during the insertion. The owner has
        // already adjusted FItemIndex, and that value is put back here.
        ShowIndex();
    }

    void Remove(int Index) {
        const QSignalBlocker B1(FCombo);
        const QSignalBlocker B2(FList);
        // takeItem gives up ownership of the list item, so it has to be deleted here; removeItem
        // needs no such step.
        if (FCombo != nullptr)
            FCombo->removeItem(Index);
        else
            delete FList->takeItem(Index);
        ShowIndex();
    }

    void Change(int Index, const QString& Text) {
        if (FCombo != nullptr)
            FCombo->setItemText(Index, Text);
        else
            FList->item(Index)->setText(Text);
    }

    // Selects the owner's ItemIndex without reports.
    void ShowIndex() {
        const QSignalBlocker B1(FCombo);
        const QSignalBlocker B2(FList);
        if (FCombo != nullptr) {
            FCombo->setCurrentIndex(FOwner.FItemIndex);
        } else {
            // The current row and the selection are separate in a QListWidget, so index -1 clears
            // the selection as well.
            FList->setCurrentRow(FOwner.FItemIndex);
            if (FOwner.FItemIndex < 0)
                FList->clearSelection();
        }
    }

    // Shows the owner's text in the entry field without reports.
    void ShowText() {
        QLineEdit* Edit = FCombo != nullptr ? FCombo->lineEdit() : FEdit;
        // A QComboBox that is not editable has no line edit, so csDropDownList ends here.
        if (Edit == nullptr)
            return;
        const QString Text = ToQString(FOwner.Text());
        // setText moves the cursor to the end, which would disturb a user typing in the middle of
        // the same text.
        if (Edit->text() == Text)
            return;
        const QSignalBlocker Blocker(Edit);
        Edit->setText(Text);
    }

    void SetDropDownCount(int Count) {
        // The widget shows at least one row, while the owner's DropDownCount keeps the value it
        // was given.
        if (FCombo != nullptr)
            FCombo->setMaxVisibleItems(Count > 0 ? Count : 1);
    }

    QWidget* ColorWidget() const {
        return FCombo != nullptr ? static_cast<QWidget*>(FCombo) : static_cast<QWidget*>(FList);
    }

private:
    void MakeDropDown(QVBoxLayout& Layout) {
        FCombo = new QComboBox(this);
        FCombo->setEditable(FOwner.FStyle == csDropDown);
        Layout.addWidget(FCombo);
        QObject::connect(FCombo, &QComboBox::currentIndexChanged, this, [this](int Index) {
            CallGuarded([&] { FOwner.IndexChangedByWidget(Index); });
        });
        // activated also comes when the user picks the item that is already current, which
        // currentIndexChanged does not report.
        QObject::connect(FCombo, &QComboBox::activated, this,
                         [this](int Index) { CallGuarded([&] { FOwner.ItemChosen(Index); }); });
        if (QLineEdit* Edit = FCombo->lineEdit())
            QObject::connect(Edit, &QLineEdit::textChanged, this, [this](const QString& Text) {
                CallGuarded([&] { FOwner.SetText(FromQString(Text)); });
            });
    }

    void MakeSimple(QVBoxLayout& Layout) {
        FEdit = new QLineEdit(this);
        FList = new QListWidget(this);
        Layout.addWidget(FEdit);
        Layout.addWidget(FList, 1);
        setFocusProxy(FEdit);
        QObject::connect(FList, &QListWidget::itemSelectionChanged, this, [this] {
            const QList<QListWidgetItem*> Selected = FList->selectedItems();
            const int Row = Selected.isEmpty() ? -1 : FList->row(Selected.first());
            // An empty selection and the row the owner already has are not passed on, so neither
            // runs OnItemFocus again.
            if (Row >= 0 && Row != FOwner.FItemIndex)
                CallGuarded([&] { FOwner.IndexChangedByWidget(Row); });
        });
        QObject::connect(FList, &QListWidget::itemActivated, this, [this](QListWidgetItem* Item) {
            CallGuarded([&] { FOwner.ItemChosen(FList->row(Item)); });
        });
        QObject::connect(FEdit, &QLineEdit::textChanged, this, [this](const QString& Text) {
            CallGuarded([&] { FOwner.SetText(FromQString(Text)); });
        });
    }

    TComboBox& FOwner;
    QComboBox* FCombo = nullptr;
    QLineEdit* FEdit = nullptr;
    QListWidget* FList = nullptr;
};

namespace {

TComboBoxWidget* ComboOf(QWidget* Widget) {
    // The cast gives null for a null widget too, so callers need just one test before pushing a
    // change.
    return dynamic_cast<TComboBoxWidget*>(Widget);
}

} // namespace

const TClass& TComboBox::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TComboBox>("TComboBox", &TControl::ClassInfo())
            .EnumProperty("Style", &TComboBox::Style, &TComboBox::SetStyle, StyleIdents)
            .Property("Items", &TComboBox::ItemTexts, &TComboBox::SetItemTexts)
            .Property("Text", &TComboBox::Text, &TComboBox::SetText)
            .Property("ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex)
            .Property("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount)
            .Event("OnItemFocus", &TComboBox::OnItemFocus)
            .Event("OnItemSelect", &TComboBox::OnItemSelect)
            .Event("OnChange", &TComboBox::OnChange)
            .Build();
    return Info;
}

TComboBox::TComboBox(TComponent* AOwner) : TControl(AOwner), FItems(*this) {}

void TComboBox::SetupComponent() {
    // The inherited setup runs first, so that it cannot overwrite the defaults set below.
    TControl::SetupComponent();
    SetComponentState(ComponentState() - csAcceptsControls);
    SetTabStop(true);
    SetColor(clEntryField);
    SetBounds(Left(), Bottom(), 100, 22);
}

QWidget* TComboBox::CreateWidget(QWidget* ParentWidget) {
    auto* Combo = new TComboBoxWidget(*this, ParentWidget);
    Combo->SetDropDownCount(FDropDownCount);
    Combo->Reload();
    return Combo;
}

void TComboBox::RecreateWidget() {
    // Without a widget there is nothing to rebuild; the new style is used when one is created.
    if (!HandleAllocated())
        return;
    DestroyHandle();
    HandleNeeded();
}

void TComboBox::SetStyle(TComboBoxStyle Value) {
    if (Value == FStyle)
        return;
    FStyle = Value;
    RecreateWidget();
}

std::vector<std::string> TComboBox::ItemTexts() const {
    std::vector<std::string> Texts;
    for (int I = 0; I < FItems.Count(); ++I)
        Texts.push_back(FItems.Strings(I));
    return Texts;
}

void TComboBox::SetItemTexts(std::vector<std::string> Value) {
    FItems.BeginUpdate();
    FItems.Clear();
    for (const std::string& S : Value)
        FItems.Add(S);
    FItems.EndUpdate();
}

void TComboBox::SetItemIndex(int Value) {
    // Out of range means no selection: with three items, 2 is kept, while 3 and -5 both become -1.
    FItemIndex = Value >= 0 && Value < FItems.Count() ? Value : -1;
    if (TComboBoxWidget* Combo = ComboOf(Widget()))
        Combo->ShowIndex();
    // Removing the selection leaves the text alone and reports nothing.
    if (FItemIndex < 0)
        return;
    SetText(FItems.Strings(FItemIndex));
    // Runs last, so a handler finds ItemIndex and Text already set. It also runs when code sets
    // the index, even to its present value.
    if (OnItemFocus)
        OnItemFocus(this, FItemIndex);
}

void TComboBox::SetDropDownCount(int Value) {
    FDropDownCount = Value;
    if (TComboBoxWidget* Combo = ComboOf(Widget()))
        Combo->SetDropDownCount(Value);
}

void TComboBox::IndexChangedByWidget(int Index) {
    // A widget that reports no current item does not reset the owner's index.
    if (Index < 0)
        return;
    SetItemIndex(Index);
}

void TComboBox::ItemChosen(int Index) {
    if (Index >= 0 && OnItemSelect)
        OnItemSelect(this, Index);
}

void TComboBox::CaptionChanged() {
    if (TComboBoxWidget* Combo = ComboOf(Widget()))
        Combo->ShowText();
    if (Text() == FReported)
        return;
    // Stored before OnChange runs, so a handler that leads back here with the same text stops at
    // the test above.
    FReported = Text();
    if (OnChange)
        OnChange(this);
}

void TComboBox::ItemInserted(int Index) {
    // Keeps the same item selected: with index 2, inserting at 1 or 2 gives 3, inserting at 3
    // leaves 2. This must precede Insert, which shows the index.
    if (FItemIndex >= Index)
        ++FItemIndex;
    if (TComboBoxWidget* Combo = ComboOf(Widget()))
        Combo->Insert(Index, ToQString(FItems.Strings(Index)));
}

void TComboBox::ItemRemoved(int Index) {
    // With index 2, removing item 0 gives 1, removing item 2 gives -1 and removing item 3 changes
    // nothing. The text stays even when its item goes.
    if (FItemIndex == Index)
        FItemIndex = -1;
    else if (FItemIndex > Index)
        --FItemIndex;
    if (TComboBoxWidget* Combo = ComboOf(Widget()))
        Combo->Remove(Index);
}

void TComboBox::ItemChanged(int Index) {
    if (TComboBoxWidget* Combo = ComboOf(Widget()))
        Combo->Change(Index, ToQString(FItems.Strings(Index)));
}

void TComboBox::ItemsReset() {
    // Cleared before Reload, which selects FItemIndex in the refilled widget.
    FItemIndex = -1;
    if (TComboBoxWidget* Combo = ComboOf(Widget()))
        Combo->Reload();
}

void TComboBox::ItemsUpdating(bool Updating) {
    // Suspends repainting during a batch of item changes.
    if (QWidget* Combo = Widget())
        Combo->setUpdatesEnabled(!Updating);
}

void TComboBox::ColorChanged() {
    TControl::ColorChanged();
    if (TComboBoxWidget* Combo = ComboOf(Widget()))
        ApplyWidgetColors(Combo->ColorWidget(), Color(), PenColor(), true);
}
