// List boxes over QListWidget, with owner-drawn entries of a fixed height.
#include "platform/gui/TListBox.h"

#include "platform/core/Exception.h"
#include "platform/gui/QtConvert.h"
#include "platform/gui/RunState.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/WidgetColors.h"

#include <QListWidget>
#include <QMetaObject>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <array>
#include <exception>

namespace {

// Keeps a string list and a QListWidget showing the same entries. FItems holds the texts, and the
// Item... overrides carry its changes to the widget if there is one; CreateWidget fills a new
// widget from FItems. A selection made by the user comes back through SelectionChangedByWidget,
// while one made by the program goes out through SelectSilently with signals blocked, so it is not
// taken for the user's. Owner-drawn entries are painted by the delegate, which calls OnDrawItem.
constexpr std::array<TEnumIdent<TListBoxStyle>, 2> StyleIdents{
    {{lbStandard, "lbStandard"}, {lbOwnerDrawFixed, "lbOwnerDrawFixed"}}};
constexpr std::array<TEnumIdent<TDuplicates>, 3> DuplicatesIdents{
    {{dupIgnore, "dupIgnore"}, {dupAccept, "dupAccept"}, {dupError, "dupError"}}};

QListWidget* ListOf(QWidget* Widget) {
    // The cast gives nullptr for a null widget too, so callers need one test for "no list yet".
    return qobject_cast<QListWidget*>(Widget);
}

} // namespace

// Paints owner-drawn entries through the list box's OnDrawItem.
class TListBoxDelegate : public QStyledItemDelegate {
public:
    TListBoxDelegate(TListBox& ListBox, QObject* Parent)
        : QStyledItemDelegate(Parent), FListBox(ListBox) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        // Without a handler even an owner-drawn list is painted by Qt, so its texts still show.
        if (FListBox.FStyle != lbOwnerDrawFixed || !FListBox.OnDrawItem) {
            QStyledItemDelegate::paint(Painter, Option, Index);
            return;
        }
        TOwnerDrawState State;
        if (Option.state & QStyle::State_Selected)
            State.Include(odSelected);
        if (Option.state & QStyle::State_HasFocus)
            State.Include(odFocused);
        if (!(Option.state & QStyle::State_Enabled))
            State.Include(odDisabled);
        // Qt paints the other entries with the same painter, so whatever the handler changes on it
        // must be undone by the restore below.
        Painter->save();
        TCanvas Canvas(Painter);
        Canvas.SetFont(FListBox.Font());
        // Qt counts y from the top and the handler expects PM coordinates, so the conversion needs
        // the canvas height.
        const TRect Area = QtToPMRect(Option.rect, Canvas.Height());
        // An exception must not pass through Qt's painting code. Catching it here also lets the
        // clip region and the painter's state be restored after a failed drawing.
        try {
            FListBox.OnDrawItem(&FListBox, Canvas, Index.row(), Area, State);
        } catch (const std::exception& E) {
            FListBox.DrawItemFailed(E.what());
        }
        Canvas.DeleteClipRegion();
        Painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        QSize Size = QStyledItemDelegate::sizeHint(Option, Index);
        // An ItemHeight of 0 keeps the height that Qt works out.
        if (FListBox.FStyle == lbOwnerDrawFixed && FListBox.FItemHeight > 0)
            Size.setHeight(FListBox.FItemHeight);
        return Size;
    }

private:
    TListBox& FListBox;
};

const TClass& TListBox::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TListBox>("TListBox", &TControl::ClassInfo())
            .Property("Items", &TListBox::ItemTexts, &TListBox::SetItemTexts)
            .Property("Sorted", &TListBox::Sorted, &TListBox::SetSorted)
            .EnumProperty("Duplicates", &TListBox::Duplicates, &TListBox::SetDuplicates,
                          DuplicatesIdents)
            .Property("ItemIndex", &TListBox::ItemIndex, &TListBox::SetItemIndex)
            .EnumProperty("Style", &TListBox::Style, &TListBox::SetStyle, StyleIdents)
            .Property("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight)
            .Property("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect)
            .Property("ExtendedSelect", &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect)
            .Event("OnItemFocus", &TListBox::OnItemFocus)
            .Event("OnItemSelect", &TListBox::OnItemSelect)
            .Event("OnDrawItem", &TListBox::OnDrawItem)
            .Build();
    return Info;
}

TListBox::TListBox(TComponent* AOwner) : TControl(AOwner), FItems(*this) {}

void TListBox::SetupComponent() {
    TControl::SetupComponent();
    SetComponentState(ComponentState() - csAcceptsControls);
    SetTabStop(true);
    SetColor(clEntryField);
    SetBounds(Left(), Bottom(), 100, 100);
}

QWidget* TListBox::CreateWidget(QWidget* ParentWidget) {
    auto* List = new QListWidget(ParentWidget);
    // setItemDelegate does not take ownership; the delegate is freed with the list because the
    // list is its parent.
    List->setItemDelegate(new TListBoxDelegate(*this, List));
    // In a Qt item view the mouse events of the entries arrive at the viewport, not at the list
    // widget itself.
    ForwardEventsFrom(List->viewport());
    QObject::connect(List, &QListWidget::itemSelectionChanged, List,
                     [this] { CallGuarded([this] { SelectionChangedByWidget(); }); });
    QObject::connect(List, &QListWidget::itemActivated, List, [this, List](QListWidgetItem* Item) {
        if (OnItemSelect)
            CallGuarded([&] { OnItemSelect(this, List->row(Item)); });
    });
    QObject::connect(List, &QListWidget::itemClicked, List,
                     [this] { CallGuarded([this] { Click(); }); });
    // Remembers the scroll position, so that SetupShow can bring it back on a widget made later.
    QObject::connect(List->verticalScrollBar(), &QScrollBar::valueChanged, List,
                     [this] { FTopIndex = TopIndex(); });
    for (int I = 0; I < FItems.Count(); ++I)
        List->addItem(ToQString(FItems.Strings(I)));
    // The selection signal is already connected; blocking it keeps the restored ItemIndex from
    // running OnItemFocus.
    const QSignalBlocker Blocker(List);
    if (FItemIndex >= 0)
        List->setCurrentRow(FItemIndex);
    return List;
}

void TListBox::SetupShow() {
    // The order matters: ApplyStyle lays out the entries at their final height, and only then can
    // the list scroll to the right one.
    ApplySelectionMode();
    ApplyStyle();
    SetTopIndex(FTopIndex);
}

void TListBox::SelectionChangedByWidget() {
    QListWidget* List = ListOf(Widget());
    const QList<QListWidgetItem*> Selected = List->selectedItems();
    // With several entries selected, the first one that Qt lists stands for ItemIndex; an empty
    // selection gives -1.
    const int Row = Selected.isEmpty() ? -1 : List->row(Selected.first());
    // In a multiple selection the first entry can stay the same while others are added or removed;
    // OnItemFocus does not run then.
    if (Row == FItemIndex)
        return;
    FItemIndex = Row;
    if (Row >= 0 && OnItemFocus)
        OnItemFocus(this, Row);
}

std::vector<std::string> TListBox::ItemTexts() const {
    std::vector<std::string> Texts;
    for (int I = 0; I < FItems.Count(); ++I)
        Texts.push_back(FItems.Strings(I));
    return Texts;
}

void TListBox::SetItemTexts(std::vector<std::string> Value) {
    FItems.BeginUpdate();
    FItems.Clear();
    for (const std::string& S : Value)
        FItems.Add(S);
    FItems.EndUpdate();
}

void TListBox::SetItemIndex(int Value) {
    // An index outside the list means no selection: with 3 entries, 2 is kept, while 3 and -5 both
    // become -1. OnItemFocus runs for a valid index even if it was already the current one.
    FItemIndex = Value >= 0 && Value < FItems.Count() ? Value : -1;
    ShowItemIndex();
}

void TListBox::ShowItemIndex() {
    SelectSilently();
    if (FItemIndex >= 0 && OnItemFocus)
        OnItemFocus(this, FItemIndex);
}

int TListBox::TopIndex() const {
    QListWidget* List = ListOf(Widget());
    if (List == nullptr)
        return FTopIndex;
    // The point lies just inside the viewport's upper left corner, so the entry covering it is the
    // first visible one. An empty list has none there and gives 0.
    const QModelIndex Top = List->indexAt(QPoint(1, 1));
    return Top.isValid() ? Top.row() : 0;
}

void TListBox::SetTopIndex(int Value) {
    // Stored even without a widget, for SetupShow to apply. Near the end of the list Qt cannot
    // bring the entry to the top; if the scroll bar moves, its handler replaces this value with
    // the row actually reached.
    FTopIndex = Value;
    QListWidget* List = ListOf(Widget());
    if (List != nullptr && Value >= 0 && Value < List->count())
        List->scrollToItem(List->item(Value), QAbstractItemView::PositionAtTop);
}

void TListBox::SetStyle(TListBoxStyle Value) {
    FStyle = Value;
    ApplyStyle();
}

void TListBox::SetItemHeight(int Value) {
    FItemHeight = Value;
    ApplyStyle();
}

void TListBox::ApplyStyle() {
    if (QListWidget* List = ListOf(Widget())) {
        // Uniform sizes let Qt measure one entry and use that size for all, which suits entries of
        // a fixed height. The new layout makes Qt ask the delegate's sizeHint again.
        List->setUniformItemSizes(FStyle == lbOwnerDrawFixed);
        List->doItemsLayout();
        List->viewport()->update();
    }
}

void TListBox::SetMultiSelect(bool Value) {
    FMultiSelect = Value;
    ApplySelectionMode();
}

void TListBox::SetExtendedSelect(bool Value) {
    FExtendedSelect = Value;
    ApplySelectionMode();
}

void TListBox::ApplySelectionMode() {
    QListWidget* List = ListOf(Widget());
    if (List == nullptr)
        return;
    // ExtendedSelect counts only together with MultiSelect. MultiSelect alone toggles entries by
    // single clicks; with both set, Shift and Ctrl extend the selection.
    if (!FMultiSelect)
        List->setSelectionMode(QAbstractItemView::SingleSelection);
    else
        List->setSelectionMode(FExtendedSelect ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::MultiSelection);
}

void TListBox::SelectSilently() {
    QListWidget* List = ListOf(Widget());
    if (List == nullptr)
        return;
    const QSignalBlocker Blocker(List);
    if (FItemIndex < 0) {
        // Qt keeps the current entry and the selection apart, so both are cleared.
        List->setCurrentRow(-1);
        List->clearSelection();
    } else {
        List->setCurrentRow(FItemIndex);
    }
}

void TListBox::ItemInserted(int Index) {
    // Keeps the same text selected: with ItemIndex 2, an insertion at 0 or 2 moves it to 3, and
    // one at 3 leaves it at 2.
    if (FItemIndex >= Index)
        ++FItemIndex;
    if (QListWidget* List = ListOf(Widget())) {
        const QSignalBlocker Blocker(List);
        List->insertItem(Index, ToQString(FItems.Strings(Index)));
    }
    SelectSilently();
}

void TListBox::ItemRemoved(int Index) {
    // Removing the selected entry leaves none selected, without running OnItemFocus. With
    // ItemIndex 4, removing entry 1 gives 3 and removing entry 4 gives -1.
    if (FItemIndex == Index)
        FItemIndex = -1;
    else if (FItemIndex > Index)
        --FItemIndex;
    if (QListWidget* List = ListOf(Widget())) {
        const QSignalBlocker Blocker(List);
        // takeItem hands the entry over to the caller, who has to delete it.
        delete List->takeItem(Index);
    }
    SelectSilently();
}

void TListBox::ItemChanged(int Index) {
    if (QListWidget* List = ListOf(Widget()))
        List->item(Index)->setText(ToQString(FItems.Strings(Index)));
}

void TListBox::ItemsReset() {
    // New items start afresh: an error reported for the old ones may be reported again.
    FDrawError.clear();
    QListWidget* List = ListOf(Widget());
    if (List == nullptr) {
        FItemIndex = -1;
        return;
    }
    // Clearing the widget would otherwise signal a selection change and reach OnItemFocus while
    // the list is being rebuilt. The blocker inside SelectSilently nests within this one and
    // leaves signals blocked.
    const QSignalBlocker Blocker(List);
    List->clear();
    for (int I = 0; I < FItems.Count(); ++I)
        List->addItem(ToQString(FItems.Strings(I)));
    FItemIndex = -1;
    SelectSilently();
}

void TListBox::ItemsUpdating(bool Updating) {
    // Spares a repaint for each entry while many are changed; ending the update shows them
    // together.
    if (QWidget* List = Widget())
        List->setUpdatesEnabled(!Updating);
}

void TListBox::DrawItemFailed(const std::string& Message) {
    if (Message == FDrawError)
        return;
    // Stored before the report is queued, so a repaint that comes before the report does not queue
    // a second one.
    FDrawError = Message;
    // Reported once painting is over: a message box cannot open inside Qt's paint.
    QMetaObject::invokeMethod(
        Widget(),
        [Message] {
            // Without a run host the message is dropped.
            if (TRunHost* host = RunHost())
                host->HandleException(Exception(Message));
        },
        Qt::QueuedConnection);
}

void TListBox::ColorChanged() {
    TControl::ColorChanged();
    ApplyWidgetColors(Widget(), Color(), PenColor(), true);
}
